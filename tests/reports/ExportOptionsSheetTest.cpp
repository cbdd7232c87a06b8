/*
 * Drives the export options dialog through its widgets, using a fixed clock and three projects.
 * The save dialog and the file writer are lambdas that record what they are asked and answer from
 * fixture fields. The tests cover how the payment filter narrows the offered projects and the
 * buttons, the proposed names and CSV contents, cancelling, failed writes, the replaceable opener
 * and the sheet's height with and without its notes.
 */
#include "reports/ExportOptionsSheet.h"
#include "ReportFixtures.h"
#include "model/ScopedSharedAppSettings.h"
#include "platform/fake/FakeClock.h"
#include "reports/TimeExportCsv.h"
#include "ui/SegmentedControlWidget.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

class ExportSheetTest : public ::testing::Test {
protected:
    // The clock stands at 16:00 on 2025-03-05, the date in every proposed name. The unpaid project
    // logs an hour, the paid one half an hour and the ungrouped one ten minutes, each inside the
    // requested period.
    ExportSheetTest() : m_clock(at(2025, 3, 5, 16)), m_settings(m_clock)
    {
        m_unpaid = makeProject(QStringLiteral("Neuhradený klip"), QStringLiteral("Kaviareň"), 40);
        addSession(m_unpaid, at(2025, 3, 3, 9), 3600);
        m_paid = makeProject(QStringLiteral("Uhradené logo"), QStringLiteral("Kaviareň"), 50);
        m_paid->setIsPaid(true);
        addSession(m_paid, at(2025, 3, 4, 9), 1800);
        m_other = makeProject(QStringLiteral("Iný"), std::nullopt);
        addSession(m_other, at(2025, 3, 4, 11), 600);
    }

    // A sheet whose save dialog answers with `m_answer` and whose writes go to the real writer
    // unless `m_writeError` is set.
    std::unique_ptr<ExportOptionsSheet> sheet(QList<ProjectPtr> projects = {})
    {
        // An empty list stands for all three fixture projects.
        if (projects.isEmpty())
            projects = {m_unpaid, m_paid, m_other};
        ExportSheetServices services;
        // Records the proposed name and format and answers with m_answer; an empty answer stands
        // for a dismissed dialog.
        services.chooseFile = [this](QWidget *, const QString &name, ExportFormat format) {
            m_proposed.append(name);
            m_formats.append(format);
            return m_answer;
        };
        // Every path is recorded even when the write fails. An empty m_writeError passes the bytes
        // to the desktop writer, so files really land in m_dir, while a non-empty one is returned
        // as the failure message.
        services.writeFile = [this](const QString &path, const QByteArray &bytes) {
            m_written.append(path);
            return m_writeError.isEmpty() ? ExportSheetServices::desktop().writeFile(path, bytes) : m_writeError;
        };
        // The period runs from midnight on 1 March to the clock's present moment; the after-export
        // action only counts its runs.
        ExportRequest request{projects, {at(2025, 3, 1), at(2025, 3, 5, 16)}, [this] { ++m_afterExports; }};
        return std::make_unique<ExportOptionsSheet>(request, m_settings.settings(), m_clock, services);
    }

    // Presses a button and waits until the export has finished.
    static void press(ExportOptionsSheet &s, QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        // The export finishes after the click, so this polls isExporting with the 20000 limit
        // passed to waitUntil, and a timeout fails the test.
        ASSERT_TRUE(waitUntil([&s] { return !s.isExporting(); }, 20000));
    }

    FakeClock m_clock;
    ScopedSharedAppSettings m_settings;
    ProjectPtr m_unpaid, m_paid, m_other;
    QTemporaryDir m_dir;
    QString m_answer;
    QString m_writeError;
    QStringList m_proposed;
    QList<ExportFormat> m_formats;
    QStringList m_written;
    int m_afterExports = 0;
};

} // namespace

