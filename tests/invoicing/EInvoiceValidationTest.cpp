// The writers' documents checked by the official schemas and rule sets of each format.
#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/FacturaeWriter.h"
#include "invoicing/documents/FatturaPAWriter.h"
#include "invoicing/documents/UblInvoiceWriter.h"

#include "ExternalChecks.h"
#include "SampleInvoices.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace tolm;
using namespace tolm::test;

namespace {

// Writes every sample the format can carry under test-artifacts/einvoices and returns the file
// paths; the samples named in `refused` must be refused by the writer, and leave no file behind.
QStringList writeSamples(const QString &extension, const std::function<EInvoiceResult(const Invoice &)> &writer,
                         const QSet<QString> &refused = {})
{
    QStringList files;
    const QDir dir(artifactsDir(QStringLiteral("einvoices")));
    for (const SampleInvoice &sample : sampleInvoices()) {
        const QString path = dir.filePath(sample.name + extension);
        const EInvoiceResult result = writer(*sample.invoice);
        if (refused.contains(sample.name)) {
            EXPECT_FALSE(result.isOk()) << sample.name.toStdString();
            QFile::remove(path);
            continue;
        }
        EXPECT_TRUE(result.isOk()) << sample.name.toStdString() << ": " << result.error().toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(result.xml().toUtf8());
        files.append(path);
    }
    return files;
}

void expectAllPass(const QList<CheckRun> &runs)
{
    for (const CheckRun &run : runs)
        EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
}

// The rule identifiers of the errors one rule set reports in a validate-rules run.
QSet<QString> errorRules(const QByteArray &output, const char *ruleSet)
{
    QSet<QString> rules;
    const QRegularExpression error(QStringLiteral("^%1: ERROR +\\[([^\\]]+)\\]").arg(QLatin1String(ruleSet)),
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : error.globalMatch(QString::fromUtf8(output)))
        rules.insert(match.captured(1));
    return rules;
}

} // namespace

// The CII text passes the UN/CEFACT schema with the European rules, and the Factur-X EN 16931
// profile's schema with its rules: two tests, so that the two sets of Java runs go side by side.
TEST(EInvoiceValidation, CiiPassesTheCiiSchemaAndTheEuropeanRules)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files = writeSamples(QStringLiteral(".cii.xml"), makeCIIInvoiceXML);
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("cii")},
                                      {QStringLiteral("validate-rules"), QStringLiteral("cii")}},
                                     files));
}

TEST(EInvoiceValidation, CiiPassesTheFacturXSchemaAndRules)
{
    TOLM_REQUIRE_VALIDATORS();
    // Files of their own: the other CII test may be writing its files at the same time.
    const QStringList files = writeSamples(QStringLiteral(".facturx.xml"), makeCIIInvoiceXML);
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("facturx")},
                                      {QStringLiteral("validate-rules"), QStringLiteral("facturx")}},
                                     files));
}

// UBL passes its schema, the European rules and the PEPPOL rules, the parties' electronic addresses
// included (Slovak tax numbers, a Belgian enterprise number, German and Czech VAT numbers). The
// writer refuses what PEPPOL cannot carry: a proforma (type 325) and a document without a buyer
// reference (the variable symbol). The PEPPOL run applies the European UBL rule set first, the one that "validate-rules
// ubl" runs.
TEST(EInvoiceValidation, UblPassesTheSchemaTheEuropeanRulesAndThePeppolRules)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files =
        writeSamples(QStringLiteral(".ubl.xml"), makeUBLInvoiceXML,
                     {QStringLiteral("proforma-fractional-hours"), QStringLiteral("empty-optional-fields")});
    ASSERT_FALSE(files.isEmpty());
    const QList<CheckRun> runs = runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("ubl")},
                                                     {QStringLiteral("validate-rules"), QStringLiteral("peppol")}},
                                                    files);
    for (const CheckRun &run : runs) {
        EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
        EXPECT_TRUE(errorRules(run.output, "EN16931-UBL-validation").isEmpty()) << run.describe().toStdString();
        EXPECT_TRUE(errorRules(run.output, "PEPPOL-EN16931-UBL").isEmpty()) << run.describe().toStdString();
    }
}

TEST(EInvoiceValidation, FatturaPAPassesItsSchema)
{
    TOLM_REQUIRE_VALIDATORS();
    // FatturaPA and Facturae know invoices and credit notes only.
    const QStringList files =
        writeSamples(QStringLiteral(".fatturapa.xml"), makeFatturaPAXML, {QStringLiteral("proforma-fractional-hours")});
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("fatturapa")}}, files));
}

TEST(EInvoiceValidation, FacturaePassesItsSchema)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files =
        writeSamples(QStringLiteral(".facturae.xml"), makeFacturaeXML, {QStringLiteral("proforma-fractional-hours")});
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("facturae")}}, files));
}
