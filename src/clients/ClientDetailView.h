#pragma once

#include "clients/ClientRules.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

namespace tolm {

class AppSettings;
class ModelContext;

// The selected client: contact lines, four cards of time and money, one card per assigned job with
// its projects, the billing data and "Vystaviť faktúru". Rebuilt by the list whenever the store or
// the settings change, so the figures are always those of the live records.
class ClientDetailView : public QWidget {
    Q_OBJECT
public:
    ClientDetailView(ModelContext &context, AppSettings &settings, ClientPtr client, QList<ProjectPtr> allProjects,
                     QWidget *parent = nullptr);

    const ClientPtr &client() const { return m_client; }

    // Asks before removing a job from the client; "Odstrániť" removes it and saves.
    void confirmRemoveGroup(const QString &groupName);

    QLabel *titleLabel() const { return m_title; }
    // The value of a summary card by its title ("Celkový čas", "Celkový honorár", "Uhradené", "Neuhradené").
    QString cardValue(const QString &title) const;
    QPushButton *editButton() const { return m_edit; }
    QPushButton *assignButton() const { return m_assign; }
    QPushButton *issueButton() const { return m_issue; }
    QMessageBox *message() const { return m_message; }

signals:
    // "Upraviť", "Priradiť zákazku" and "Vystaviť faktúru": the sheets are opened by the client list,
    // which outlives this screen (it is rebuilt on every change of the store).
    void editRequested(const tolm::ClientPtr &client);
    void assignGroupsRequested(const tolm::ClientPtr &client);
    void issueInvoiceRequested(const tolm::ClientPtr &client);

private:
    QWidget *makeHeader();
    QWidget *makeCards(const ClientFigures &figures);
    QWidget *makeGroupCard(const ClientGroupSection &section);
    QWidget *makeBilling();
    QString money(double amount) const;

    ModelContext &m_context;
    AppSettings &m_settings;
    ClientPtr m_client;
    QList<ProjectPtr> m_projects;
    QLabel *m_title = nullptr;
    QHash<QString, QLabel *> m_cardValues;
    QPushButton *m_edit = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_issue = nullptr;
    QPointer<QMessageBox> m_message;
};

} // namespace tolm
