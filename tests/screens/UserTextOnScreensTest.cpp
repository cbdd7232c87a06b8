// Names and notes come from the user, the store and other applications. Every screen shows them as
// they were typed: tags stay text, a link is no link, "&" marks no shortcut.
#include "ScreensFixture.h"
#include "clients/ClientsView.h"
#include "model/AppSettings.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "projects/BulkEditBar.h"
#include "projects/ProjectListController.h"
#include "projects/ProjectListDialogsView.h"
#include "projects/ProjectListToolBar.h"
#include "projects/ProjectListView.h"
#include "projects/ProjectTreeModel.h"
#include "projects/ProjectTreeView.h"
#include "reports/ReportCalendar.h"
#include "sessions/CalendarView.h"
#include "sessions/DayDetailView.h"
#include "sessions/ProjectDetailView.h"
#include "shell/TodaySessionsModel.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QAbstractButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

namespace tolm::test {
namespace {

// Three kinds of user text: markup tags, a link, and an ampersand that could become a shortcut
// mark.
const QString kTagged = QStringLiteral("Klient chce <b>rýchlo</b>");
const QString kLink = QStringLiteral("<a href=\"https://example.org/\">klik</a>");
const QString kAmpersand = QStringLiteral("R&D");

// What a label puts on the screen: its text, or what remains of it once read as markup.
QString shown(const QLabel *label)
{
    // A label renders markup when its format is rich text, or automatic text that Qt takes for
    // rich text. The markup is rendered through QTextDocument, so a label reading kTagged as
    // markup shows "Klient chce rýchlo", which no longer contains kTagged.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Every text the labels under `root` show, one text a label.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts;
    // findChildren searches recursively, so labels in nested widgets count too.
    for (const QLabel *label : root->findChildren<QLabel *>())
        texts << shown(label);
    return texts;
}

bool anyShows(const QStringList &texts, const QString &name)
{
    // Substring match, since labels may frame the name with more text.
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(name); });
}

// A tooltip as it is shown: Qt reads markup-like text as rich text.
QString toolTipShown(const QString &text)
{
    // Plain-looking text is returned as is; otherwise it is rendered as markup, the same way a
    // label is.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The box's message and explanation as shown; no link in them can be followed.
QString messageShown(const QMessageBox *box)
{
    QString text;
    // Qt's own object names for the message box's main and informative labels.
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (const auto *label = box->findChild<QLabel *>(QLatin1String(name))) {
            text += shown(label) + u'\n';
            // A link can only be followed from a label that is not plain text and opens external
            // links.
            EXPECT_FALSE(label->textFormat() != Qt::PlainText && label->openExternalLinks()) << name;
        }
    }
    return text;
}

using UserTextOnScreens = ScreensFixture;

TEST_F(UserTextOnScreens, TheProjectDetailShowsNotesNamesAndPatternsAsTyped)
{
    // The project's name holds an ampersand and its job is the link.
    const ProjectPtr project = addProject(kAmpersand, kLink);
    project->setAutoDetectedName(kLink);
    project->setNotes(kTagged);
    project->setUrlPattern(QStringLiteral("<i>klient.sk</i>"));
    // The file path carries both an ampersand and a tag.
    project->setOriginalFilePath(QStringLiteral("/home/eva/Filmy/R&D <b>klip.fcpbundle"));
    addSession(project, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC), 3600)->setNotes(kTagged);
    context->save();

    ProjectDetailView view({context.get(), &settings});
    view.resize(760, 900);
    view.setProject(project);
    view.show();
    settle();
    const QStringList texts = shownTexts(&view);
    // Each text must appear verbatim in some label; a rendered tag or link would lose its markup
    // and fail.
    for (const QString &name : {kTagged, kLink, QStringLiteral("<i>klient.sk</i>"), kAmpersand})
        EXPECT_TRUE(anyShows(texts, name)) << name.toStdString() << " is not shown as typed: "
                                           << texts.join(u'|').toStdString();
    // The file's name is a button: its "&" is no shortcut mark; its tooltip shows the path as it is.
    const QString file = QStringLiteral("R&D <b>klip.fcpbundle");
    bool buttonFound = false;
    QStringList buttons;
    for (const QAbstractButton *button : view.findChildren<QAbstractButton *>()) {
        buttons << button->text();
        // A single "&" in the button text would hide it and mark the next letter. Only "&&" makes
        // mnemonicShown return the file name unchanged.
        if (mnemonicShown(button->text()) == file) {
            buttonFound = true;
            // The tooltip must show the full path with its tag intact.
            EXPECT_EQ(toolTipShown(button->toolTip()), QStringLiteral("/home/eva/Filmy/") + file);
        }
    }
    EXPECT_TRUE(buttonFound) << buttons.join(u'|').toStdString();
}

TEST_F(UserTextOnScreens, ClientsListAndDetailShowNamesAsTyped)
{
    auto client = Client::create(kTagged, clock);
    client->setCompanyName(kLink);
    context->insert(client);
    context->save();
    ClientsView view(*context, settings);
    view.resize(1100, 760);
    view.show();
    // Selecting the first row fills the client detail, so its labels are searched too.
    view.list()->setCurrentRow(0);
    settle();
    const QStringList texts = shownTexts(&view);
    for (const QString &name : {kTagged, kLink})
        EXPECT_TRUE(anyShows(texts, name)) << name.toStdString() << ": " << texts.join(u'|').toStdString();
    // A row's name carries the whole name as its tooltip, as typed.
    QStringList tips;
    for (const QLabel *label : view.findChildren<QLabel *>()) {
        // Only labels that carry a tooltip are collected, read as Qt would show them.
        if (!label->toolTip().isEmpty())
            tips << toolTipShown(label->toolTip());
    }
    EXPECT_TRUE(anyShows(tips, kLink)) << tips.join(u'|').toStdString();

    // Deleting asks with the name as it is.
    view.confirmDelete(client);
    ASSERT_TRUE(view.message());
    EXPECT_TRUE(messageShown(view.message()).contains(kLink)) << messageShown(view.message()).toStdString();
    // Rejected so the box does not outlive the test.
    view.message()->reject();
}

