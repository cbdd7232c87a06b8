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
    // "Vystaviť faktúru": the new-document form for this client.
    void issueInvoice();

    QLabel *titleLabel() const { return m_title; }
    // The value of a summary card by its title ("Celkový čas", "Celkový honorár", "Uhradené", "Neuhradené").
    QString cardValue(const QString &title) const;
    QPushButton *issueButton() const { return m_issue; }
    QMessageBox *message() const { return m_message; }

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
    QPushButton *m_issue = nullptr;
    QPointer<QMessageBox> m_message;
};

} // namespace tolm
