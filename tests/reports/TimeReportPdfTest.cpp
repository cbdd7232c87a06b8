/*
 * Renders time reports to PDF with generateTimeReportPdf and checks them with external tools:
 * pdftotext text, page count and size, embedded fonts, and a pdftoppm raster. options() fills
 * TimeReportOptions from a project snapshot with Slovak locale and euro defaults. render() checks
 * there is no error, writes the PDF to the reports artifacts directory and returns its path.
 * flatText() collapses blank runs so table columns can be matched as single-spaced text. The
 * fixture skips every test when the PDF tools are missing.
 */
#include "reports/TimeReportPdf.h"
#include "ReportFixtures.h"
#include "support/PdfTools.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tolm;
using namespace tolm::test;

namespace {

const ReportPeriod kMarch{at(2025, 3, 1), at(2025, 3, 31, 23, 59, 59)};

TimeReportOptions options(const QList<ProjectPtr> &projects, int mode, const ReportPeriod &period = kMarch)
{
    TimeReportOptions o;
    // Only sessions starting inside the period reach the snapshot, and through it the report.
    o.projects = exportSnapshot(projects, period);
    o.startDate = period.start;
    o.endDate = period.end;
    o.currency = QStringLiteral("EUR");
    o.currencySymbol = QStringLiteral("€");
    o.exportMode = mode;
    o.calendar = reportCalendar();
    o.locale = QLocale(QLocale::Slovak, QLocale::Slovakia);
    // The printed time shows up in the summary's footer as 2. 4. 2025.
    o.printed = at(2025, 4, 2, 10);
    return o;
}

// Renders, keeps the file as a sample and returns its path.
QString render(const TimeReportOptions &o, const QString &name, int *pages = nullptr)
{
    const TimeReportPdf pdf = generateTimeReportPdf(o);
    EXPECT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
    EXPECT_FALSE(pdf.bytes.isEmpty());
    // The generator's own page count is compared in the tests with what pdfPageCount reads from
    // the file.
    if (pages)
        *pages = pdf.pageCount;
    const QString path = QDir(artifactsDir(QStringLiteral("reports"))).filePath(name);
    QFile file(path);
    // A write failure is ignored, so a following text check on the path would fail instead.
    if (file.open(QIODevice::WriteOnly))
        file.write(pdf.bytes);
    return path;
}

// pdftotext's text with runs of blanks made one, so that columns read as "name 1.5 h".
QString flatText(const QString &path, int page = 0)
{
    // Page 0 reads the whole document, which the long-list test relies on. Pages count from 1,
    // with the summary as page 1.
    return pdfText(path, page).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

class TimeReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePdfTools())
            GTEST_SKIP() << "poppler-utils are not installed";
    }
};

} // namespace

