// The files the document export saves and the bulk PDF export writes, checked with the tools a
// user's machine has (unzip, pdfdetach, pdfinfo) and the e-invoice schemas. Samples are left in
// <build>/test-artifacts/documents/.
#include "invoicing/list/DocumentExport.h"
#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/list/BulkPdfExport.h"
#include "invoicing/list/MemoryZip.h"
#include "support/FormsFixture.h"
#include "support/InterfaceLanguage.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tolm::test {
namespace {

// Fixture for the export tests: each test starts from one saved invoice, F2025007, and default PDF
// options. Its helpers keep samples, read a tool's output line by line and run the schema check.
class DocumentExportTest : public FormsFixture {
protected:
    // Builds the document that the tests export. It has two priced lines and a buyer in SK with a
    // company ID and an IČ DPH. The seller's address, IDs and IBAN are copied from `settings`, and
    // then the document is saved.
    DocumentExportTest()
    {
        // The fourth argument of `line` is the line's own VAT rate, as the blocks tests of
        // DocumentListRulesTest show with 20.5 and 0. The first line leaves it out.
        m_document = addDocument(InvoiceType::invoice, QStringLiteral("F2025007"),
                                 {line(QStringLiteral("Strih spotu"), 2, 150), line(QStringLiteral("Hudba"), 1, 40, 10)});
        m_document->setBuyerCompany(QStringLiteral("Kupec s.r.o."));
        m_document->setBuyerAddress(QStringLiteral("Dlhá 5, Košice, 040 01"));
        m_document->setBuyerCountry(QStringLiteral("SK"));
        m_document->setBuyerICO(QStringLiteral("87654321"));
        m_document->setBuyerICDPH(QStringLiteral("SK2087654321"));
        m_document->setSellerAddress(settings.invoiceAddress());
        m_document->setSellerICO(settings.invoiceICO());
        m_document->setSellerDIC(settings.invoiceDIC());
        m_document->setSellerICDPH(settings.invoiceICDPH());
        m_document->setSellerIBAN(settings.invoiceIBAN());
        m_document->setPaymentMethod(QStringLiteral("Prevodom"));
        // A failed save is recorded against the test but does not stop construction, so the test
        // body still runs.
        EXPECT_TRUE(context->save());
    }
    // Writes an export to the artifacts folder under `name` and returns its path for the
    // command-line tools. Opening for writing truncates, so a later sample of the same name
    // replaces the earlier one. A failed open is only recorded, and the path is still returned, so
    // the tool that reads the file then fails too.
    static QString keep(const QString &name, const QByteArray &bytes)
    {
        const QString path = artifactsDir(QStringLiteral("documents")) + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Runs a tool and returns its standard output as lines; a non-zero exit fails the check and
    // names the program. Empty lines are dropped, so the trailing newline of `unzip -Z1` or
    // `pdfdetach -list` adds no entry.
    static QStringList outputLines(const QString &program, const QStringList &arguments)
    {
        QByteArray output;
        EXPECT_EQ(runProgram(program, arguments, &output), 0) << program.toStdString();
        return QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts);
    }
    // Validates one XML file by running the `validate-xsd` script with `format`, which is "cii",
    // "ubl", "fatturapa", "facturae" or "facturx" in these tests. On a non-zero exit the script's
    // output is printed with the failure.
    static void expectSchemaValid(const QString &format, const QString &xmlFile)
    {
        const QString script = validatorsDir() + QStringLiteral("/validate-xsd");
        // Without the validators folder the check is skipped with a warning rather than failed, so
        // the rest of each test still runs on machines without the schemas.
        if (!QFileInfo::exists(script)) {
            qWarning("validators folder not found; schema check of %s skipped", qPrintable(xmlFile));
            return;
        }
        QByteArray output;
        EXPECT_EQ(runProgram(script, {format, xmlFile}, &output), 0) << format.toStdString() << ": " << output.toStdString();
    }

