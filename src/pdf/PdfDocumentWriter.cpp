#include "pdf/PdfDocumentWriter.h"

#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMapping.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

namespace tolm {

PdfDocumentWriter::PdfDocumentWriter(QSizeF pageSizeInPoints) : m_pageSize(pageSizeInPoints), m_buffer(&m_bytes) {}

PdfDocumentWriter::~PdfDocumentWriter()
{
    if (m_painter.isActive())
        m_painter.end();
}

bool PdfDocumentWriter::begin(QString *error)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        *error = tr("Dokument sa nedá nakresliť bez grafického prostredia.");
        return false;
    }
    if (!m_buffer.open(QIODevice::WriteOnly)) {
        *error = tr("Pre PDF dokument nie je dosť pamäte.");
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(72);
    m_writer->setPageSize(QPageSize(m_pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    m_writer->setCreator(QString());
    if (!m_painter.begin(m_writer.get())) {
        *error = tr("PDF dokument sa nepodarilo začať.");
        return false;
    }
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_pageCount = 1;
    return true;
}

void PdfDocumentWriter::newPage()
{
    m_writer->newPage();
    ++m_pageCount;
}

QByteArray PdfDocumentWriter::finish(bool repairCjkText, QString *error)
{
    const bool ended = m_painter.end();
    m_writer.reset();
    m_buffer.close();
    if (!ended) {
        *error = tr("PDF dokument sa nepodarilo dokončiť.");
        return {};
    }
    if (m_bytes.isEmpty()) {
        *error = tr("PDF dokument vyšiel prázdny.");
        return {};
    }
    return repairCjkText ? repairTextMapping(m_bytes, documentFontFiles()) : m_bytes;
}

} // namespace tolm
