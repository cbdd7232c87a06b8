#pragma once

#include "updates/UpdateChecker.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace tolm {

// The update checker's windows: the offer of a new release, the download window (progress bar, status
// line, "Zrušiť") and the info alerts. It only shows what the checker reports and forwards the user's
// answers; closing the download window with its close button hides it and lets the download go on.
class UpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit UpdateWindow(UpdateChecker &checker, QWidget *parent = nullptr);

    // For tests and the shell: the offer or alert on screen, if any.
    QMessageBox *openMessage() const { return m_message; }
    QProgressBar *progressBar() const { return m_bar; }
    QLabel *statusLabel() const { return m_status; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void showOffer(const UpdateOffer &offer);
    void showAlert(const QString &title, const QString &text);
    void showProgressWindow(const QString &title);
    void setProgress(double fraction, const QString &status);
    void present(QMessageBox *box);

    UpdateChecker &m_checker;
    QProgressBar *m_bar;
    QLabel *m_status;
    QPushButton *m_cancel;
    QPointer<QMessageBox> m_message;
    QList<QPointer<QMessageBox>> m_waiting; // alerts that come while another one is open
};

} // namespace tolm