    // The document saved by the constructor; the tests change it in place.
    InvoicePtr m_document;
    // Default-constructed options, used by every export in these tests.
    InvoicePdfOptions m_options;
};

// For each format that sends its XML beside the PDF, the export is one zip named after the
// document number. It holds the PDF and that format's XML, and nothing else.
TEST_F(DocumentExportTest, PackagesHoldExactlyThePdfAndTheXmlOfTheirFormat)
{
    // Skipped rather than failed where unzip is not installed, since both the listing and the
    // extraction need it.
    if (!haveProgram(QStringLiteral("unzip")))
        GTEST_SKIP() << "unzip is not installed";
    struct Case {
        EInvoiceFormat format;
        QString xmlName;
        QString schema;
    };
    const QList<Case> cases = {
        {EInvoiceFormat::zugferdSeparate, "F2025007_ZUGFeRD.xml", "cii"},
        {EInvoiceFormat::peppolUBL, "F2025007_PeppolUBL.xml", "ubl"},
        {EInvoiceFormat::fatturaPA, "F2025007_FatturaPA.xml", "fatturapa"},
        {EInvoiceFormat::facturaE, "F2025007_FacturaE.xml", "facturae"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xmlName.toStdString());
        const ExportFile file = eInvoiceExportFile(*m_document, m_options, c.format, clock.now());
        ASSERT_TRUE(file.ok()) << file.error.toStdString();
        // All four formats give the same zip name; only the XML inside differs.
        EXPECT_EQ(file.fileName, QStringLiteral("F2025007_efaktura.zip"));
        // The sample is kept under the format's word instead of that shared name, so the four
        // cases do not overwrite one another's sample.
        const QString zip = keep(eInvoiceFileWord(c.format) + QStringLiteral("_efaktura.zip"), file.bytes);
        // `unzip -Z1` prints only entry names, one per line, in archive order. The list compare
        // therefore also requires the PDF to come before the XML, and no third entry.
        EXPECT_EQ(outputLines(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip}),
                  (QStringList{QStringLiteral("F2025007.pdf"), c.xmlName}));
        QTemporaryDir out;
        // Extracts both entries into a temporary folder so the PDF text and the XML schema can be
        // checked from files.
        ASSERT_EQ(runProgram(QStringLiteral("unzip"), {QStringLiteral("-q"), zip, QStringLiteral("-d"), out.path()}), 0);
        // The PDF text check needs poppler; the schema check below runs either way.
        if (havePdfTools()) {
            EXPECT_TRUE(pdfText(out.filePath(QStringLiteral("F2025007.pdf"))).contains(QStringLiteral("F2025007")));
        }
        expectSchemaValid(c.schema, out.filePath(c.xmlName));
    }
}

// The Factur-X format writes a single PDF with the CII XML attached as factur-x.xml, and the plain
// PDF export attaches nothing.
TEST_F(DocumentExportTest, FacturXPdfCarriesTheCiiInvoice)
{
    // Skipped without poppler, since pdfdetach both lists and extracts the attachment.
    if (!havePdfTools())
        GTEST_SKIP() << "poppler-utils is not installed";
    const ExportFile file = eInvoiceExportFile(*m_document, m_options, EInvoiceFormat::zugferd, clock.now());
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(file.fileName, QStringLiteral("F2025007_ZUGFeRD.pdf"));
    const QString pdf = keep(QStringLiteral("F2025007_ZUGFeRD.pdf"), file.bytes);
    const QStringList listed = outputLines(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), pdf});
    // `pdfdetach -list` prints a count line and then one line per attachment. Two lines therefore
    // mean exactly one attachment, which the next check expects to be factur-x.xml.
    ASSERT_EQ(listed.size(), 2) << listed.join(u'\n').toStdString();
    EXPECT_TRUE(listed[1].endsWith(QStringLiteral("factur-x.xml")));
    QTemporaryDir out;
    const QString xml = out.filePath(QStringLiteral("factur-x.xml"));
    // Saves attachment number 1, the only one, into the temporary folder for the schema check.
    ASSERT_EQ(runProgram(QStringLiteral("pdfdetach"), {QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), xml, pdf}), 0);
    expectSchemaValid(QStringLiteral("facturx"), xml);

    // The plain PDF export: the document's own file name, and nothing attached.
    const ExportFile plain = pdfExportFile(*m_document, m_options);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.fileName, QStringLiteral("F2025007.pdf"));
    const QString plainPath = keep(QStringLiteral("F2025007.pdf"), plain.bytes);
    // A single line is the count line alone, so the plain PDF carries no attachment.
    EXPECT_EQ(outputLines(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), plainPath}).size(), 1);
}