TEST_F(UserTextOnScreens, TheDayBreakdownShowsJobsAndProjectsAsTyped)
{
    const ProjectPtr project = addProject(kTagged, kLink);
    addSession(project, QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC), 3600);
    // A UTC calendar puts the 08:00 UTC session on 2 March, the day selected.
    CalendarView view(*context, clock, ReportCalendar(QTimeZone::utc(), WeekRules{}));
    view.resize(1100, 800);
    view.show();
    view.selectDay(QDate(2026, 3, 2));
    settle();
    const QStringList texts = shownTexts(view.dayDetail());
    EXPECT_TRUE(anyShows(texts, kTagged)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(anyShows(texts, kLink)) << texts.join(u'|').toStdString();
}

TEST_F(UserTextOnScreens, TodaysSessionNotesShowAsTypedInTheirTooltip)
{
    const ProjectPtr project = addProject(QStringLiteral("Klip"), std::nullopt);
    const SessionPtr session = addSession(project, QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC), 3600);
    session->setNotes(kTagged);
    context->save();
    TodaySessionsModel model;
    model.setSessions({session});
    // The notes reach the tooltip unchanged, so rendering them gives back the same text only if
    // they were escaped.
    EXPECT_EQ(toolTipShown(model.data(model.index(0), Qt::ToolTipRole).toString()), kTagged);
}

class ProjectListText : public ScreensFixture {
protected:
    // Built on first use, after the test has added its projects, so the list starts with them.
    ProjectListView &screen()
    {
        if (!m_view) {
            m_view = std::make_unique<ProjectListView>(ProjectListView::Services{context.get(), &settings, nullptr, &clock});
            m_view->resize(1100, 760);
            m_view->show();
            settle();
        }
        return *m_view;
    }
    // Destroys the view at the end of each test, before the next test builds a new one.
    void TearDown() override { m_view.reset(); }

private:
    std::unique_ptr<ProjectListView> m_view;
};

TEST_F(ProjectListText, ConfirmationsAndMenusShowJobNamesAsTyped)
{
    const ProjectPtr spot = addProject(kTagged, kLink);
    const ProjectPtr logo = addProject(QStringLiteral("Logo"), kAmpersand);
    addSession(spot, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC), 3600);

    // Deleting the job asks with its name as it is, and the name is no link.
    ProjectTreeView *groups = screen().groupList();
    std::unique_ptr<QMenu> menu(groups->contextMenuFor(groups->projectModel()->indexOfGroup(kLink)));
    ASSERT_TRUE(menu);
    QAction *remove = findMenuAction(*menu, QStringLiteral("Vymazať skupinu"));
    ASSERT_TRUE(remove);
    remove->trigger();
    settle();
    auto *box = qobject_cast<QMessageBox *>(screen().dialogs()->currentDialog());
    ASSERT_TRUE(box);
    // The question quotes the job name in straight quotes, and the link text must appear whole.
    EXPECT_TRUE(messageShown(box).contains(QStringLiteral("\"") + kLink + u'"')) << messageShown(box).toStdString();
    box->reject();
    settle();

    // Ignoring a project asks with its name as it is.
    QString asked;
    // Triggering the ignore action opens its question in a modal loop and does not return until it
    // closes. A timer reads and rejects the question from inside that loop.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = messageShown(question);
            question->reject();
        }
    });
    user.start(20);
    menu.reset(groups->contextMenuFor(groups->projectModel()->indexOf(spot)));
    ASSERT_TRUE(menu);
    QAction *ignore = findMenuAction(*menu, QStringLiteral("Ignorovať projekt"));
    ASSERT_TRUE(ignore);
    ignore->trigger();
    // trigger() has returned, so the question has already been answered.
    user.stop();
    settle();
    // Rejecting the question leaves the project as it was.
    EXPECT_FALSE(spot->isIgnored());
    // The ignore question quotes the project name in the low and high quotation marks.
    EXPECT_TRUE(asked.contains(QStringLiteral("„") + kTagged + QStringLiteral("“"))) << asked.toStdString();

    // The bulk bar's "Presunúť" menu lists the jobs by name, "&" included.
    QTest::mouseClick(screen().toolBar()->bulkButton(), Qt::LeftButton);
    screen().controller().toggleProjectSelection(spot);
    settle();
    BulkEditBar *bar = screen().bulkBar();
    // Emitting aboutToShow fills the move menu without showing it.
    emit bar->moveMenu()->aboutToShow();
    EXPECT_TRUE(findMenuAction(*bar->moveMenu(), kAmpersand)) << "no entry shows R&D";
    EXPECT_TRUE(findMenuAction(*bar->moveMenu(), kLink));
    // logo exists so that the job R&D is in the move menu.
    Q_UNUSED(logo);
}

} // namespace
} // namespace tolm::test
