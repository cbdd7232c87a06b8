/*
 * Works out whether the external e-invoice validators and the PDFBox preflight can run on this
 * machine, and runs them as child processes for the tests. validatorsUnavailable gives the reason
 * they cannot run. validatorsCanRun turns that reason into a gtest failure when the environment
 * requires validation, and into a printed note otherwise. runValidatorChecks expands checks times
 * files into CheckRun records and keeps a bounded number of processes going until all are done or
 * time runs out. pdfAFindings runs the PDF/A-1b preflight through java and splits its findings
 * into those PDF/A-3 lifts and those that still count.
 */
#include "ExternalChecks.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

#include <memory>
#include <vector>

namespace tolm::test {

QString CheckRun::describe() const
{
    // Only the program's file name is shown, so a message reads like "validate-rules cii
    // /tmp/x.xml (exit 1):" followed by the merged output.
    return QStringLiteral("%1 %2 (exit %3):\n%4")
        .arg(QFileInfo(program).fileName(), arguments.join(QLatin1Char(' ')))
        .arg(exitCode)
        .arg(QString::fromUtf8(output));
}

QString validatorsUnavailable()
{
    const QString dir = validatorsDir();
    // Both scripts must be present and executable; if either is missing, the message names the
    // folder that was searched.
    if (!QFileInfo(QDir(dir).filePath(QStringLiteral("validate-xsd"))).isExecutable()
        || !QFileInfo(QDir(dir).filePath(QStringLiteral("validate-rules"))).isExecutable())
        return QStringLiteral("the e-invoice validators are not in %1: set TOLM_VALIDATORS to the folder that holds "
                              "validate-xsd, validate-rules, xsd/ and schematron/ (the project's shared validators, "
                              "kept beside the source tree as ../shared/validators)")
            .arg(dir);
    // These are the tools the scripts call; the Saxon jar is looked for only at this fixed path.
    if (!haveProgram(QStringLiteral("xmllint")) || !haveProgram(QStringLiteral("java"))
        || !QFileInfo::exists(QStringLiteral("/usr/share/java/Saxon-HE.jar")))
        return QStringLiteral("xmllint, java or Saxon-HE is not installed: apt-get install libxml2-utils "
                              "libsaxonhe-java default-jre-headless (or run scripts/install-deps.sh)");
    return {};
}

// Only the exact value "1" counts; "true" or "yes" leave validation optional.
bool validatorsRequired() { return qEnvironmentVariable("TOLM_REQUIRE_VALIDATORS") == QLatin1String("1"); }

bool validatorsCanRun()
{
    const QString whyNot = validatorsUnavailable();
    if (whyNot.isEmpty())
        return true;
    // ADD_FAILURE rather than FAIL, so the calling test goes on with its checks that do not need
    // the validators.
    if (validatorsRequired())
        ADD_FAILURE() << whyNot.toStdString();
    else
        std::printf("validation left out: %s\n", qPrintable(whyNot));
    return false;
}

QList<CheckRun> runValidatorChecks(const QList<ValidatorCheck> &checks, const QStringList &files)
{
    // Runs are built file by file: 2 files and 2 checks give f1c1, f1c2, f2c1, f2c2. An index into
    // runs is also the index into processes.
    QList<CheckRun> runs;
    for (const QString &file : files) {
        for (const ValidatorCheck &check : checks) {
            CheckRun run;
            run.program = QDir(validatorsDir()).filePath(check.script);
            run.arguments = {check.format, file};
            run.file = file;
            runs.append(run);
        }
    }

    // Half the machine: the rest of the suite runs beside these checks.
    const int parallel = qMax(2, QThread::idealThreadCount() / 2);
    // There is one slot per run, null until the run is started and again once it is collected.
    std::vector<std::unique_ptr<QProcess>> processes(size_t(runs.size()));
    // next counts runs started or failed to start; finished counts runs that have a result. Runs
    // still going when time runs out keep exitCode -1.
    qsizetype next = 0;
    qsizetype finished = 0;
    QElapsedTimer clock;
    clock.start();
    // Just under the 300 seconds CTest gives a test: a busy machine runs the Java checks slowly.
    while (finished < runs.size() && clock.elapsed() < 290000) {
        // Each started process is polled for 20 ms, so one slow Java check does not hold up
        // collecting the others.
        for (qsizetype i = 0; i < next; ++i) {
            QProcess *process = processes[size_t(i)].get();
            if (!process || process->state() == QProcess::NotRunning)
                continue;
            if (process->waitForFinished(20)) {
                // A crash reports -1, the same value as a run that never started.
                runs[i].exitCode = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
                runs[i].output = process->readAll();
                // Freeing the slot is what lets the count below see room for another process.
                processes[size_t(i)].reset();
                ++finished;
            }
        }
        qsizetype active = 0;
        for (const auto &process : processes)
            active += process ? 1 : 0;
        // With 8 ideal threads, 4 run at once; on 1 to 3 cores the qMax still allows 2.
        while (active < parallel && next < runs.size()) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(runs[next].program, runs[next].arguments);
            // A program that fails to start counts as finished, keeps exitCode -1, and carries
            // QProcess's error text as its output.
            if (process->waitForStarted(10000)) {
                processes[size_t(next)] = std::move(process);
                ++active;
            } else {
                runs[next].output = process->errorString().toUtf8();
                ++finished;
            }
            ++next;
        }
    }
    return runs;
}

namespace {

QStringList preflightClassPath()
{
    // The jars are joined with ':' into the java class path; the preflight jar comes first because
    // havePdfAPreflight tests only that entry.
    QStringList classPath;
    for (const char *jar : {"preflight", "pdfbox2", "fontbox2", "xmpbox", "commons-logging", "javax.activation",
                            "jaxb-api"})
        classPath.append(QStringLiteral("/usr/share/java/%1.jar").arg(QLatin1String(jar)));
    return classPath;
}

} // namespace

bool havePdfAPreflight()
{
    return QFileInfo::exists(preflightClassPath().first()) && haveProgram(QStringLiteral("java"));
}

PdfAFindings pdfAFindings(const QString &pdfPath)
{
    QByteArray report;
    // The exit code is ignored; only the report text is parsed.
    runProgram(QStringLiteral("java"),
               {QStringLiteral("-cp"), preflightClassPath().join(QLatin1Char(':')),
                QStringLiteral("org.apache.pdfbox.preflight.Validator_A1b"), pdfPath},
               &report);
    // MultilineOption makes ^ and $ match at each line, so "1.4.7 : message" captures "1.4.7".
    static const QRegularExpression finding(QStringLiteral("^([0-9.]+) : (.*)$"), QRegularExpression::MultilineOption);
    const QStringList liftedByPdfA3{QStringLiteral("1.4.7"), QStringLiteral("1.2.9"), QStringLiteral("4.1.2"),
                                    QStringLiteral("7.11.2")};
    PdfAFindings findings;
    for (const QRegularExpressionMatch &match : finding.globalMatch(QString::fromUtf8(report))) {
        // Codes are compared as whole strings; a lifted finding is only counted, and any other is
        // kept as its full line.
        if (liftedByPdfA3.contains(match.captured(1)))
            ++findings.liftedByPdfA3;
        else
            findings.kept.append(match.captured(0));
    }
    return findings;
}

} // namespace tolm::test
