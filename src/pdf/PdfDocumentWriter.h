#pragma once

#include "pdf/PdfSurface.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace tolm {

class DirectPdfSurface;

// Which writer makes the file: our own (fast, reuses font subsets and images between documents), or
// Qt's (embeds every kind of outline font).
enum class PdfEngine { direct, qt };

// A PDF drawn into memory, shared by every document the application renders (invoices, time
// reports): pages of one size, measured in points (origin at the top left), no margins, the document
// fonts embedded, and no creator or title entries. Usually used through drawPdfDocument.
//
//     PdfDocumentWriter pdf({595, 842});
//     if (!pdf.begin(&error)) …
//     draw on a PdfCanvas over pdf; pdf.newPage(); …
//     const QByteArray bytes = pdf.finish(&error);
class PdfDocumentWriter {
    Q_DECLARE_TR_FUNCTIONS(tolm::PdfDocumentWriter)
public:
    explicit PdfDocumentWriter(QSizeF pageSizeInPoints, PdfEngine engine = PdfEngine::direct);
    ~PdfDocumentWriter();
    PdfDocumentWriter(const PdfDocumentWriter &) = delete;
    PdfDocumentWriter &operator=(const PdfDocumentWriter &) = delete;

    // Starts the document on its first page. False, with the reason in `error` (for the user), when no
    // document can be drawn (no graphical environment, no memory for it).
    bool begin(QString *error);
    // Valid between begin() and finish().
    PdfSurface &surface() { return *m_surface; }
    // Ends the current page and starts the next.
    void newPage();
    int pageCount() const { return m_pageCount; }

    // Called by the canvas for text whose text maps Qt's writer gets wrong (see repairTextMapping).
    void noteCjkText() { m_drewCjkText = true; }
    // True when the direct writer met a face it cannot embed: draw the document again with Qt's.
    bool needsQtEngine() const;

    // Ends the document and gives its bytes; empty, with the reason in `error`, when it could not be
    // finished.
    QByteArray finish(QString *error);

private:
    QSizeF m_pageSize;
    PdfEngine m_engine;
    std::unique_ptr<PdfSurface> m_surface;
    DirectPdfSurface *m_direct = nullptr;
    int m_pageCount = 0;
    bool m_drewCjkText = false;
};

// A drawn document: its bytes and pages, or the reason it could not be drawn.
struct PdfDocument {
    QByteArray bytes;
    int pageCount = 0;
    QString error;
};

// Draws a document of pages of one size: `draw` gets a writer begun on the first page. Drawn with
// the direct writer, and once more with Qt's when the document needs a face the direct writer
// cannot embed.
PdfDocument drawPdfDocument(QSizeF pageSizeInPoints, const std::function<void(PdfDocumentWriter &)> &draw);

} // namespace tolm
