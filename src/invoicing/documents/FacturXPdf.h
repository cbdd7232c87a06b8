#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tolm {

// An invoice PDF that carries its CII invoice, or why it could not be made.
struct FacturXPdf {
    QByteArray pdf; // empty on failure
    QString error;  // empty on success
    bool ok() const { return error.isEmpty() && !pdf.isEmpty(); }
};

// Name of the attached invoice inside the PDF.
inline constexpr char kFacturXFileName[] = "factur-x.xml";

// Turns the invoice PDF into a Factur-X 1.0 document (EN 16931 profile) in PDF/A-3b form, in memory:
// the CII text is attached as "factur-x.xml" (MIME type text/xml, with its size, checksum and dates),
// listed among the document's embedded files and in its associated files (/AF, relationship
// Alternative); the XMP metadata declares PDF/A-3 and the Factur-X extension schema and mirrors the
// document information; an sRGB output intent is added when the PDF has none. `now` stamps the
// attachment and the document's modification date. Any failure (a PDF that does not load or is
// encrypted, no colour profile on the system, a write error) is returned as the error, never as a PDF
// without its invoice.
FacturXPdf embedFacturXInPDF(const QString &ciiXml, const QByteArray &pdf, const QDateTime &now);

} // namespace tolm
