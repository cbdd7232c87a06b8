/*
 * Tests that embedding a CII invoice XML into a rendered invoice PDF yields a Factur-X PDF/A-3
 * file, and tests the XMP packet built for it. Helpers rebuild the sample invoice, its PDF and its
 * XML on each call. The results are written to the artifacts folder and inspected with pdfdetach,
 * pdfinfo, pdffonts and qpdf, the external validators and the PDFBox preflight. A test skips when
 * a tool it needs is missing. Further tests cover attaching twice, malformed input and encrypted
 * PDFs.
 */
#include "invoicing/documents/FacturXPdf.h"

#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/FacturXMetadata.h"
#include "invoicing/documents/InvoicePdf.h"

#include "ExternalChecks.h"
#include "SampleInvoices.h"
#include "XmlTree.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace tolm;
using namespace tolm::test;

namespace {

// The realistic invoice the tests attach, and its PDF as the renderer draws it.
InvoicePtr sampleInvoice()
{
    // This is a linear search by sample name; with no match the result is an empty InvoicePtr.
    for (const SampleInvoice &sample : sampleInvoices()) {
        if (sample.name == QLatin1String("vat-payer-mixed-rates"))
            return sample.invoice;
    }
    return {};
}

QByteArray samplePdf()
{
    // Each call renders afresh with default options. EXPECT is used because gtest's ASSERT cannot
    // be used in a function that returns a value, so a failure is recorded and the bytes are still
    // returned.
    const InvoicePdfResult rendered = renderInvoicePDF(*sampleInvoice(), {});
    EXPECT_TRUE(rendered.isOk()) << rendered.error().toStdString();
    return rendered.bytes();
}

QString ciiText()
{
    const EInvoiceResult cii = makeCIIInvoiceXML(*sampleInvoice());
    EXPECT_TRUE(cii.isOk()) << cii.error().toStdString();
    return cii.xml();
}

// The offset is 3600 seconds, so both the XMP dates and the /ModDate checked below carry +01:00.
QDateTime stamp() { return QDateTime(QDate(2025, 3, 14), QTime(9, 30), QTimeZone(3600)); }

// Factur-X files go with the other e-invoices; a plain PDF goes with the invoice PDFs.
QString writeArtifact(const QString &name, const QByteArray &bytes, const QString &folder = QStringLiteral("einvoices"))
{
    // A failed open is recorded as a test failure, but the path is still returned.
    const QString path = QDir(artifactsDir(folder)).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QByteArray output;
    const int code = runProgram(program, arguments, &output);
    if (exitCode)
        *exitCode = code;
    return output;
}

// The page count pdfinfo reads.
int pageCount(const QString &path)
{
    QByteArray output;
    runProgram(QStringLiteral("pdfinfo"), {path}, &output);
    // The pattern needs a newline after the digits; without a "Pages:" line the result is -1.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(QString::fromUtf8(output));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The object of the JSON dump of qpdf that an indirect reference ("12 0 R") points to.
QJsonObject qpdfObject(const QJsonObject &objects, const QJsonValue &reference)
{
    // qpdf's JSON keys each object as "obj:" plus its reference, so "12 0 R" is looked up as
    // "obj:12 0 R"; a missing key gives an empty object.
    return objects.value(QStringLiteral("obj:") + reference.toString()).toObject();
}

} // namespace

TEST(FacturXPdf, AttachesTheInvoiceAsAnArchivalFacturXDocument)
{
    // Any one of the four tools missing skips the whole test.
    for (const char *tool : {"pdfdetach", "pdfinfo", "pdffonts", "qpdf"}) {
        if (!haveProgram(QLatin1String(tool)))
            GTEST_SKIP() << tool << " is not installed";
    }
    const QString xml = ciiText();
    const FacturXPdf result = embedFacturXInPDF(xml, samplePdf(), stamp());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    const QString path = writeArtifact(QStringLiteral("factur-x-sample.pdf"), result.pdf);

    int code = 0;
    // Exactly one attachment must be listed, and it must be named factur-x.xml.
    const QByteArray list = run(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), path}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(list.contains("1 embedded files")) << list.toStdString();
    EXPECT_TRUE(list.contains("1: factur-x.xml")) << list.toStdString();

    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("out.xml"));
    run(QStringLiteral("pdfdetach"), {QStringLiteral("-savefile"), QStringLiteral("factur-x.xml"), QStringLiteral("-o"), extracted, path}, &code);
    EXPECT_EQ(code, 0);
    QFile file(extracted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The extracted attachment must equal the UTF-8 bytes of the XML that was passed in, byte for
    // byte.
    EXPECT_EQ(file.readAll(), xml.toUtf8());
    if (validatorsCanRun()) {
        // Both the plain CII schema and the Factur-X schema are checked against the extracted
        // file, not against the string in memory.
        for (const CheckRun &run : runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("cii")},
                                                       {QStringLiteral("validate-xsd"), QStringLiteral("facturx")}},
                                                      {extracted}))
            EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
    }

    const QByteArray check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    EXPECT_TRUE(check.contains("No syntax or stream encoding errors found")) << check.toStdString();

    // The XMP must declare PDF/A-3B, the Factur-X extension with level EN 16931, and a ModifyDate
    // taken from stamp().
    const QByteArray meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    for (const char *expected : {"<pdfaid:part>3</pdfaid:part>", "<pdfaid:conformance>B</pdfaid:conformance>",
                                 "<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>",
                                 "<fx:DocumentType>INVOICE</fx:DocumentType>", "<fx:Version>1.0</fx:Version>",
                                 "<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>",
                                 "urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#",
                                 "<xmp:ModifyDate>2025-03-14T09:30:00+01:00</xmp:ModifyDate>",
                                 "<pdf:Producer>Tolm</pdf:Producer>"})
        EXPECT_TRUE(meta.contains(expected)) << expected << "\n" << meta.toStdString();

    const QByteArray info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.7\\n"))))
        << info.toStdString();
    // The unchanged sample PDF is written beside it so the page counts can be compared; equal
    // counts show that embedding kept every page.
    const QString original = writeArtifact(QStringLiteral("factur-x-sample-without-xml.pdf"), samplePdf(), QStringLiteral("invoices"));
    EXPECT_EQ(pageCount(path), pageCount(original));
    EXPECT_GE(pageCount(path), 1);

    // Every font is embedded.
    const QByteArray fonts = run(QStringLiteral("pdffonts"), {path});
    // The first two lines of pdffonts output are the header and its dashes. In the "emb sub"
    // columns, "yes yes" and "yes no" both mean the font is embedded.
    const QList<QByteArray> fontLines = fonts.split('\n').mid(2);
    for (const QByteArray &line : fontLines) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(" yes yes ") || line.contains(" yes no ")) << line.toStdString();
        }
    }

    // An archival file names every glyph it draws in its font's CIDSet, and a reader may check each one.
    const QList<PdfCidFont> cidFonts = pdfCidFonts(result.pdf);
    ASSERT_FALSE(cidFonts.isEmpty());
    for (const PdfCidFont &font : cidFonts) {
        SCOPED_TRACE(font.name.toStdString());
        EXPECT_FALSE(font.drawn.isEmpty());
        ASSERT_FALSE(font.cidSet.isEmpty()) << "no CIDSet";
        QStringList unnamed;
        // names(glyph) tells whether the glyph's bit is set in the CIDSet; every glyph that is
        // drawn but missing from it is collected into one message.
        for (const quint32 glyph : font.drawn) {
            if (!font.names(glyph))
                unnamed << QString::number(glyph);
        }
        EXPECT_TRUE(unnamed.isEmpty()) << "glyphs drawn, not in the CIDSet: " << unnamed.join(u' ').toStdString();
    }

    // The PDF/A rules that PDF/A-3 keeps: PDFBox checks PDF/A-1b, whose bans on embedded files and
    // transparency and whose part number PDF/A-3 lifts; every other finding counts.
    if (havePdfAPreflight()) {
        const PdfAFindings findings = pdfAFindings(path);
        EXPECT_TRUE(findings.kept.isEmpty()) << findings.kept.join(u'\n').toStdString();
        // A positive count also shows that the preflight really produced a report, since no report
        // at all would leave kept empty too.
        EXPECT_GT(findings.liftedByPdfA3, 0) << "the preflight ran and reported the embedded file";
    }

    // The associated-file structure that Factur-X readers look for.
    const QByteArray json = run(QStringLiteral("qpdf"), {QStringLiteral("--json=2"), path});
    // In qpdf's JSON version 2, the top-level "qpdf" array holds its objects map as element 1.
    const QJsonObject objects = QJsonDocument::fromJson(json).object().value(QStringLiteral("qpdf")).toArray().at(1).toObject();
    const QJsonObject trailer = objects.value(QStringLiteral("trailer")).toObject().value(QStringLiteral("value")).toObject();
    const QJsonObject catalog = qpdfObject(objects, trailer.value(QStringLiteral("/Root"))).value(QStringLiteral("value")).toObject();
    const QJsonArray af = catalog.value(QStringLiteral("/AF")).toArray();
    ASSERT_EQ(af.size(), 1);
    const QJsonObject fileSpec = qpdfObject(objects, af.at(0)).value(QStringLiteral("value")).toObject();
    // qpdf writes text strings with a "u:" prefix and names with their slash, so these compare
    // against "u:factur-x.xml" and "/Alternative".
    EXPECT_EQ(fileSpec.value(QStringLiteral("/AFRelationship")).toString(), QStringLiteral("/Alternative"));
    EXPECT_EQ(fileSpec.value(QStringLiteral("/F")).toString(), QStringLiteral("u:factur-x.xml"));
    EXPECT_EQ(fileSpec.value(QStringLiteral("/UF")).toString(), QStringLiteral("u:factur-x.xml"));
    const QJsonObject embedded = qpdfObject(objects, fileSpec.value(QStringLiteral("/EF")).toObject().value(QStringLiteral("/F")))
                                     .value(QStringLiteral("stream")).toObject().value(QStringLiteral("dict")).toObject();
    EXPECT_EQ(embedded.value(QStringLiteral("/Subtype")).toString(), QStringLiteral("/text/xml"));
    const QJsonObject params = embedded.value(QStringLiteral("/Params")).toObject();
    EXPECT_EQ(params.value(QStringLiteral("/ModDate")).toString(), QStringLiteral("u:D:20250314093000+01'00'"));
    // /Size counts UTF-8 bytes, not characters: "Ján" is 3 characters but 4 bytes.
    EXPECT_EQ(params.value(QStringLiteral("/Size")).toInt(), xml.toUtf8().size());
    const QJsonObject metadata = qpdfObject(objects, catalog.value(QStringLiteral("/Metadata")))
                                     .value(QStringLiteral("stream")).toObject().value(QStringLiteral("dict")).toObject();
    EXPECT_FALSE(metadata.contains(QStringLiteral("/Filter"))) << "PDF/A keeps the XMP packet unfiltered";
    const QJsonArray intents = catalog.value(QStringLiteral("/OutputIntents")).toArray();
    ASSERT_EQ(intents.size(), 1);
    const QJsonObject intent = qpdfObject(objects, intents.at(0)).value(QStringLiteral("value")).toObject();
    // The single output intent must be of type GTS_PDFA1.
    EXPECT_EQ(intent.value(QStringLiteral("/S")).toString(), QStringLiteral("/GTS_PDFA1"));
    // /Names holds the name tree that lists the embedded file.
    EXPECT_TRUE(catalog.contains(QStringLiteral("/Names")));
}

