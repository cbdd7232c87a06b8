/*
 * Produces the files a document can be exported as: a PDF, or an e-invoice that is either embedded
 * in the PDF as Factur-X or zipped next to it. Each path first makes the file name from the
 * number, then (for e-invoices) the XML, then renders the PDF, and stops at the first failure with
 * an ExportFile that holds only an error prefixed by the document number. eInvoiceXml dispatches
 * to one writer per format, and xmlOutcome turns their differing return types into one
 * EInvoiceXml.
 */
#include "invoicing/list/DocumentExport.h"

#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/FacturXPdf.h"
#include "invoicing/documents/FacturaeWriter.h"
#include "invoicing/documents/FatturaPAWriter.h"
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/documents/UblInvoiceWriter.h"
#include "invoicing/list/MemoryZip.h"
#include "model/DocumentFileName.h"
#include "model/Invoice.h"

namespace tolm {

namespace {


ExportFile failed(const QString &error)
{
    // Empty name and bytes with the error, so ok() is false.
    return {{}, {}, error};
}

// The writers give the XML text, or (where they check the document) an outcome with the problems.
inline EInvoiceXml xmlOutcome(const QString &xml)
{
    return {xml, {}};
}
// Accepts any outcome type with isOk, xml and error; a failure maps to empty XML carrying the
// writer's error.
template <class Outcome>
    requires requires(const Outcome &outcome) {
        outcome.isOk();
        outcome.xml();
        outcome.error();
    }
EInvoiceXml xmlOutcome(const Outcome &outcome)
{
    return outcome.isOk() ? EInvoiceXml{outcome.xml(), {}} : EInvoiceXml{{}, outcome.error()};
}

QString withDocument(const QString &error, const Invoice &document)
{
    // Prefixes the error with the document number, so a message from a bulk export names the
    // document it concerns.
    return DocumentExportTexts::tr("Doklad %1: %2").arg(document.number(), error);
}

} // namespace

QString DocumentExportTexts::noFileName(const QString &number)
{
    return tr("Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.").arg(number);
}

QString eInvoiceFileWord(EInvoiceFormat format)
{
    // none and zugferd give an empty word: an embedded Factur-X has no separate XML entry to name.
    switch (format) {
    case EInvoiceFormat::zugferdSeparate:
        return QStringLiteral("ZUGFeRD");
    case EInvoiceFormat::peppolUBL:
        return QStringLiteral("PeppolUBL");
    case EInvoiceFormat::fatturaPA:
        return QStringLiteral("FatturaPA");
    case EInvoiceFormat::facturaE:
        return QStringLiteral("FacturaE");
    case EInvoiceFormat::none:
    case EInvoiceFormat::zugferd:
        break;
    }
    return {};
}

EInvoiceXml eInvoiceXml(const Invoice &document, EInvoiceFormat format)
{
    switch (format) {
    // Both Factur-X variants use the CII writer; they differ only in packaging, which
    // eInvoiceExportFile decides.
    case EInvoiceFormat::zugferd:
    case EInvoiceFormat::zugferdSeparate:
        return xmlOutcome(makeCIIInvoiceXML(document));
    case EInvoiceFormat::peppolUBL:
        return xmlOutcome(makeUBLInvoiceXML(document));
    case EInvoiceFormat::fatturaPA:
        return xmlOutcome(makeFatturaPAXML(document));
    case EInvoiceFormat::facturaE:
        return xmlOutcome(makeFacturaeXML(document));
    case EInvoiceFormat::none:
        break;
    }
    // Reached only for none, which yields no XML and an error saying that no format is chosen in
    // the settings.
    return {{}, DocumentExportTexts::tr("V nastaveniach faktúr nie je zvolený formát e-faktúry.")};
}

ExportFile pdfExportFile(const Invoice &document, const InvoicePdfOptions &options)
{
    const std::optional<QString> name = documentFileName(document.number(), QStringLiteral(".pdf"));
    // A number unusable as a file name stops the export before any rendering.
    if (!name)
        return failed(DocumentExportTexts::noFileName(document.number()));
    const InvoicePdfResult pdf = renderInvoicePDF(document, options);
    if (!pdf)
        return failed(withDocument(pdf.error(), document));
    return {*name, pdf.bytes(), {}};
}

ExportFile eInvoiceExportFile(const Invoice &document, const InvoicePdfOptions &options, EInvoiceFormat format,
                              const QDateTime &now)
{
    const QString number = document.number();
    // Only zugferd embeds the XML; zugferdSeparate is zipped like the other formats.
    const bool embedded = format == EInvoiceFormat::zugferd;
    const std::optional<QString> name =
        documentFileName(number, embedded ? QStringLiteral("_ZUGFeRD.pdf") : QStringLiteral("_efaktura.zip"));
    if (!name)
        return failed(DocumentExportTexts::noFileName(number));

    const EInvoiceXml xml = eInvoiceXml(document, format);
    // The XML is checked before the PDF is rendered, so a document the format refuses is not
    // rendered at all.
    if (!xml.error.isEmpty())
        return failed(withDocument(xml.error, document));
    const InvoicePdfResult pdf = renderInvoicePDF(document, options);
    if (!pdf)
        return failed(withDocument(pdf.error(), document));

    if (embedded) {
        // `now` dates the embedded attachment.
        const FacturXPdf facturX = embedFacturXInPDF(xml.xml, pdf.bytes(), now);
        if (!facturX.ok())
            return failed(withDocument(DocumentExportTexts::tr("e-faktúru sa nepodarilo vložiť do PDF (%1).").arg(facturX.error),
                                       document));
        return {*name, facturX.pdf, {}};
    }

    // Both entry names come from the same number as the package's, so they are valid too.
    const QString pdfName = *documentFileName(number, QStringLiteral(".pdf"));
    const QString xmlName = *documentFileName(number, u'_' + eInvoiceFileWord(format) + QStringLiteral(".xml"));
    QString zipError;
    // The zip holds exactly these two entries, with the XML encoded as UTF-8; `now` dates both
    // entries.
    const QByteArray zip = zipInMemory({{pdfName, pdf.bytes()}, {xmlName, xml.xml.toUtf8()}}, now, &zipError);
    // An empty result signals failure, and zipError carries the reason into the message.
    if (zip.isEmpty())
        return failed(withDocument(DocumentExportTexts::tr("balík e-faktúry sa nepodarilo vytvoriť (%1).").arg(zipError), document));
    return {*name, zip, {}};
}

} // namespace tolm
