/*
 * Owns the surface a document is drawn on, picks the direct or Qt writer in begin(), and counts
 * pages. drawPdfDocument draws with the direct writer first. It draws the whole document again
 * with Qt's writer only when the direct one reports a face it cannot embed. The Qt writer's bytes
 * get their text maps repaired when CJK text was drawn.
 */
#include "pdf/PdfDocumentWriter.h"

#include "pdf/DirectPdfSurface.h"
#include "pdf/DocumentFonts.h"
#include "pdf/PainterPdfSurface.h"
#include "pdf/PdfTextMapping.h"

#include <QGuiApplication>

namespace tolm {

PdfDocumentWriter::PdfDocumentWriter(QSizeF pageSizeInPoints, PdfEngine engine)
    : m_pageSize(pageSizeInPoints), m_engine(engine)
{
}

PdfDocumentWriter::~PdfDocumentWriter() = default;

bool PdfDocumentWriter::begin(QString *error)
{
    // Text layout and fonts need a QGuiApplication; a core-only application cannot draw a
    // document.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        *error = tr("Dokument sa nedá nakresliť bez grafického prostredia.");
        return false;
    }
    if (m_engine == PdfEngine::direct) {
        auto direct = std::make_unique<DirectPdfSurface>(m_pageSize);
        // A non-owning pointer kept beside the owning one lets needsQtEngine query the direct
        // surface without a cast.
        m_direct = direct.get();
        m_surface = std::move(direct);
    } else {
        auto painter = std::make_unique<PainterPdfSurface>(m_pageSize);
        const PainterPdfSurface::Start start = painter->begin();
        if (start != PainterPdfSurface::Start::started) {
            *error = start == PainterPdfSurface::Start::noMemory ? tr("Pre PDF dokument nie je dosť pamäte.")
                                                                 : tr("PDF dokument sa nepodarilo začať.");
            return false;
        }
        m_surface = std::move(painter);
    }
    m_pageCount = 1;
    return true;
}

void PdfDocumentWriter::newPage()
{
    m_surface->newPage();
    ++m_pageCount;
}

// Always false for Qt's writer, because m_direct is set only for the direct engine.
bool PdfDocumentWriter::needsQtEngine() const { return m_direct && m_direct->metFaceItCannotEmbed(); }

QByteArray PdfDocumentWriter::finish(QString *error)
{
    const QByteArray bytes = m_surface->finish();
    if (bytes.isEmpty()) {
        *error = tr("PDF dokument sa nepodarilo dokončiť.");
        return {};
    }
    // The direct writer maps each glyph to the text that was drawn with it; Qt's needs a repair.
    return m_engine == PdfEngine::qt && m_drewCjkText ? repairTextMapping(bytes, documentFontFiles()) : bytes;
}

PdfDocument drawPdfDocument(QSizeF pageSizeInPoints, const std::function<void(PdfDocumentWriter &)> &draw)
{
    PdfDocument document;
    for (const PdfEngine engine : {PdfEngine::direct, PdfEngine::qt}) {
        PdfDocumentWriter pdf(pageSizeInPoints, engine);
        if (!pdf.begin(&document.error))
            return document;
        draw(pdf);
        // A face the direct writer cannot embed was met while drawing, so that pass is not
        // finished and the document is drawn again with Qt's writer.
        if (pdf.needsQtEngine())
            continue;
        document.bytes = pdf.finish(&document.error);
        // The face may also turn up only while finishing; the direct pass's error is then dropped
        // before the retry.
        if (pdf.needsQtEngine()) {
            document.error.clear();
            continue;
        }
        document.pageCount = document.bytes.isEmpty() ? 0 : pdf.pageCount();
        return document;
    }
    return document;
}

} // namespace tolm