TEST_F(TimeReportPdfTest, SummaryByJobAndProjectPagesWithEveryTotal)
{
    // The second argument is the job, which groups projects into bands on the summary. The third
    // is the hourly rate.
    const ProjectPtr spot =
        makeProject(QStringLiteral("Reklamný spot"), QStringLiteral("Kaviareň"), 45, QStringLiteral("Pr"));
    // 5400 + 3600 = 9000 s = 2.5 h, which at 45 an hour makes €112.50.
    addSession(spot, at(2025, 3, 3, 9), 5400);
    addSession(spot, at(2025, 3, 4, 9), 3600);
    // Without a rate, both the rate and fee cells show dashes.
    const ProjectPtr menu = makeProject(QStringLiteral("Menu \"Jar\", verzia 2"), QStringLiteral("Kaviareň"),
                                        std::nullopt, QStringLiteral("Ai"));
    addSession(menu, at(2025, 3, 5, 14), 1800);
    // Without a job, the project falls in the Ostatné band. 1080 s = 0.3 h at 20 an hour makes €6,
    // a whole amount shown without decimals.
    const ProjectPtr loose = makeProject(QStringLiteral("=HYPERLINK(\"x\")"), std::nullopt, 20, QString());
    addSession(loose, at(2025, 3, 6, 10), 1080);
    const ProjectPtr quiet = makeProject(QStringLiteral("Bez času v marci"), QStringLiteral("Archív"), 30);
    // With only a February session, this project gets no page and no summary row, but its job's
    // band still appears with 0.0 h.
    addSession(quiet, at(2025, 2, 6, 10), 900);

    TimeReportOptions o = options({spot, menu, loose, quiet}, 0);
    o.companyName = QStringLiteral("Štúdio Ďurčo s.r.o.");
    o.editorName = QStringLiteral("Ján Ďurčo");
    o.groupColors = {{QStringLiteral("Kaviareň"), QStringLiteral("#FF0000")}};
    int pages = 0;
    const QString path = render(o, QStringLiteral("time-report-jobs.pdf"), &pages);

    EXPECT_TRUE(fontsNotEmbedded(path).isEmpty()) << fontsNotEmbedded(path).join(u',').toStdString();
    EXPECT_EQ(pdfPageCount(path), 4); // the summary and three projects with time
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(pdfPageSize(path), QStringLiteral("595 x 842 pts (A4)"));

    const QString summary = flatText(path, 1);
    EXPECT_TRUE(summary.contains(QStringLiteral("Time Report")));
    EXPECT_TRUE(summary.contains(QStringLiteral("1. 3. 2025 – 31. 3. 2025"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Štúdio Ďurčo s.r.o.")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Ján Ďurčo")));
    // Job bands in order, with their hours and fees; the quiet job's band shows 0.0 h.
    EXPECT_LT(summary.indexOf(QStringLiteral("Archív 0.0 h")), summary.indexOf(QStringLiteral("Kaviareň 3.0 h €112.50")));
    // The band of projects without a job comes after Kaviareň's.
    EXPECT_LT(summary.indexOf(QStringLiteral("Kaviareň")), summary.indexOf(QStringLiteral("Ostatné 0.3 h €6")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Reklamný spot 2.5 h €45/h €112.50")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Menu \"Jar\", verzia 2 0.5 h – –")));
    EXPECT_TRUE(summary.contains(QStringLiteral("=HYPERLINK(\"x\") 0.3 h €20/h €6")));
    EXPECT_FALSE(summary.contains(QStringLiteral("Bez času v marci")));
    // 9000 + 1800 + 1080 = 11880 s = 3.3 h, and the fees add to €112.50 + €6.
    EXPECT_TRUE(summary.contains(QStringLiteral("Spolu 3.3 h €118.50")));
    EXPECT_TRUE(summary.contains(QStringLiteral("FENNRO Tolm · 2. 4. 2025")));

    const QString first = flatText(path, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("Reklamný spot")));
    EXPECT_TRUE(first.contains(QStringLiteral("2.5 hodín celkom · €112.50")));
    // Session rows give the date, the start, the end and the duration in hours and minutes.
    EXPECT_TRUE(first.contains(QStringLiteral("3. 3. 2025 9:00 10:30 1h 30m")));
    EXPECT_TRUE(first.contains(QStringLiteral("4. 3. 2025 9:00 10:00 1h 0m")));
    // Page 3 is the second project's page, with its 1800 s.
    EXPECT_TRUE(flatText(path, 3).contains(QStringLiteral("0.5 hodín celkom")));
}