TEST(FacturXPdf, AttachingAgainReplacesTheEarlierInvoice)
{
    const FacturXPdf first = embedFacturXInPDF(ciiText(), samplePdf(), stamp());
    ASSERT_TRUE(first.ok());
    // A corrected invoice attached to the same PDF (a valid one: the file stays with the e-invoice
    // samples, which all pass the validators).
    InvoicePtr corrected = sampleInvoice();
    // A new number changes the XML, so the file extracted later can tell which invoice won.
    corrected->setNumber(QStringLiteral("F2025016"));
    const EInvoiceResult second = makeCIIInvoiceXML(*corrected);
    ASSERT_TRUE(second.isOk()) << second.error().toStdString();
    // The second attachment is made to the already Factur-X PDF, not to the plain render.
    const FacturXPdf result = embedFacturXInPDF(second.xml(), first.pdf, stamp());
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    // The skip comes after embedding, so embedding is still exercised on machines without
    // pdfdetach.
    if (!haveProgram(QStringLiteral("pdfdetach")))
        GTEST_SKIP() << "pdfdetach is not installed";
    const QString path = writeArtifact(QStringLiteral("factur-x-attached-twice.pdf"), result.pdf);
    const QByteArray list = run(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), path});
    // A single file listed means the earlier attachment was replaced, not kept beside the new one.
    EXPECT_TRUE(list.contains("1 embedded files")) << list.toStdString();
    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("out.xml"));
    run(QStringLiteral("pdfdetach"),
        {QStringLiteral("-savefile"), QStringLiteral("factur-x.xml"), QStringLiteral("-o"), extracted, path});
    QFile file(extracted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), second.xml().toUtf8());
}

