#pragma once

#include "projects/ProjectDetailWidget.h"
#include "sessions/ManualTimeEntrySheet.h"
#include "sessions/SessionEditing.h"

#include <QPointer>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace tolm {

class BudgetRingCard;
class FileReveal;
class GroupTimeCard;

class RateCard;
class SessionDetailRow;
class StatCard;

// The project detail of the Projects tab: time and fees, the group and project budgets and the rate,
// the first-detected name, the source document, notes, the URL pattern and the sessions with manual
// time entry. Selecting another project closes every open editor and sheet, so nothing typed for one
// project is stored into another.
class ProjectDetailView : public ProjectDetailWidget {
    Q_OBJECT
public:
    // `endRunning` ends the tracked session before it is edited or deleted; `reveal` shows a file in
    // the file manager (both may be empty).
    ProjectDetailView(const ProjectDetailServices &services, EndRunningSession endRunning = {},
                      FileReveal *reveal = nullptr, QWidget *parent = nullptr);

    void setProject(const ProjectPtr &project) override;
    ProjectPtr project() const override { return m_project; }

    StatCard *timeCard() const { return m_time; }
    StatCard *feeCard() const { return m_fee; }
    StatCard *groupFeeCard() const { return m_groupFee; }
    GroupTimeCard *groupCard() const { return m_group; }
    BudgetRingCard *budgetCard() const { return m_budget; }
    RateCard *rateCard() const { return m_rate; }
    QPlainTextEdit *notesEdit() const { return m_notesEdit; }
    QLineEdit *urlEdit() const { return m_urlEdit; }
    QList<SessionDetailRow *> sessionRows() const;
    QLabel *sessionsHeader() const { return m_sessionsHeader; }
    QPushButton *addManualButton() const { return m_addManual; }
    ManualTimeEntrySheet *manualSheet() const { return m_manualSheet; }
    bool notesEditorOpen() const;
    bool urlEditorOpen() const;

    void openNotesEditor(const QString &text);
    void saveNotes();
    void openUrlEditor();
    void saveUrlPattern();
    void removeUrlPattern();
    void openManualEntry();
    void revealSourceFile();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    // The fees and the rate card, in the currency and symbol position of the settings.
    void showMoney();
    void rebuildSessions();
    void closeEditors();

    ModelContext &m_context;
    AppSettings &m_settings;
    EndRunningSession m_endRunning;
    FileReveal *m_reveal;
    ProjectPtr m_project;
    QLabel *m_title;
    StatCard *m_time;
    StatCard *m_fee;
    StatCard *m_groupFee;
    GroupTimeCard *m_group;
    BudgetRingCard *m_budget;
    RateCard *m_rate;
    QWidget *m_firstName;
    QLabel *m_firstNameText;
    QWidget *m_source;
    QPushButton *m_sourceButton;
    QPushButton *m_notesHeaderButton;
    QStackedWidget *m_notesBody;
    QPlainTextEdit *m_notesEdit;
    QLabel *m_notesText;
    QPushButton *m_notesEmpty;
    QPushButton *m_urlHeaderButton;
    QStackedWidget *m_urlBody;
    QLineEdit *m_urlEdit;
    QPushButton *m_urlRemove;
    QLabel *m_urlText;
    QLabel *m_urlNone;
    QLabel *m_sessionsHeader;
    QPushButton *m_addManual;
    QWidget *m_sessionList;
    QVBoxLayout *m_sessionLayout;
    QPointer<ManualTimeEntrySheet> m_manualSheet;
    bool m_refreshQueued = false;
};

} // namespace tolm
