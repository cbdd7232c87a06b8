#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <memory>

class QPdfWriter;

namespace tolm {

// A PDF drawn into memory, shared by every document the application renders (invoices, time
// reports): pages of one size, measured in points (the painter's unit is a point, origin at the top
// left), no margins, the document fonts embedded, and no creator or title entries.
//
//     PdfDocumentWriter pdf({595, 842});
//     if (!pdf.begin(&error)) …
//     draw on pdf.painter(); pdf.newPage(); …
//     const QByteArray bytes = pdf.finish(canvas.drewCjkText(), &error);
class PdfDocumentWriter {
    Q_DECLARE_TR_FUNCTIONS(tolm::PdfDocumentWriter)
public:
    explicit PdfDocumentWriter(QSizeF pageSizeInPoints);
    ~PdfDocumentWriter();
    PdfDocumentWriter(const PdfDocumentWriter &) = delete;
    PdfDocumentWriter &operator=(const PdfDocumentWriter &) = delete;

    // Starts the document on its first page. False, with the reason in `error` (for the user), when no
    // document can be drawn (no graphical environment, no memory for it).
    bool begin(QString *error);
    // Valid between begin() and finish().
    QPainter &painter() { return m_painter; }
    // Ends the current page and starts the next.
    void newPage();
    int pageCount() const { return m_pageCount; }

    // Ends the document and gives its bytes; empty, with the reason in `error`, when it could not be
    // finished. `repairCjkText` rewrites the text maps of the CJK fonts (see repairTextMapping).
    QByteArray finish(bool repairCjkText, QString *error);

private:
    QSizeF m_pageSize;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    QPainter m_painter;
    int m_pageCount = 0;
};

} // namespace tolm