TEST_F(TimeReportPdfTest, ALongSessionListContinuesOnFurtherPagesAndListsEverySession)
{
    const ProjectPtr film = makeProject(QStringLiteral("Dokumentárny film"), std::nullopt, 30);
    // Sessions start 2 hours apart from 1 March 06:00, so the 300th starts on 26 March at 04:00,
    // still inside the period. Each one lasts 1800 + i seconds.
    for (int i = 0; i < 300; ++i) {
        const SessionPtr s = addSession(film, at(2025, 3, 1, 6).addSecs(qint64(i) * 7200), 1800 + i);
        // Notes are numbered 001 to 300, so each row can be found on its own in the text.
        s->setNotes(QStringLiteral("Záber %1").arg(i + 1, 3, 10, QLatin1Char('0')));
    }
    const ProjectPtr next = makeProject(QStringLiteral("Ďalší projekt"));
    addSession(next, at(2025, 3, 2, 9), 600);

    int pages = 0;
    const QString path = render(options({film, next}, 0), QStringLiteral("time-report-long.pdf"), &pages);
    EXPECT_TRUE(fontsNotEmbedded(path).isEmpty());
    // 300 rows at 16 points: the summary, at least six pages of the film, one of the next project.
    EXPECT_GE(pages, 8);
    const QString text = flatText(path);
    for (int i = 1; i <= 300; ++i)
        ASSERT_TRUE(text.contains(QStringLiteral("Záber %1").arg(i, 3, 10, QLatin1Char('0')))) << i;
    // Every continuation page repeats the column titles under the project's name.
    EXPECT_EQ(text.count(QStringLiteral("Dátum Začiatok Koniec Aktívny čas Poznámka")), pages - 1);
    // The next project starts on a page of its own, the last one.
    EXPECT_TRUE(flatText(path, pages).contains(QStringLiteral("Ďalší projekt")));
    // None of the film's rows spill onto the next project's page.
    EXPECT_FALSE(flatText(path, pages).contains(QStringLiteral("Záber")));
    // The totals cover every session: 300 × 1800 s plus 0 + 1 + … + 299 s make 162.46 hours; the
    // next project adds 0.17 hours.
    EXPECT_TRUE(flatText(path, 1).contains(QStringLiteral("Dokumentárny film 162.5 h €30/h €4873.75")));
    // The next project's 600 s raise the hours to 585450 s = 162.625 → 162.6, and with no rate it
    // adds no fee.
    EXPECT_TRUE(flatText(path, 1).contains(QStringLiteral("Spolu 162.6 h €4873.75")));
    EXPECT_TRUE(flatText(path, 2).contains(QStringLiteral("162.5 hodín celkom · €4873.75")));
}

TEST_F(TimeReportPdfTest, DayAndWeekTablesContinueAndTotalEveryRow)
{
    const ProjectPtr project = makeProject(QStringLiteral("Seriál"), std::nullopt, 40);
    // Sixty daily sessions of 61 minutes at 10:00 run from 1 December to 29 January.
    for (int day = 0; day < 60; ++day)
        addSession(project, at(2024, 12, 1, 10).addDays(day), 3660);
    const ReportPeriod winter{at(2024, 12, 1), at(2025, 1, 31, 23, 59, 59)};

    const QString daily = render(options({project}, 1, winter), QStringLiteral("time-report-daily.pdf"));
    const QString dayText = flatText(daily);
    // 3660 s shows as 1:01 and 1.02 h, and 61 / 60 × 40 = 40.666 → €40.67.
    EXPECT_TRUE(dayText.contains(QStringLiteral("1. 12. 2024 1:01 1.02 €40.67")));
    EXPECT_TRUE(dayText.contains(QStringLiteral("29. 1. 2025 1:01 1.02 €40.67")));
    // Rows run in time order. Text order would put "10. 12." before "2. 12.".
    EXPECT_LT(dayText.indexOf(QStringLiteral("2. 12. 2024")), dayText.indexOf(QStringLiteral("10. 12. 2024")));
    // Each row keeps its own fee, €40.67; the project's fee is that of its 61 hours, €2440, the same to the
    // cent on the summary, under the name and in the totals row (not 60 × €40.67 = €2440.20).
    EXPECT_EQ(dayText.count(QStringLiteral(" 1:01 1.02 €40.67")), 60);
    EXPECT_TRUE(flatText(daily, 1).contains(QStringLiteral("Seriál 61.0 h €40/h €2440\n")));
    EXPECT_TRUE(flatText(daily, 1).contains(QStringLiteral("Spolu 61.0 h €2440\n")));
    EXPECT_TRUE(dayText.contains(QStringLiteral("61.0 hodín celkom · €2440\n")));
    // The table's totals row shows 61:00, 61.00 and the fee with its cents.
    EXPECT_TRUE(dayText.contains(QStringLiteral("Spolu 61:00 61.00 €2440.00")));
    EXPECT_FALSE(dayText.contains(QStringLiteral("2440.20")));
    // Sixty rows need at least two table pages after the summary.
    EXPECT_GE(pdfPageCount(daily), 3);

    const QString weekly = render(options({project}, 2, winter), QStringLiteral("time-report-weekly.pdf"));
    const QString weekText = flatText(weekly);
    // Week 52 of 2024 comes before week 1 of 2025.
    EXPECT_LT(weekText.indexOf(QStringLiteral("2024 T52")), weekText.indexOf(QStringLiteral("2025 T01")));
    // 7 days × 61 minutes = 427 minutes = 7:07 = 7.1167 → 7.12 h, and × 40 = €284.67.
    EXPECT_TRUE(weekText.contains(QStringLiteral("2025 T01 7:07 7.12 €284.67")));
    // The rows (one day of week 48, eight full weeks at €284.67, three days of week 5 at €122) would add
    // up to €2440.03; the total is the fee of the 61 hours.
    EXPECT_TRUE(weekText.contains(QStringLiteral("61.0 hodín celkom · €2440\n")));
    EXPECT_TRUE(weekText.contains(QStringLiteral("Spolu 61:00 61.00 €2440.00")));
}

