#pragma once

#include <QByteArray>
#include <QString>

namespace tolm {

// The document information of a PDF that its XMP metadata must repeat. Dates are ISO 8601 texts
// ("2025-03-14T09:30:00+01:00"); empty fields are left out of the metadata.
struct PdfDocumentInfo {
    QString title;
    QString author;
    QString subject;
    QString keywords;
    QString creator;
    QString producer;
    QString createDate;
    QString modifyDate;
};

// The Factur-X profile of the embedded invoice, named the same way in both places a reader looks:
// the CII guideline identifier and the conformance level of the PDF's XMP metadata.
inline constexpr char kFacturXGuidelineId[] = "urn:cen.eu:en16931:2017";
inline constexpr char kFacturXConformanceLevel[] = "EN 16931";

// The XMP packet of a Factur-X 1.0 invoice PDF: PDF/A-3b identification, the document information,
// the PDF/A extension schema that declares the Factur-X properties, and those properties
// (document type INVOICE, file name "factur-x.xml", version 1.0, conformance level EN 16931).
QByteArray facturXMetadata(const PdfDocumentInfo &info);

} // namespace tolm
