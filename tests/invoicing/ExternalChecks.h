#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tolm::test {

// One run of an external checker over one file.
struct CheckRun {
    QString program;   // e.g. "validate-rules"
    QStringList arguments;
    QString file;      // the checked file, for messages
    int exitCode = -1; // -1 when the program could not start or timed out
    QByteArray output; // stdout and stderr merged

    // A message naming the check, for a test failure.
    QString describe() const;
};

// One validator check from the validators folder: the script ("validate-xsd" or "validate-rules")
// and its format argument ("cii", "facturx", "ubl", "peppol", "fatturapa", "facturae").
struct ValidatorCheck {
    QString script;
    QString format;
};

// Runs every check on every file, several processes at a time (the rule checks start a Java
// machine each, so running them side by side keeps the suite short). The runs come back in the
// order of the files, each file's checks in the given order.
QList<CheckRun> runValidatorChecks(const QList<ValidatorCheck> &checks, const QStringList &files);

// Why the validators cannot run here, with what to do about it; empty when they can. They need their
// folder (see validatorsDir(): TOLM_VALIDATORS, by default ../shared/validators) and the tools their
// scripts call (xmllint, java, Saxon-HE).
QString validatorsUnavailable();

// True where validation must not be skipped: TOLM_REQUIRE_VALIDATORS=1 (CI sets it in .ci/run).
bool validatorsRequired();

// True when the validators can run. Otherwise adds a failure where they are required, and else only
// says why the validation is left out; for a test that checks more than the validators.
bool validatorsCanRun();

// What PDFBox's preflight (it checks PDF/A-1b) finds in a PDF: the findings that hold for PDF/A-3
// too, as "code : message" lines, and how many findings it made about what PDF/A-3 allows (the
// embedded file, transparency, the part number).
struct PdfAFindings {
    QStringList kept;
    int liftedByPdfA3 = 0;
};
// False when the preflight (Debian's libpdfbox2-java with Java) is not installed.
bool havePdfAPreflight();
PdfAFindings pdfAFindings(const QString &pdfPath);

} // namespace tolm::test

// Skips the test, saying why and how to get the validators, when they cannot run here; fails instead
// where they are required.
#define TOLM_REQUIRE_VALIDATORS()                                                                                      \
    if (const QString whyNot = ::tolm::test::validatorsUnavailable(); !whyNot.isEmpty()) {                             \
        if (::tolm::test::validatorsRequired())                                                                        \
            FAIL() << whyNot.toStdString();                                                                            \
        GTEST_SKIP() << whyNot.toStdString();                                                                          \
    }