TEST_F(TimeReportPdfTest, RatesAndFeesKeepTheirCentsAndTheTotalsAddUpTheRows)
{
    const ProjectPtr logo = makeProject(QStringLiteral("Logo"), QStringLiteral("Kaviareň"), 38.5);
    addSession(logo, at(2025, 3, 3, 9), 15120); // 4.2 h: 161.70
    const ProjectPtr web = makeProject(QStringLiteral("Web"), QStringLiteral("Kaviareň"), 120.4);
    addSession(web, at(2025, 3, 4, 9), 18000); // 5 h: 602
    // 3250 s at 1.50 make 1.354… each: 1.35 a row, 2.70 for both, though 2.708… rounds to 2.71.
    const ProjectPtr card = makeProject(QStringLiteral("Vizitka"), std::nullopt, 1.5);
    addSession(card, at(2025, 3, 5, 9), 3250);
    const ProjectPtr flyer = makeProject(QStringLiteral("Leták"), std::nullopt, 1.5);
    addSession(flyer, at(2025, 3, 6, 9), 3250);

    TimeReportOptions o = options({logo, web, card, flyer}, 0);
    o.currency = QStringLiteral("CZK");
    o.currencySymbol = QStringLiteral("Kč");
    o.symbolPosition = CurrencySymbolPosition::after;
    const QString path = render(o, QStringLiteral("time-report-cents.pdf"));
    const QString summary = flatText(path, 1);
    // The rate keeps its cents (38.50), and 4.2 × 38.5 = 161.70.
    EXPECT_TRUE(summary.contains(QStringLiteral("Logo 4.2 h 38.50 Kč/h 161.70 Kč"))) << summary.toStdString();
    // The whole fee 602 is shown without decimals, while the rate keeps 120.40.
    EXPECT_TRUE(summary.contains(QStringLiteral("Web 5.0 h 120.40 Kč/h 602 Kč")));
    // The band's fee adds its rows as shown: 161.70 + 602 = 763.70.
    EXPECT_TRUE(summary.contains(QStringLiteral("Kaviareň 9.2 h 763.70 Kč")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Vizitka 0.9 h 1.50 Kč/h 1.35 Kč")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Ostatné 1.8 h 2.70 Kč")));
    // 763.70 + 2.70 = 766.40. The hours are 15120 + 18000 + 2 × 3250 = 39620 s = 11.005 → 11.0.
    EXPECT_TRUE(summary.contains(QStringLiteral("Spolu 11.0 h 766.40 Kč")));
    EXPECT_TRUE(flatText(path, 2).contains(QStringLiteral("4.2 hodín celkom · 161.70 Kč")));
}

