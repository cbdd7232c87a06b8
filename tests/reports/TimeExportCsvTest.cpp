/*
 * Checks the CSV time export byte for byte. Each test builds projects and sessions with the
 * fixture helpers and snapshots them over a period with exportSnapshot. It then passes the
 * snapshot to timeExportCsv with a layout number (0 detailed, 1 daily, 2 weekly, 3 totals) and a
 * CsvExportFormat. The tests pin cell quoting, the apostrophe put before text starting with =, @
 * or -, the detailed layout's minute rounding, how hour and revenue totals are derived, the time
 * order of day and week rows, and where the currency symbol goes. Outputs are also written to the
 * reports artifacts directory, and the last test covers proposed file names and extensions.
 */
#include "reports/TimeExportCsv.h"
#include "ReportFixtures.h"
#include "reports/ExportSheetModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace tolm;
using namespace tolm::test;

namespace {

// March 2025 from midnight on the 1st to the last second of the 31st. Sessions are picked by their
// start, so one that starts a second before the 1st is left out even though it runs into March.
const ReportPeriod kMarch{at(2025, 3, 1), at(2025, 3, 31, 23, 59, 59)};

// The UK English locale gives day/month/year dates such as 05/03/2025. rounding selects the
// detailed layout's minute rounding, and the default 0 means none.
CsvExportFormat british(int rounding = 0)
{
    return {QStringLiteral("€"), CurrencySymbolPosition::before, rounding, reportCalendar(),
            QLocale(QLocale::English, QLocale::UnitedKingdom)};
}

// Names as window titles can make them: a formula, quotes and commas, a leading minus.
QList<ProjectPtr> hostileProjects()
{
    // The third argument is the hourly rate, which the totals layout shows as 60.00.
    const ProjectPtr formula = makeProject(QStringLiteral("=SUM(A1:A2)"), std::nullopt, 60);
    // 600 s from 09:00 gives the row 09:00 to 09:10, 10 minutes. The notes' comma, quotes and
    // newline stay inside one quoted cell, with the quotes doubled.
    SessionPtr s = addSession(formula, at(2025, 3, 5, 9), 600);
    s->setNotes(QStringLiteral("Strih, \"prvá\" verzia\nrevízia"));
    // 1200 s makes 20 minutes, so the project's total is 10 + 20 = 30 minutes, €30.00 at 60 an
    // hour.
    s = addSession(formula, at(2025, 3, 5, 14, 30), 1200);
    s->setManualLabel(QString()); // an empty label wins over the notes
    s->setNotes(QStringLiteral("not shown"));
    // A running session has no end, so its row leaves End empty and counts 0 minutes, yet it still
    // gives 06/03 its own daily row.
    addRunningSession(formula, at(2025, 3, 6, 8));

    const ProjectPtr quoted = makeProject(QStringLiteral("Klip \"Jar\", verzia 2"));
    // 3660 s from 23:30 ends at 00:31 the next day, but the row stays under its start date, 10/03.
    // Without a rate, every revenue cell is empty.
    s = addSession(quoted, at(2025, 3, 10, 23, 30), 3660);
    // A label starting with @ is written as '@import.
    s->setManualLabel(QStringLiteral("@import"));

    // This project has rate 0, and its only session starts a second before March, so it has no
    // detailed, daily or weekly rows. The totals layout still lists it with 0 minutes.
    const ProjectPtr minus = makeProject(QStringLiteral("-minus"), std::nullopt, 0);
    addSession(minus, kMarch.start.addSecs(-1), 3600);
    return {formula, quoted, minus};
}

// The period defaults to kMarch.
QByteArray csv(const QList<ProjectPtr> &projects, int mode, const CsvExportFormat &format,
               const ReportPeriod &period = kMarch)
{
    return timeExportCsv(exportSnapshot(projects, period), mode, format);
}

void keep(const QString &name, const QByteArray &bytes)
{
    // The output is kept for inspection only. If the file can't be opened, nothing is written and
    // the test does not fail.
    QFile file(QDir(artifactsDir(QStringLiteral("reports"))).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

TEST(TimeExportCsv, FourLayoutsByteForByte)
{
    const QList<ProjectPtr> projects = hostileProjects();
    struct Row {
        int mode;
        const char *file;
        QByteArray expected;
    };
    // The expected bytes use \n line ends with one after the last row. Detailed TOTAL rows carry
    // the revenue with its symbol, while daily and weekly revenue cells omit it because the header
    // names the currency. The totals layout adds 30 + 61 + 0 = 91 minutes, 91 / 60 = 1.5166 → 1.52
    // h.
    const Row rows[] = {
        {0, "detailed.csv",
         "Project,Date,Start,End,Active time (min),Description\n"
         "\"'=SUM(A1:A2)\",05/03/2025,09:00,09:10,10,\"Strih, \"\"prvá\"\" verzia\nrevízia\"\n"
         "\"'=SUM(A1:A2)\",05/03/2025,14:30,14:50,20,\"\"\n"
         "\"'=SUM(A1:A2)\",06/03/2025,08:00,,0,\"\"\n"
         "\"'=SUM(A1:A2) – TOTAL\",,,,30,€30.00\n"
         "\"Klip \"\"Jar\"\", verzia 2\",10/03/2025,23:30,00:31,61,\"'@import\"\n"
         "\"Klip \"\"Jar\"\", verzia 2 – TOTAL\",,,,61,\n"},
        {1, "daily.csv",
         "Project,Date,Time (min),Time (h),Revenue (€)\n"
         "\"'=SUM(A1:A2)\",05/03/2025,30,0.50,30.00\n"
         "\"'=SUM(A1:A2)\",06/03/2025,0,0.00,0.00\n"
         "\"Klip \"\"Jar\"\", verzia 2\",10/03/2025,61,1.02,\n"},
        {2, "weekly.csv",
         "Project,Week,Time (min),Time (h),Revenue (€)\n"
         "\"'=SUM(A1:A2)\",2025 W10,30,0.50,30.00\n"
         "\"Klip \"\"Jar\"\", verzia 2\",2025 W11,61,1.02,\n"},
        {3, "total.csv",
         "Project,Total (min),Total (h),Rate (€/h),Revenue (€)\n"
         "\"'=SUM(A1:A2)\",30,0.50,60.00,30.00\n"
         "\"Klip \"\"Jar\"\", verzia 2\",61,1.02,,\n"
         "\"'-minus\",0,0.00,0.00,\n"
         "\"--- TOTAL ---\",91,1.52,,30.00\n"},
    };
    for (const Row &row : rows) {
        // Every layout is written without rounding.
        const QByteArray bytes = csv(projects, row.mode, british());
        EXPECT_EQ(bytes.toStdString(), row.expected.toStdString()) << row.file;
        keep(QString::fromLatin1(row.file), bytes);
    }
}

TEST(TimeExportCsv, RoundingAppliesToTheDetailedLayoutOnly)
{
    // At a rate of 60, each minute is €1, so the revenue in a TOTAL row reads as its minutes.
    const ProjectPtr project = makeProject(QStringLiteral("p"), std::nullopt, 60);
    // Sessions of 59, 61, 900 and 901 seconds, in that order.
    for (double seconds : {61.0, 900.0, 901.0, 59.0})
        addSession(project, at(2025, 3, 3, 9).addSecs(qint64(seconds)), seconds);
    struct Row {
        int rounding;
        const char *minutes;
        const char *total;
    };
    // Mode 0 drops part minutes (59 s → 0), mode 1 rounds up to quarter hours (59 s → 15, 901 s →
    // 30) and mode 2 up to half hours. The TOTAL row adds the rows as written, e.g. 15 + 15 + 15 +
    // 30 = 75, not the 32 minutes worked.
    const Row rows[] = {
        {0, "0,1,15,15", "31,€31.00"},
        {1, "15,15,15,30", "75,€75.00"},
        {2, "30,30,30,30", "120,€120.00"},
        {3, "0,1,15,15", "31,€31.00"}, // any other value: no rounding
    };
    for (const Row &row : rows) {
        const QStringList lines = QString::fromUtf8(csv({project}, 0, british(row.rounding))).split(u'\n');
        // The seven parts are the header, four sessions, the TOTAL row and the empty string after
        // the final newline.
        ASSERT_EQ(lines.size(), 7) << row.rounding;
        QStringList minutes;
        for (int i = 1; i <= 4; ++i)
            minutes.append(lines[i].section(u',', 4, 4));
        EXPECT_EQ(minutes.join(u','), QLatin1String(row.minutes)) << row.rounding;
        EXPECT_EQ(lines[5], QStringLiteral("\"p – TOTAL\",,,,") + QString::fromUtf8(row.total)) << row.rounding;
        // The daily layout never rounds.
        EXPECT_TRUE(csv({project}, 1, british(row.rounding)).contains(",03/03/2025,32,0.53,32.02\n")) << row.rounding;
    }
}

TEST(TimeExportCsv, GrandTotalHoursComeFromTheWholeMinutes)
{
    const ProjectPtr a = makeProject(QStringLiteral("a"));
    addSession(a, at(2025, 3, 3, 9), 90);
    const ProjectPtr b = makeProject(QStringLiteral("b"));
    addSession(b, at(2025, 3, 3, 10), 90);
    // Each 90 s session writes 1 minute and 0.03 h. The grand total's hours come from its 2
    // minutes, 2 / 60 = 0.033 → 0.03, not from 180 s (0.05) or from the rows' hours added (0.06).
    EXPECT_EQ(csv({a, b}, 3, british()), QByteArray("Project,Total (min),Total (h),Rate (€/h),Revenue (€)\n"
                                                    "\"a\",1,0.03,,\n"
                                                    "\"b\",1,0.03,,\n"
                                                    "\"--- TOTAL ---\",2,0.03,,\n"));
}

TEST(TimeExportCsv, TheGrandTotalAddsTheProjectsRevenueAsWritten)
{
    // 673 s at 40 make 7.4777…, 5942 s at 38.50 make 63.5463…: the rows read 7.48 and 63.55, so the total
    // reads 71.03, though the unrounded sum 71.024… would read 71.02.
    const ProjectPtr logo = makeProject(QStringLiteral("Logo"), std::nullopt, 40);
    addSession(logo, at(2025, 3, 3, 9), 673);
    const ProjectPtr poster = makeProject(QStringLiteral("Plagát"), std::nullopt, 38.5);
    addSession(poster, at(2025, 3, 4, 9), 5942);
    // The total's hours are 110 / 60 = 1.833 → 1.83, while the 6615 seconds worked would give
    // 1.84.
    const QByteArray totals = csv({logo, poster}, 3, british());
    keep(QStringLiteral("time-export-fees.csv"), totals);
    EXPECT_EQ(totals, QByteArray("Project,Total (min),Total (h),Rate (€/h),Revenue (€)\n"
                                 "\"Logo\",11,0.19,40.00,7.48\n"
                                 "\"Plagát\",99,1.65,38.50,63.55\n"
                                 "\"--- TOTAL ---\",110,1.83,,71.03\n"));
}

TEST(TimeExportCsv, DaysAndWeeksRunInTimeOrderWhateverTheirTexts)
{
    const ProjectPtr project = makeProject(QStringLiteral("p"), std::nullopt, 10);
    // The 10 March session is added before the 2 March one, so row order can't come from insertion
    // order.
    addSession(project, at(2025, 3, 10, 9), 3600);
    addSession(project, at(2025, 3, 2, 9), 1800);
    CsvExportFormat slovak = british();
    // Slovak short dates begin with an unpadded day number.
    slovak.locale = QLocale(QLocale::Slovak, QLocale::Slovakia);
    const QString daily = QString::fromUtf8(csv({project}, 1, slovak));
    const QString second = slovak.locale.toString(QDate(2025, 3, 2), QLocale::ShortFormat);
    const QString tenth = slovak.locale.toString(QDate(2025, 3, 10), QLocale::ShortFormat);
    ASSERT_TRUE(second.startsWith(u'2')) << second.toStdString(); // "2. 3. 2025": text order would put it last
    EXPECT_LT(daily.indexOf(second), daily.indexOf(tenth));

    const ProjectPtr newYear = makeProject(QStringLiteral("n"));
    addSession(newYear, at(2024, 12, 30, 9), 600); // Monday of week 1 of 2025
    // Friday 27 December, added after the Monday, falls in 2024 W52. Labels use the ISO week-year,
    // so 30 December reads 2025 W01 and 6 January 2025 W02.
    addSession(newYear, at(2024, 12, 27, 9), 600);
    addSession(newYear, at(2025, 1, 6, 9), 600);
    const ReportPeriod winter{at(2024, 12, 1), at(2025, 1, 31)};
    EXPECT_EQ(csv({newYear}, 2, british(), winter), QByteArray("Project,Week,Time (min),Time (h),Revenue (€)\n"
                                                               "\"n\",2024 W52,10,0.17,\n"
                                                               "\"n\",2025 W01,10,0.17,\n"
                                                               "\"n\",2025 W02,10,0.17,\n"));
}

TEST(TimeExportCsv, SymbolAfterTheAmountAndSessionsAtThePeriodsEdges)
{
    const ProjectPtr project = makeProject(QStringLiteral("p"), std::nullopt, 50);
    // A session starting exactly at the period's start is included.
    addSession(project, kMarch.start, 600);
    // A session starting at the period's last second is included. Its end, 00:09:59 the next day,
    // shows as 00:09, and it still counts 10 minutes.
    addSession(project, kMarch.end, 600);
    addSession(project, kMarch.start.addSecs(-1), 600);
    CsvExportFormat format = british();
    format.currencySymbol = QStringLiteral("Kč");
    format.symbolPosition = CurrencySymbolPosition::after;
    const QList<QByteArray> lines = csv({project}, 0, format).split('\n');
    // The five parts are the header, two rows, the TOTAL row and the empty tail.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], QByteArray("\"p\",01/03/2025,00:00,00:10,10,\"\""));
    EXPECT_EQ(lines[2], QByteArray("\"p\",31/03/2025,23:59,00:09,10,\"\""));
    // 20 minutes at 50 an hour make 16.666 → 16.67, with the symbol after the amount, separated by
    // a space.
    EXPECT_EQ(lines[3], QByteArray("\"p – TOTAL\",,,,20,16.67 Kč"));
}

TEST(TimeExportCsv, ProposedFileNamesUseTheIsoDateOfTheDay)
{
    const QDate day(2025, 3, 5);
    // The second argument is a payment filter: 1 tags the name unpaid, 2 paid and 0 adds no tag.
    // CSV names say Export, PDF names Report, and the day is written as an ISO date.
    EXPECT_EQ(ExportSheetModel::proposedFileName(ExportFormat::Csv, 1, day),
              QStringLiteral("FENNROTolm_Export_unpaid_2025-03-05.csv"));
    EXPECT_EQ(ExportSheetModel::proposedFileName(ExportFormat::Csv, 0, day),
              QStringLiteral("FENNROTolm_Export_2025-03-05.csv"));
    EXPECT_EQ(ExportSheetModel::proposedFileName(ExportFormat::Pdf, 2, day),
              QStringLiteral("FENNROTolm_Report_paid_2025-03-05.pdf"));
    EXPECT_EQ(ExportSheetModel::proposedFileName(ExportFormat::Pdf, 0, day),
              QStringLiteral("FENNROTolm_Report_2025-03-05.pdf"));
    // The extension is appended only when the path doesn't already end with it, compared without
    // regard to case. Another extension is kept, and the right one is added after it.
    EXPECT_EQ(ExportSheetModel::withExtension(QStringLiteral("/tmp/report"), ExportFormat::Pdf),
              QStringLiteral("/tmp/report.pdf"));
    EXPECT_EQ(ExportSheetModel::withExtension(QStringLiteral("/tmp/report.PDF"), ExportFormat::Pdf),
              QStringLiteral("/tmp/report.PDF"));
    EXPECT_EQ(ExportSheetModel::withExtension(QStringLiteral("/tmp/report.pdf"), ExportFormat::Csv),
              QStringLiteral("/tmp/report.pdf.csv"));
}