TEST(FacturXPdf, FailuresAreReportedNotHidden)
{
    struct Case {
        const char *name;
        QString xml;
        QByteArray pdf;
    };
    // The truncated case keeps only the first 40 bytes of a real PDF, so its data starts like a
    // PDF but is not one.
    const Case cases[] = {
        {"not a PDF", ciiText(), QByteArray("this is no PDF")},
        {"empty PDF", ciiText(), QByteArray()},
        {"truncated PDF", ciiText(), samplePdf().left(40)},
        {"empty XML", QString(), samplePdf()},
    };
    for (const Case &c : cases) {
        const FacturXPdf result = embedFacturXInPDF(c.xml, c.pdf, stamp());
        EXPECT_FALSE(result.ok()) << c.name;
        // A failure must return no bytes and must carry a non-empty error.
        EXPECT_TRUE(result.pdf.isEmpty()) << c.name;
        EXPECT_FALSE(result.error.isEmpty()) << c.name;
    }
}

TEST(FacturXPdf, AnEncryptedPdfIsRefused)
{
    if (!haveProgram(QStringLiteral("qpdf")))
        GTEST_SKIP() << "qpdf is not installed";
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    QFile out(plain);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(samplePdf());
    out.close();
    // The user password is empty and the owner password is "owner", with 256-bit keys. The file
    // opens without a password yet is still encrypted, so the refusal is about encryption itself.
    ASSERT_EQ(runProgram(QStringLiteral("qpdf"), {QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"),
                                                  QStringLiteral("256"), QStringLiteral("--"), plain, locked}),
              0);
    QFile in(locked);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const FacturXPdf result = embedFacturXInPDF(ciiText(), in.readAll(), stamp());
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.pdf.isEmpty());
}

