/*
 * Attaches a CII invoice to an existing PDF with qpdf and rewrites it in memory as a PDF/A-3
 * Factur-X file. embedFacturXInPDF loads the bytes, embeds the XML as a file specification, links
 * it from the catalog's /AF, adds an sRGB output intent when none exists, aligns the /Info
 * dictionary with a fresh XMP stream from facturXMetadata, and writes the result. The helpers each
 * edit one part of the catalog or /Info in place through the handles they receive. Every failure,
 * whether thrown or checked, goes through failure, which logs the reason and returns it with an
 * empty PDF.
 */
#include "invoicing/documents/FacturXPdf.h"

// qpdf: use std::shared_ptr throughout, without the old PointerHolder.
#define POINTERHOLDER_TRANSITION 4

#include "invoicing/documents/FacturXMetadata.h"
#include "pdf/PdfFileBuilder.h"
#include "pdf/SrgbColorProfile.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <QLoggingCategory>
#include <QTimeZone>

#include <exception>
#include <string>

namespace tolm {

namespace {

Q_LOGGING_CATEGORY(lcFacturX, "tolm.invoicing.facturx")

QString isoDate(const std::string &date)
{
    // A text that qpdf cannot parse as a PDF date gives an empty result, which facturXMetadata
    // then leaves out.
    QUtil::QPDFTime time;
    if (!QUtil::pdf_time_to_qpdf_time(date, &time))
        return {};
    return QString::fromStdString(QUtil::qpdf_time_to_iso8601(time));
}

// A text of the document information. An empty entry is removed: PDF/A wants every entry repeated
// in the XMP metadata, and an empty one says nothing.
QString infoText(QPDFObjectHandle info, const char *key)
{
    // Only a string value counts. A key that holds another type also yields empty text and is
    // therefore removed too.
    QPDFObjectHandle value = info.getKey(key);
    const QString text = value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
    if (text.isEmpty() && info.hasKey(key))
        info.removeKey(key);
    return text;
}

// The sRGB output intent that PDF/A asks for when the document has no output intent of its own.
void addOutputIntent(QPDF &pdf, QPDFObjectHandle catalog, const QByteArray &profile)
{
    // /N 3 is the number of colour components of the RGB profile the stream holds.
    QPDFObjectHandle icc = pdf.newStream(profile.toStdString());
    icc.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intent.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFA1"));
    intent.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newString("sRGB IEC61966-2.1"));
    intent.replaceKey("/Info", QPDFObjectHandle::newString("sRGB IEC61966-2.1"));
    intent.replaceKey("/DestOutputProfile", icc);
    QPDFObjectHandle intents = QPDFObjectHandle::newArray();
    intents.appendItem(pdf.makeIndirectObject(intent));
    // Replaces /OutputIntents with a one-element array; the caller does this only when the catalog
    // has no non-empty array there.
    catalog.replaceKey("/OutputIntents", intents);
}

// The catalog's associated files with the invoice in place of any earlier "factur-x.xml".
QPDFObjectHandle associatedFiles(QPDFObjectHandle catalog, QPDFObjectHandle fileSpec)
{
    // Keeps every existing entry except a dictionary whose /UF is factur-x.xml, then appends the
    // new one, so embedding twice leaves a single invoice entry. Entries that are not dictionaries
    // are kept as they are.
    QPDFObjectHandle files = QPDFObjectHandle::newArray();
    QPDFObjectHandle existing = catalog.getKey("/AF");
    if (existing.isArray()) {
        for (QPDFObjectHandle item : existing.aitems()) {
            if (item.isDictionary() && item.getKey("/UF").isString()
                && item.getKey("/UF").getUTF8Value() == kFacturXFileName)
                continue;
            files.appendItem(item);
        }
    }
    files.appendItem(fileSpec);
    return files;
}

// The empty pdf makes ok() false for the caller.
FacturXPdf failure(const QString &reason)
{
    qCWarning(lcFacturX) << "Factur-X PDF not made:" << reason;
    return {{}, reason};
}

} // namespace

