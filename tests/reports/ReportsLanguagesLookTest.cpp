// The Reporty tab in German (long words), Japanese (CJK line heights) and Slovak: each mode over a
// year of work (time, finance, jobs, programs) and the export sheet it opens, with every project
// and with a payment filter that leaves none. Pictures in <build>/test-artifacts/languages/, and no
// text that does not fit where it is shown. The selection list's rows are painted: the pictures
// show whether they fit.
#include "ReportsScreenFixture.h"

#include "reports/ExportOptionsSheet.h"
#include "reports/ReportSummaryBar.h"
#include "shell/MainWindow.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"

#include <QTabWidget>

using namespace tolm;
using namespace tolm::test;

namespace {

class ReportsLanguagesLook : public ReportsScreenFixture, public testing::WithParamInterface<const char *> {
protected:
    QString pictureName(const QString &state) const
    {
        return QStringLiteral("reports-") + state + u'-' + QLatin1String(GetParam());
    }

    ScopedTimeZone timeZone{"Europe/Bratislava"}; // the user's own, as the report calendar's
};

} // namespace

TEST_P(ReportsLanguagesLook, EveryModeAndTheExportSheet)
{
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    m_clock.set(at(2025, 11, 20, 17));
    fillYear(*m_store, m_clock);
    // One project without time in the year, for the section of inactive projects.
    project(QStringLiteral("Archív 2024"), std::nullopt, 30, QStringLiteral("FCP"), at(2024, 3, 1));
    m_store->save();

    MainWindow::setScreenFactory(MainTab::Reports, [this](QWidget *parent) -> QWidget * {
        return new ReportsView({m_store.get(), &m_settings.settings(), &m_clock}, reportCalendar(), parent);
    });
    {
        MainWindow window(m_settings.settings());
        auto *screen = qobject_cast<ReportsView *>(showTabAtMinimumSize(window, MainTab::Reports));
        ASSERT_TRUE(screen);
        choose(screen->rangePicker(), 2); // the year
        const char *modes[] = {"time", "finance", "jobs", "programs"};
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE(modes[mode]);
            choose(screen->modePicker(), mode);
            QTest::qWait(50);
            EXPECT_EQ(keepLanguagePicture(&window, pictureName(QLatin1String(modes[mode]))), QStringList());
        }

        std::optional<ExportRequest> request;
        const ExportSheetOpener previous =
            setExportSheetOpener([&request](QWidget *, const ExportRequest &asked) { request = asked; });
        choose(screen->modePicker(), 0);
        QTest::mouseClick(screen->summaryBar()->exportButton(), Qt::LeftButton);
        setExportSheetOpener(previous);
        ASSERT_TRUE(request);
        ExportOptionsSheet sheet(*request, m_settings.settings(), m_clock, ExportSheetServices::desktop());
        sheet.show();
        EXPECT_EQ(keepLanguagePicture(&sheet, QStringLiteral("export-sheet-") + QLatin1String(GetParam())),
                  QStringList());
        sheet.paymentPicker()->setCurrentIndex(2); // paid: none of the year's projects is
        EXPECT_EQ(keepLanguagePicture(&sheet, QStringLiteral("export-sheet-none-") + QLatin1String(GetParam())),
                  QStringList());
    }
    MainWindow::setScreenFactory(MainTab::Reports, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportsLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