TEST_F(ExportSheetTest, PaymentFilterNarrowsTheProjectsAndTheButtonsFollow)
{
    auto s = sheet({m_paid});
    s->show();
    EXPECT_EQ(s->countLabel()->text(), QStringLiteral("1 z 1 projektu"));
    EXPECT_TRUE(s->pdfButton()->isEnabled());
    EXPECT_FALSE(s->noProjectsNote()->isVisible());

    // With only the paid project offered, the unpaid filter leaves nothing, so both export buttons
    // disable and the note appears.
    QTest::mouseClick(s->paymentPicker()->segment(1), Qt::LeftButton); // unpaid only
    EXPECT_EQ(s->countLabel()->text(), QStringLiteral("0 z 1 projektu"));
    EXPECT_FALSE(s->pdfButton()->isEnabled());
    EXPECT_FALSE(s->csvButton()->isEnabled());
    EXPECT_TRUE(s->noProjectsNote()->isVisible());

    QTest::mouseClick(s->paymentPicker()->segment(0), Qt::LeftButton);
    EXPECT_TRUE(s->pdfButton()->isEnabled());
    EXPECT_TRUE(s->csvButton()->isEnabled());
    EXPECT_FALSE(s->noProjectsNote()->isVisible());
}

TEST_F(ExportSheetTest, TheSummaryLayoutRenamesOnlyThePdfButton)
{
    auto s = sheet();
    const QString pdf = s->pdfButton()->text();
    const QString csv = s->csvButton()->text();
    // Index 3 is the summary layout; only the PDF label changes, and index 1 restores it.
    s->layoutPicker()->setCurrentIndex(3);
    EXPECT_NE(s->pdfButton()->text(), pdf);
    EXPECT_EQ(s->csvButton()->text(), csv);
    s->layoutPicker()->setCurrentIndex(1);
    EXPECT_EQ(s->pdfButton()->text(), pdf);
}

TEST_F(ExportSheetTest, CsvIsWrittenInFullThenTheSheetClosesAndRunsTheAfterExportAction)
{
    auto s = sheet();
    s->show();
    // The unpaid filter keeps the unpaid project and the ungrouped one, which was never marked
    // paid, and drops the paid one.
    QTest::mouseClick(s->paymentPicker()->segment(1), Qt::LeftButton);
    s->layoutPicker()->setCurrentIndex(3);
    m_answer = m_dir.filePath(QStringLiteral("marec")); // typed without an extension
    press(*s, s->csvButton());

    // The proposed name carries the export kind, the filter and the clock's date; the answer typed
    // without an extension gets .csv added before writing.
    EXPECT_EQ(m_proposed, QStringList({QStringLiteral("FENNROTolm_Export_unpaid_2025-03-05.csv")}));
    ASSERT_EQ(m_written, QStringList({m_dir.filePath(QStringLiteral("marec.csv"))}));
    QFile file(m_written.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 60 minutes at 40 per hour gives 40.00; 600 seconds is 0.17 h. The project without a rate
    // leaves rate and revenue empty, and the total adds 60 + 10 = 70 minutes but only the known
    // revenue.
    EXPECT_EQ(file.readAll(), QByteArray("Project,Total (min),Total (h),Rate (€/h),Revenue (€)\n"
                                         "\"Neuhradený klip\",60,1.00,40.00,40.00\n"
                                         "\"Iný\",10,0.17,,\n"
                                         "\"--- TOTAL ---\",70,1.17,,40.00\n"));
    EXPECT_EQ(s->result(), QDialog::Accepted);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(m_afterExports, 1);
}

TEST_F(ExportSheetTest, PdfReportIsProposedUnderTodaysDate)
{
    auto s = sheet();
    s->show();
    QTest::mouseClick(s->paymentPicker()->segment(2), Qt::LeftButton);
    m_answer = m_dir.filePath(QStringLiteral("report.pdf"));
    press(*s, s->pdfButton());
    // The paid filter appears in the proposed report name in the same way.
    EXPECT_EQ(m_proposed, QStringList({QStringLiteral("FENNROTolm_Report_paid_2025-03-05.pdf")}));
    ASSERT_EQ(m_written.size(), 1);
    QFile file(m_written.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    EXPECT_EQ(m_afterExports, 1);
}

TEST_F(ExportSheetTest, CancellingTheSaveDialogWritesNothingAndKeepsTheSheetOpen)
{
    auto s = sheet();
    s->show();
    // An empty answer from the save dialog counts as cancelled.
    m_answer.clear();
    press(*s, s->pdfButton());
    EXPECT_EQ(m_proposed.size(), 1);
    EXPECT_TRUE(m_written.isEmpty());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(m_afterExports, 0);
    EXPECT_TRUE(s->pdfButton()->isEnabled());
}

TEST_F(ExportSheetTest, AFailedWriteIsShownAndTheSheetStaysOpen)
{
    auto s = sheet();
    s->show();
    m_answer = m_dir.filePath(QStringLiteral("x.csv"));
    // The fake writer's message is shown unchanged in the status label.
    m_writeError = QStringLiteral("Disk je plný.");
    press(*s, s->csvButton());
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->statusLabel()->isVisible());
    EXPECT_EQ(s->statusLabel()->text(), m_writeError);
    EXPECT_EQ(m_afterExports, 0);

    // A folder that does not exist: the real writer's message.
    m_writeError.clear();
    // The subfolder does not exist, so the desktop writer fails, its message names the path and no
    // file is left behind.
    m_answer = m_dir.filePath(QStringLiteral("missing/x.csv"));
    press(*s, s->csvButton());
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->statusLabel()->text().contains(QStringLiteral("missing/x.csv")))
        << s->statusLabel()->text().toStdString();
    EXPECT_FALSE(QFile::exists(m_answer));
    EXPECT_EQ(m_afterExports, 0);
}

