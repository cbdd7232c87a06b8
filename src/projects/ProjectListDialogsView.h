#pragma once

#include "platform/Clock.h"
#include "projects/ProjectListSheets.h"

#include <QDialog>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QWidget;

namespace tolm {

class AppSettings;
class MessageDialog;
class ProjectListController;

// Shows the project list's sheets and confirmations over the screen (window-modal, one at a time) as
// ProjectListSheets asks for them, and reports every way of closing them back to it.
class ProjectListDialogsView : public QObject {
    Q_OBJECT
public:
    ProjectListDialogsView(ProjectListController &list, AppSettings &settings, const Clock &clock, QWidget *screen);

    ProjectListSheets &sheets() { return m_sheets; }
    // The sheet or confirmation that is up (nullptr when none).
    QDialog *currentDialog() const { return m_current; }

signals:
    // A sheet or confirmation came up.
    void dialogShown(QDialog *dialog);

private:
    void present(ProjectListSheets::Kind kind);
    MessageDialog *confirmation(const QString &title, const QString &message);
    void show(QDialog *dialog, std::function<void()> closed);
    // Shows a confirmation: the clicked button's action (if it has one), then `closed`.
    void answer(MessageDialog *box, const QHash<QAbstractButton *, std::function<void()>> &actions,
                std::function<void()> closed);

    ProjectListController &m_list;
    AppSettings &m_settings;
    const Clock &m_clock;
    QWidget *m_screen;
    ProjectListSheets m_sheets;
    QPointer<QDialog> m_current;
};

} // namespace tolm