// The Factur-X profile has no quote: neither the Factur-X PDF nor the CII beside it is made, and the
// reason names the type.
TEST_F(DocumentExportTest, AQuoteIsRefusedAsFacturX)
{
    // A quote is tried with both Factur-X formats, the embedded one and the one with the CII
    // beside the PDF. Each must return no bytes and an error.
    m_document->setType(InvoiceType::quote);
    for (const EInvoiceFormat format : {EInvoiceFormat::zugferd, EInvoiceFormat::zugferdSeparate}) {
        const ExportFile file = eInvoiceExportFile(*m_document, m_options, format, clock.now());
        EXPECT_FALSE(file.ok());
        EXPECT_TRUE(file.bytes.isEmpty());
        EXPECT_TRUE(file.error.contains(QStringLiteral("331"))) << file.error.toStdString();
    }
    // Peppol UBL accepts the same quote, so the refusal belongs to the Factur-X formats, not to
    // quotes in general.
    EXPECT_TRUE(eInvoiceExportFile(*m_document, m_options, EInvoiceFormat::peppolUBL, clock.now()).ok());
}

// Slashes in a number become dashes in every export name, the e-invoice zip included. A number
// that cannot be a file name refuses the export.
TEST_F(DocumentExportTest, NumbersBecomeOnePlainFileNameOrAreRefused)
{
    m_document->setNumber(QStringLiteral("F/2025/007"));
    EXPECT_EQ(pdfExportFile(*m_document, m_options).fileName, QStringLiteral("F-2025-007.pdf"));
    EXPECT_EQ(eInvoiceExportFile(*m_document, m_options, EInvoiceFormat::peppolUBL, clock.now()).fileName,
              QStringLiteral("F-2025-007_efaktura.zip"));
    // ".." alone would name the parent folder; the refusal quotes the number between „ and “.
    m_document->setNumber(QStringLiteral(".."));
    const ExportFile refused = pdfExportFile(*m_document, m_options);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error.contains(QStringLiteral("„..“")));
    // With no e-invoice format chosen, the export gives no file.
    EXPECT_FALSE(eInvoiceExportFile(*m_document, m_options, EInvoiceFormat::none, clock.now()).ok());
}

// The in-memory zip is read back by unzip, and the entry asked for must come back with exactly the
// bytes given. An empty result means failure, and `error` then says why.
TEST(MemoryZipTest, EntriesComeBackAsGiven)
{
    if (!haveProgram(QStringLiteral("unzip")))
        GTEST_SKIP() << "unzip is not installed";
    QString error;
    // The entries' time is passed in as an argument rather than read from a clock; one entry name
    // has a non-ASCII letter.
    const QByteArray zip = zipInMemory({{QStringLiteral("a.txt"), "alpha"}, {QStringLiteral("Faktúra.xml"), "<x/>"}},
                                       QDateTime(QDate(2025, 3, 14), QTime(10, 30)), &error);
    ASSERT_FALSE(zip.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.zip"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(zip);
    file.close();
    QByteArray output;
    // `unzip -p` writes the entry's content to standard output, so `output` holds just the stored
    // bytes.
    ASSERT_EQ(runProgram(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("a.txt")}, &output), 0);
    EXPECT_EQ(output, QByteArray("alpha"));
}