TEST(FacturXMetadata, RepeatsTheDocumentInformationEscaped)
{
    PdfDocumentInfo info;
    // The title mixes <, &, quotes and non-ASCII letters; reading back exactly the same string
    // shows they were escaped and then decoded correctly.
    info.title = QStringLiteral("Faktúra F<1> & \"syn\"");
    info.author = QStringLiteral("Ján Šťastný");
    info.producer = QStringLiteral("Tolm");
    info.createDate = QStringLiteral("2025-03-14T09:30:00+01:00");
    const QString xmp = QString::fromUtf8(facturXMetadata(info));
    const std::shared_ptr<XmlNode> root = parseXml(xmp);
    ASSERT_TRUE(root);
    QStringList titles;
    // Titles are gathered across every rdf:Description, so the comparison also checks that the
    // title appears exactly once.
    for (const XmlNode *description : root->all(QStringLiteral("rdf:RDF/rdf:Description")))
        titles += description->values(QStringLiteral("dc:title/rdf:Alt/rdf:li"));
    EXPECT_EQ(titles, QStringList{info.title});
    EXPECT_TRUE(xmp.contains(QStringLiteral("<dc:creator>"))) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral("<xmp:CreateDate>2025-03-14T09:30:00+01:00</xmp:CreateDate>")));
    // The description field is never set here, so its element must be absent.
    EXPECT_FALSE(xmp.contains(QStringLiteral("<dc:description>"))) << "empty fields are left out";
    // The packet must open with the xpacket header that carries a byte-order mark, and close with
    // the writable "w" trailer.
    EXPECT_TRUE(xmp.startsWith(QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>")));
    EXPECT_TRUE(xmp.endsWith(QStringLiteral("<?xpacket end=\"w\"?>")));
}