TEST_F(ExportSheetTest, CancelClosesWithoutTheAfterExportAction)
{
    auto s = sheet();
    s->show();
    QTest::mouseClick(s->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->result(), QDialog::Rejected);
    EXPECT_EQ(m_afterExports, 0);
}

TEST_F(ExportSheetTest, OpenersCanBeWatchedInTests)
{
    QList<ExportRequest> opened;
    // setExportSheetOpener returns the opener it replaces, which is put back at once so the
    // replacement does not outlive this test.
    const ExportSheetOpener previous =
        setExportSheetOpener([&opened](QWidget *, const ExportRequest &request) { opened.append(request); });
    openExportSheet(nullptr, {{m_other}, ReportPeriod::day(QDate(2025, 3, 4), reportCalendar()), {}});
    setExportSheetOpener(previous);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().projects, QList<ProjectPtr>({m_other}));
    EXPECT_EQ(opened.first().period.start, at(2025, 3, 4));
    // A day period spans midnight to the next midnight.
    EXPECT_EQ(opened.first().period.end, at(2025, 3, 5));
}

TEST_F(ExportSheetTest, LooksFinished)
{
    const struct {
        const char *file;
        QList<ProjectPtr> projects;
        int filter;
        const char *count; // the noun follows the offered count
    } shots[] = {{"export-sheet.png", {m_unpaid, m_paid, m_other}, 0, "3 z 3 projektov"},
                 {"export-sheet-no-projects.png", {m_unpaid}, 2, "0 z 1 projektu"}};
    for (const auto &shot : shots) {
        auto s = sheet(shot.projects);
        s->paymentPicker()->setCurrentIndex(shot.filter);
        s->show();
        QApplication::processEvents();
        const QImage picture = s->grab().toImage();
        EXPECT_EQ(picture.width(), 360);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Exportovať report"));
        EXPECT_EQ(s->countLabel()->text(), QString::fromUtf8(shot.count));
        EXPECT_GE(picture.height(), s->sizeHint().height());
        picture.save(QDir(artifactsDir(QStringLiteral("reports"))).filePath(QLatin1String(shot.file)));
    }
}

TEST_F(ExportSheetTest, TheSheetFitsItsNotesAndLeavesNoGapWhenTheyGo)
{
    auto s = sheet({m_unpaid});
    s->show();
    QApplication::processEvents();
    const int plain = s->height();

    // Filter 2 keeps only paid projects and the one offered is unpaid, so the note appears and the
    // sheet grows; clearing the filter returns to the exact first height.
    s->paymentPicker()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_GT(s->height(), plain);
    s->paymentPicker()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(s->height(), plain);

    // A failure long enough to wrap is shown whole, above the cancel button, inside the sheet.
    m_answer = m_dir.filePath(QStringLiteral("report.csv"));
    m_writeError = QStringLiteral("Súbor /home/user/Dokumenty/Reporty/2025/marec/report.csv sa nepodarilo zapísať: "
                                  "na disku nie je miesto");
    press(*s, s->csvButton());
    QApplication::processEvents();
    const QRect status = s->statusLabel()->geometry();
    // Two line spacings show the long message wrapped rather than cut to one line.
    EXPECT_GE(status.height(), 2 * s->statusLabel()->fontMetrics().lineSpacing());
    EXPECT_LE(status.bottom(), s->cancelButton()->geometry().top());
    EXPECT_LE(s->cancelButton()->geometry().bottom(), s->height());
    s->grab().toImage().save(QDir(artifactsDir(QStringLiteral("reports"))).filePath("export-sheet-failure.png"));
}
