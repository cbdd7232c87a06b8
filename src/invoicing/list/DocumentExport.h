#pragma once

#include "invoicing/documents/InvoicePdfOptions.h"
#include "model/EInvoiceFormat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace tolm {

class Invoice;

// A file the document export offers to save: the name proposed in the save dialog and its bytes, or
// why there is nothing to save (a PDF that could not be drawn, an e-invoice the format refuses, a
// number no file name can be made of). A file with an error is never offered.
struct ExportFile {
    QString fileName;
    QByteArray bytes;
    QString error;
    bool ok() const { return error.isEmpty() && !bytes.isEmpty(); }
};

// The document as a PDF, "<number>.pdf".
ExportFile pdfExportFile(const Invoice &document, const InvoicePdfOptions &options);

// The document as the electronic invoice of `format`: for Factur-X the PDF with the CII invoice
// inside, "<number>_ZUGFeRD.pdf"; for the other formats a zip package "<number>_efaktura.zip" holding
// exactly two files, "<number>.pdf" and "<number>_<word>.xml" (UTF-8). `now` dates the attachment
// and the package's entries. The format `none` offers nothing.
ExportFile eInvoiceExportFile(const Invoice &document, const InvoicePdfOptions &options, EInvoiceFormat format,
                              const QDateTime &now);

// The word of a package's XML file name: "ZUGFeRD", "PeppolUBL", "FatturaPA", "FacturaE"; empty for
// none and for Factur-X, which has no package.
QString eInvoiceFileWord(EInvoiceFormat format);

// The XML of the format's writer, or what the document lacks for that format.
struct EInvoiceXml {
    QString xml;
    QString error;
};
EInvoiceXml eInvoiceXml(const Invoice &document, EInvoiceFormat format);

struct DocumentExportTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentExportTexts)
public:
    // The message for a number no file name can be made of.
    static QString noFileName(const QString &number);
};

} // namespace tolm
