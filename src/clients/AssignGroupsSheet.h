#pragma once

#include "model/Client.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QLabel;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tolm {

class ModelContext;

// The sheet in which the user picks the jobs that belong to a client: every known job name with a
// mark; a click assigns or unassigns that job by name and saves at once. "Hotovo" only closes it.
// A job belongs to one client at most: a row names the client that has its job, and assigning such a
// job asks first whether to move it here.
class AssignGroupsSheet : public QDialog {
    Q_OBJECT
public:
    AssignGroupsSheet(ModelContext &context, ClientPtr client, QStringList allGroupNames, QWidget *parent = nullptr);

    // Opens the sheet window-modal over the caller's window; it deletes itself when it closes.
    static AssignGroupsSheet *present(QWidget *parent, ModelContext &context, ClientPtr client,
                                      QStringList allGroupNames);

    const ClientPtr &client() const { return m_client; }
    // The known job names changed (a project got a job, a job was renamed).
    void setGroupNames(const QStringList &allGroupNames);

    // A click on a job's row: assigns it when it was not assigned, else removes it; saves the store.
    // A job of another client is not assigned at once: the move question opens instead.
    void toggleGroup(const QString &groupName, bool wasAssigned);
    // The open question whether to move another client's job here ("Presunúť" / "Zrušiť").
    QMessageBox *moveQuestion() const { return m_moveQuestion; }

    // One clickable row per known job, in the order of the names; "assigned", "groupName" and
    // "otherClient" (the name of the client that has the job, empty when none) are properties of each.
    QList<QAbstractButton *> rows() const { return m_rows; }
    QLabel *subtitleLabel() const { return m_subtitle; }
    // Shown instead of the rows when no job is known.
    QLabel *emptyLabel() const { return m_empty; }
    QPushButton *doneButton() const { return m_done; }

private:
    void refresh();
    QList<ClientPtr> storedClients();
    void askMove(const QString &groupName, const QList<ClientPtr> &owners);

    ModelContext &m_context;
    ClientPtr m_client;
    QStringList m_groupNames;
    QLabel *m_subtitle = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rowsLayout = nullptr;
    QList<QAbstractButton *> m_rows;
    QLabel *m_empty = nullptr;
    QPushButton *m_done = nullptr;
    QPointer<QMessageBox> m_moveQuestion;
};

} // namespace tolm