TEST_F(TimeReportPdfTest, SummaryAloneEmptyReportsAndPaymentBadges)
{
    const ProjectPtr project = makeProject(QStringLiteral("Jediný"), std::nullopt, 10);
    addSession(project, at(2025, 3, 3, 9), 3600);
    int pages = 0;
    // Layout 3 renders the summary alone, so the report has one page.
    TimeReportOptions totals = options({project}, 3);
    // Filter 1 puts the unpaid badge on the summary, and filter 2 below the paid one.
    totals.paymentFilter = 1;
    const QString summaryOnly = render(totals, QStringLiteral("time-report-summary.pdf"), &pages);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(flatText(summaryOnly).contains(QStringLiteral("NEUHRADENÉ PROJEKTY")));
    // Without jobs the flat table starts its names further left.
    EXPECT_TRUE(flatText(summaryOnly).contains(QStringLiteral("Jediný 1.0 h €10/h €10")));

    TimeReportOptions paid = options({project}, 3);
    paid.paymentFilter = 2;
    EXPECT_TRUE(
        flatText(render(paid, QStringLiteral("time-report-paid.pdf"))).contains(QStringLiteral("UHRADENÉ PROJEKTY")));

    // With no projects, the report still has one page with the column titles and a zero total.
    // There is no currency symbol anywhere and no badge, and the check for UHRADENÉ also covers
    // NEUHRADENÉ.
    const QString empty = render(options({}, 0), QStringLiteral("time-report-empty.pdf"), &pages);
    EXPECT_EQ(pages, 1);
    const QString text = flatText(empty);
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt Hodiny Sadzba Honorár")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spolu 0.0 h")));
    EXPECT_FALSE(text.contains(u'€'));
    EXPECT_FALSE(text.contains(QStringLiteral("UHRADENÉ")));
}

TEST_F(TimeReportPdfTest, NamesAreCutByCharactersAsPeopleSeeThem)
{
    // 34 characters; the 26th is an e with a combining acute accent (two code points).
    const QString name = QStringLiteral("Projekt s dlhým menom, kte\u0301ho koniec");
    const ProjectPtr project = makeProject(name, QStringLiteral("Job"));
    addSession(project, at(2025, 3, 3, 9), 3600);
    // NFC turns the decomposed e and accent into one code point, so the text can match the
    // precomposed é in the literal.
    const QString text = flatText(render(options({project}, 3), QStringLiteral("time-report-cut.pdf")))
                             .normalized(QString::NormalizationForm_C);
    // The name is cut after 26 visible characters, and the accented e is kept whole.
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt s dlhým menom, kté 1.0 h"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("koniec")));
}

TEST_F(TimeReportPdfTest, LogoSitsInTheTopRightCorner)
{
    // A 4:1 image in solid red, so it can be told apart from the page by colour.
    QImage logo(400, 100, QImage::Format_RGB32);
    logo.fill(QColor(0xD0, 0x10, 0x10));
    TimeReportOptions o = options({}, 3);
    o.logoData = pngBytes(logo);
    const QString path = render(o, QStringLiteral("time-report-logo.pdf"));

    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // At 72 dpi one pixel is one point, so the PNG is 595 × 842. -singlefile writes prefix.png.
    ASSERT_EQ(
        runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), path, prefix}),
        0);
    const QImage page(prefix + QStringLiteral(".png"));
    ASSERT_EQ(page.size(), QSize(595, 842));
    // 120 × 30 points with its top-right corner at (555, 802), that is 40 points from the top.
    const auto isRed = [&page](int x, int y) {
        return page.pixelColor(x, y).red() > 180 && page.pixelColor(x, y).green() < 80;
    };
    // Image y grows downward, so the logo covers x 435 to 555 and y 40 to 70. The first two probes
    // sit just inside opposite corners, and the next three fall just left of, right of and below
    // it.
    EXPECT_TRUE(isRed(437, 42));
    EXPECT_TRUE(isRed(553, 68));
    EXPECT_FALSE(isRed(432, 55));
    EXPECT_FALSE(isRed(558, 55));
    EXPECT_FALSE(isRed(495, 73));

    // Bytes that are not an image draw no logo and change nothing else.
    o.logoData = QByteArray("not an image");
    EXPECT_FALSE(generateTimeReportPdf(o).bytes.isEmpty());
}
