#pragma once

#include "clients/ClientRules.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace tolm {

class AppSettings;

// One row of the client list: the display name (with a mark when hidden) and the tracked time, then
// the contact name or the number of jobs, and what is still unpaid when that is asked for.
class ClientRowView : public QWidget {
    Q_OBJECT
public:
    ClientRowView(const AppSettings &settings, const ClientPtr &client, const QList<ProjectPtr> &allProjects,
                  bool showUnpaid, QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_name; }
    QLabel *durationLabel() const { return m_duration; }
    QLabel *secondLabel() const { return m_second; }
    // Null when no unpaid amount is shown.
    QLabel *unpaidLabel() const { return m_unpaid; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_fullName;
    QLabel *m_name;
    QLabel *m_duration;
    QLabel *m_second;
    QLabel *m_unpaid = nullptr;
};

} // namespace tolm