// Order matters: /CreationDate and /ModDate are settled before infoText and isoDate read them, so
// the XMP repeats exactly what /Info holds.
FacturXPdf embedFacturXInPDF(const QString &ciiXml, const QByteArray &pdfBytes, const QDateTime &now)
{
    if (ciiXml.isEmpty())
        return failure(QStringLiteral("the invoice XML is empty"));
    // Read before parsing, though an empty profile is fatal only when the loaded PDF turns out to
    // have no output intent.
    const QByteArray profile = srgbColorProfile();
    try {
        QPDF pdf;
        // Warnings are silenced; only exceptions, caught below, count as failure.
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("invoice.pdf", pdfBytes.constData(), size_t(pdfBytes.size()));
        if (pdf.isEncrypted())
            return failure(QStringLiteral("the PDF is encrypted"));
        QPDFObjectHandle catalog = pdf.getRoot();
        const bool hasOutputIntent = catalog.getKey("/OutputIntents").isArray()
            && catalog.getKey("/OutputIntents").getArrayNItems() > 0;
        if (!hasOutputIntent && profile.isEmpty())
            return failure(QStringLiteral("no sRGB colour profile is installed (package icc-profiles-free)"));

        // One stamp serves the attachment's dates, /ModDate and, when needed, /CreationDate.
        const std::string stamp = pdfDateText(now).toStdString();
        const QByteArray xml = ciiXml.toUtf8();
        QPDFEFStreamObjectHelper stream = QPDFEFStreamObjectHelper::createEFStream(pdf, xml.toStdString());
        stream.setSubtype("text/xml").setCreationDate(stamp).setModDate(stamp);
        QPDFFileSpecObjectHelper fileSpec = QPDFFileSpecObjectHelper::createFileSpec(pdf, kFacturXFileName, stream);
        fileSpec.setDescription("Factur-X invoice");
        // Alternative marks the XML as another form of the same invoice the pages show.
        fileSpec.getObjectHandle().replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Alternative"));
        // The spec goes into the embedded files name tree under factur-x.xml, replacing any
        // earlier file of that name.
        QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(kFacturXFileName, fileSpec);
        catalog.replaceKey("/AF", associatedFiles(catalog, fileSpec.getObjectHandle()));

        if (!hasOutputIntent)
            addOutputIntent(pdf, catalog, profile);

        // The document information and the XMP metadata must say the same.
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        // A PDF without an /Info dictionary gets a new indirect one, so the dates below have a
        // place to go.
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        // A /CreationDate that is missing, not a string or not a parsable PDF date becomes the
        // stamp; a valid one is kept, so embedding again keeps the first creation date.
        if (!info.getKey("/CreationDate").isString()
            || !QUtil::pdf_time_to_qpdf_time(info.getKey("/CreationDate").getUTF8Value()))
            info.replaceKey("/CreationDate", QPDFObjectHandle::newString(stamp));
        info.replaceKey("/ModDate", QPDFObjectHandle::newString(stamp));
        PdfDocumentInfo metadata;
        metadata.title = infoText(info, "/Title");
        metadata.author = infoText(info, "/Author");
        metadata.subject = infoText(info, "/Subject");
        metadata.keywords = infoText(info, "/Keywords");
        metadata.creator = infoText(info, "/Creator");
        metadata.producer = infoText(info, "/Producer");
        metadata.createDate = isoDate(info.getKey("/CreationDate").getUTF8Value());
        metadata.modifyDate = isoDate(stamp);
        QPDFObjectHandle xmp = pdf.newStream(facturXMetadata(metadata).toStdString());
        xmp.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
        xmp.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
        catalog.replaceKey("/Metadata", xmp);

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // PDF/A-3 builds on PDF 1.7, so an older header version is raised.
        writer.setMinimumPDFVersion("1.7");
        // PDF/A requires an end-of-line marker before each endstream keyword.
        writer.setNewlineBeforeEndstream(true);
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        // The QByteArray copies the bytes, so the result outlives the writer's shared buffer.
        return {QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize())), {}};
    } catch (const std::exception &e) {
        // Catches qpdf's load and write errors and any other std::exception, reporting e.what() as
        // the reason.
        return failure(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace tolm
