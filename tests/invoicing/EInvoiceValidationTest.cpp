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

// Writes every sample in one format under test-artifacts/einvoices; returns the file paths.
QStringList writeSamples(const QString &extension, const std::function<QString(const Invoice &)> &writer)
{
    QStringList files;
    const QDir dir(artifactsDir(QStringLiteral("einvoices")));
    for (const SampleInvoice &sample : sampleInvoices()) {
        const QString path = dir.filePath(sample.name + extension);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(writer(*sample.invoice).toUtf8());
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

TEST(EInvoiceValidation, CiiPassesTheCiiAndFacturXSchemasAndRules)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files = writeSamples(QStringLiteral(".cii.xml"), makeCIIInvoiceXML);
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("cii")},
                                      {QStringLiteral("validate-xsd"), QStringLiteral("facturx")},
                                      {QStringLiteral("validate-rules"), QStringLiteral("cii")},
                                      {QStringLiteral("validate-rules"), QStringLiteral("facturx")}},
                                     files));
}

// UBL passes its schema, the European rules and the PEPPOL rules, except those that ask for what
// the documents do not hold: the electronic (PEPPOL participant) addresses of seller and buyer, a
// buyer or order reference where the variable symbol is empty, and a type PEPPOL bills (it takes no
// proforma, type 325). The PEPPOL run applies the European UBL rule set first, the one that
// "validate-rules ubl" runs, so its findings are read from the same report.
TEST(EInvoiceValidation, UblPassesTheSchemaTheEuropeanRulesAndEveryPeppolRuleTheDataCanSatisfy)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files = writeSamples(QStringLiteral(".ubl.xml"), makeUBLInvoiceXML);
    const QList<CheckRun> runs = runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("ubl")},
                                                     {QStringLiteral("validate-rules"), QStringLiteral("peppol")}},
                                                    files);
    const QSet<QString> needData{QStringLiteral("PEPPOL-EN16931-R010"), QStringLiteral("PEPPOL-EN16931-R020"),
                                 QStringLiteral("PEPPOL-EN16931-R003")};
    for (const CheckRun &run : runs) {
        if (run.arguments.first() != QLatin1String("peppol")) {
            EXPECT_EQ(run.exitCode, 0) << run.describe().toStdString();
            continue;
        }
        ASSERT_NE(run.exitCode, 2) << run.describe().toStdString();
        EXPECT_TRUE(errorRules(run.output, "EN16931-UBL-validation").isEmpty()) << run.describe().toStdString();
        QSet<QString> allowed = needData;
        if (run.file.contains(QLatin1String("proforma")))
            allowed.insert(QStringLiteral("PEPPOL-EN16931-P0100"));
        const QSet<QString> errors = errorRules(run.output, "PEPPOL-EN16931-UBL");
        EXPECT_TRUE(allowed.contains(errors)) << run.describe().toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("PEPPOL-EN16931-R010"))) << run.describe().toStdString();
    }
}

TEST(EInvoiceValidation, FatturaPAPassesItsSchema)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files = writeSamples(QStringLiteral(".fatturapa.xml"), makeFatturaPAXML);
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("fatturapa")}}, files));
}

TEST(EInvoiceValidation, FacturaePassesItsSchema)
{
    TOLM_REQUIRE_VALIDATORS();
    const QStringList files = writeSamples(QStringLiteral(".facturae.xml"), makeFacturaeXML);
    expectAllPass(runValidatorChecks({{QStringLiteral("validate-xsd"), QStringLiteral("facturae")}}, files));
}