// The bulk export tests reuse the export fixture, so F2025007 is always available as a first
// document.
class BulkExportTest : public DocumentExportTest {
protected:
    // Starts the bulk PDF export of `documents` into `folder` and blocks until it ends. The tests
    // can then inspect the folder and the outcome synchronously.
    BulkExportOutcome run(const QString &folder, const QList<InvoicePtr> &documents)
    {
        QFuture<BulkExportOutcome> future = startBulkPdfExport(folder, bulkExportItems(documents, m_options), m_options);
        future.waitForFinished();
        return future.result();
    }
    // Files in `folder` sorted by name. Hidden files are listed too, so a leftover temporary file
    // whose name begins with a dot would show up in the compare.
    static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// Chooses documents by period, type and payment; the result keeps the input order.
TEST_F(BulkExportTest, PeriodTypeAndPaymentChooseTheDocuments)
{
    // Creates a document with no lines and sets its raw type string, so a type the filters do not
    // name, "estimate", can be stored too.
    const auto issued = [&](const char *typeRaw, const QString &number, const QDateTime &at, bool paid) {
        InvoicePtr d = addDocument(InvoiceType::invoice, number, {});
        d->setTypeRaw(QString::fromLatin1(typeRaw));
        d->setIssueDate(at);
        d->setIsPaid(paid);
        return d;
    };
    const QList<InvoicePtr> all = {
        issued("invoice", "A", QDateTime(QDate(2025, 3, 1), QTime(0, 0)), false),
        issued("invoice", "B", QDateTime(QDate(2025, 3, 14), QTime(23, 59, 59)), true),
        issued("creditNote", "C", QDateTime(QDate(2025, 3, 10), QTime(12, 0)), false),
        issued("invoice", "D", QDateTime(QDate(2025, 3, 15), QTime(0, 0)), false),
        issued("quote", "E", QDateTime(QDate(2024, 12, 31), QTime(18, 0)), false),
        issued("estimate", "G", QDateTime(QDate(2025, 3, 5), QTime(12, 0)), false),
    };
    const auto numbers = [&](const BulkExportFilter &filter) {
        QStringList result;
        for (const InvoicePtr &d : bulkExportDocuments(all, filter))
            result.append(d->number());
        return result;
    };
    // As the expectations show, the test clock stands on 14 March 2025. This month therefore runs
    // from the 1st up to that day, not to the month's end.
    const ExportPeriod month = thisMonthPeriod(clock.now());
    EXPECT_EQ(month.from, QDate(2025, 3, 1));
    EXPECT_EQ(month.to, QDate(2025, 3, 14));
    const ExportPeriod lastYear = lastYearPeriod(clock.now());
    EXPECT_EQ(lastYear.from, QDate(2024, 1, 1));
    EXPECT_EQ(lastYear.to, QDate(2024, 12, 31));
    EXPECT_EQ(thisYearPeriod(clock.now()).from, QDate(2025, 1, 1));

    struct Case {
        const char *name;
        BulkExportFilter filter;
        QStringList expected;
    };
    // The filter fields are from, to, type and payment. The expected lists show type 0 for all, 1
    // for invoices without credit notes and 4 for credit notes, and payment 0 for all, 1 for
    // unpaid and 2 for paid. B at 23:59:59 on the 14th is still inside and D at midnight on the
    // 15th is not. A from date after the to date finds nothing rather than swapping the dates.
    const QList<Case> cases = {
        {"this month, all", {month.from, month.to, 0, 0}, {"A", "B", "C", "G"}},
        {"invoices unpaid", {month.from, month.to, 1, 1}, {"A"}},
        {"paid", {month.from, month.to, 0, 2}, {"B"}},
        {"credit notes", {month.from, month.to, 4, 0}, {"C"}},
        {"last year", {lastYear.from, lastYear.to, 0, 0}, {"E"}},
        {"from after to", {month.to, month.from, 0, 0}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numbers(c.filter), c.expected);
    }
    // Slovak counts take one form for 1, another for 2, and a separate sentence when nothing
    // matches.
    EXPECT_EQ(BulkExportTexts::countText(1), QStringLiteral("1 doklad bude exportovaný"));
    EXPECT_EQ(BulkExportTexts::countText(2), QStringLiteral("2 doklady budú exportované"));
    EXPECT_EQ(BulkExportTexts::countText(0), QStringLiteral("Žiadne doklady nevyhovujú filtru"));
    EXPECT_EQ(BulkExportTexts::buttonText(3), QStringLiteral("Exportovať 3 PDF"));

    // Languages with more plural forms count with all of them.
    for (const auto &[language, few, many] :
         {std::tuple{"cs", "Exportují se 3 doklady", "Exportuje se 5 dokladů"},
          std::tuple{"ru", "Будут экспортированы 3 документа", "Будут экспортированы 5 документов"}}) {
        // A build without these translations stops the test at the ASSERT instead of comparing
        // Slovak text.
        ScopedInterfaceLanguage shown{QLatin1String(language)};
        ASSERT_TRUE(shown.isLoaded()) << "the build has no translations for this language";
        // Czech and Russian take different plural forms for 3 and for 5, so both counts are
        // checked.
        EXPECT_EQ(BulkExportTexts::countText(3), QString::fromUtf8(few)) << language;
        EXPECT_EQ(BulkExportTexts::countText(5), QString::fromUtf8(many)) << language;
    }
}

// Five documents go into one folder. A second F2025007 is named "F2025007 (2).pdf", and "../../x"
// stays inside the folder as "..-..-x.pdf". Slashes become dashes, and "..", which cannot be a
// file name, is the one failure.
TEST_F(BulkExportTest, EveryDocumentArrivesInsideTheFolderAndFailuresAreReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("export"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const InvoicePtr twin = addDocument(InvoiceType::proforma, QStringLiteral("F2025007"), {line("a", 1, 1)});
    const InvoicePtr escaping = addDocument(InvoiceType::invoice, QStringLiteral("../../x"), {line("b", 1, 1)});
    const InvoicePtr slashed = addDocument(InvoiceType::invoice, QStringLiteral("F/2025/008"), {line("c", 1, 1)});
    const InvoicePtr nameless = addDocument(InvoiceType::invoice, QStringLiteral(".."), {line("d", 1, 1)});
    // An older file of one of the names is replaced.
    QFile old(QDir(folder).filePath(QStringLiteral("F2025007.pdf")));
    // The file already on disk is overwritten, not moved aside. The first F2025007 takes the plain
    // name, as the PDF text check below confirms, and only the second document of that number gets
    // " (2)".
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    const BulkExportOutcome outcome = run(folder, {m_document, twin, escaping, slashed, nameless});
    // `total` counts every document asked for, the failed one included.
    EXPECT_EQ(outcome.total, 5);
    EXPECT_FALSE(outcome.cancelled);
    EXPECT_EQ(files(folder), (QStringList{"..-..-x.pdf", "F-2025-008.pdf", "F2025007 (2).pdf", "F2025007.pdf"}));
    // Only files are listed, so the export folder itself does not count; a PDF written one level
    // up would appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "nothing is written outside the folder";
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_EQ(outcome.failures[0].number, QStringLiteral(".."));
    // The outcome text lists each failure as a bullet, the number, a dash and the reason.
    EXPECT_TRUE(BulkExportTexts::outcomeText(outcome).contains(QStringLiteral("• .. — ")));
    if (havePdfTools()) {
        EXPECT_TRUE(pdfText(QDir(folder).filePath(QStringLiteral("F2025007.pdf"))).contains(QStringLiteral("Strih spotu")));
        // The proforma twin has a single line, so its PDF is one page.
        EXPECT_EQ(pdfPageCount(QDir(folder).filePath(QStringLiteral("F2025007 (2).pdf"))), 1);
    }
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// In a folder without write permission, the document fails on its own with a reason and leaves
// nothing behind.
TEST_F(BulkExportTest, AFolderThatCannotBeWrittenIsReportedPerDocument)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The owner may read and enter the folder but not write to it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Where the process can write anyway, as when running as root, the folder cannot be made
    // read-only, so the test is skipped.
    if (QFileInfo(folder).isWritable())
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    const BulkExportOutcome outcome = run(folder, {m_document});
    // Write permission comes back right after the run, before any ASSERT can end the test, so the
    // temporary directory can be removed afterwards.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(outcome.writtenFiles.isEmpty());
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_FALSE(outcome.failures[0].reason.isEmpty());
    EXPECT_TRUE(files(folder).isEmpty()) << "no empty or partial file is left";
}

} // namespace
} // namespace tolm::test
