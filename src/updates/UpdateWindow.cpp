/*
 * Turns the update checker's signals into windows. Offers and alerts become application-modal
 * message boxes that present shows one at a time, and progress reports drive the bar and status
 * line of this widget. Clicks on an offer go back to the checker as answerOffer calls, and the
 * cancel button calls cancelDownload. The checker keeps all update state; this class keeps only
 * the box on screen and the boxes queued behind it.
 */
#include "updates/UpdateWindow.h"

#include "updates/UpdateTexts.h"
#include "ui/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

// Only the title and close hints are set, so the window manager adds no minimize or maximize
// button.
UpdateWindow::UpdateWindow(UpdateChecker &checker, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_checker(checker),
      m_bar(new QProgressBar(this)), m_status(new QLabel(this)),
      m_cancel(new QPushButton(update_texts::cancelButton(), this))
{
    setObjectName(QStringLiteral("updateWindow"));
    setMinimumWidth(420);
    // A range of 1000 gives the bar per-mille steps, which setProgress maps fractions onto.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    QFont small = m_status->font();
    small.setPointSizeF(small.pointSizeF() * 0.92);
    m_status->setFont(small);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_status->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->setSpacing(8);
    layout->addWidget(m_bar);
    layout->addWidget(m_status);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, &m_checker, &UpdateChecker::cancelDownload);
    connect(&m_checker, &UpdateChecker::offerReady, this, &UpdateWindow::showOffer);
    connect(&m_checker, &UpdateChecker::infoAlert, this, &UpdateWindow::showAlert);
    connect(&m_checker, &UpdateChecker::progressWindowShown, this, &UpdateWindow::showProgressWindow);
    connect(&m_checker, &UpdateChecker::progressChanged, this, &UpdateWindow::setProgress);
    connect(&m_checker, &UpdateChecker::progressWindowClosed, this, &QWidget::hide);
    connect(&m_checker, &UpdateChecker::stateChanged, this, [this](UpdateChecker::State state) {
        // The download can be stopped only while it downloads.
        m_cancel->setEnabled(state == UpdateChecker::State::Downloading);
    });
}

// One box shows at a time and later boxes queue in m_waiting. When the shown box is destroyed, the
// lambda takes queued boxes in order and skips any already deleted, because their QPointer is then
// null. WA_DeleteOnClose makes every close delete the box, which also clears m_message.
void UpdateWindow::present(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    if (m_message) {
        m_waiting.append(box);
        return;
    }
    m_message = box;
    connect(box, &QObject::destroyed, this, [this] {
        while (!m_waiting.isEmpty()) {
            QPointer<QMessageBox> next = m_waiting.takeFirst();
            if (next) {
                m_message = next;
                next->show();
                next->raise();
                next->activateWindow();
                return;
            }
        }
    });
    box->show();
    box->raise();
    box->activateWindow();
}

// The box starts with no buttons and gets one per offered choice. UpdateNow takes the accept role
// and is the default button; Later is the escape button; every other choice has the reject role.
// Each click sends its choice with the offer copied into the lambda. Destroying the box, which any
// close does once present sets WA_DeleteOnClose, also sends Later. That connection is tied to the
// checker, so it is dropped if the checker goes first.
void UpdateWindow::showOffer(const UpdateOffer &offer)
{
    auto *box = new MessageDialog(QMessageBox::Information, offer.title, offer.title, QMessageBox::NoButton);
    box->setObjectName(QStringLiteral("updateOffer"));
    box->setInformativeText(offer.text);
    if (!QApplication::windowIcon().isNull())
        box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    for (const UpdateOffer::Choice choice : offer.choices) {
        QPushButton *button = box->addButton(UpdateOffer::buttonText(choice), choice == UpdateOffer::Choice::UpdateNow
                                                                                  ? QMessageBox::AcceptRole
                                                                                  : QMessageBox::RejectRole);
        if (choice == UpdateOffer::Choice::UpdateNow)
            box->setDefaultButton(button);
        if (choice == UpdateOffer::Choice::Later)
            box->setEscapeButton(button);
        connect(button, &QPushButton::clicked, this, [this, offer, choice] { m_checker.answerOffer(offer, choice); });
    }
    // Closed any other way: later.
    connect(box, &QObject::destroyed, &m_checker,
            [checker = &m_checker, offer] { checker->answerOffer(offer, UpdateOffer::Choice::Later); });
    present(box);
}

void UpdateWindow::showAlert(const QString &title, const QString &text)
{
    auto *box = new MessageDialog(QMessageBox::Information, title, title, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("updateAlert"));
    box->setInformativeText(text);
    present(box);
}

void UpdateWindow::showProgressWindow(const QString &title)
{
    setWindowTitle(title);
    // Each new download starts at zero with the downloading text. Cancel is enabled right away,
    // before the checker's next stateChanged sets it again.
    setProgress(0.0, update_texts::downloading());
    m_cancel->setEnabled(true);
    adjustSize();
    show();
    raise();
    activateWindow();
}

// A negative fraction switches the bar to busy mode. Otherwise the range is restored and the
// fraction is rounded to per-mille: 0.4567 gives 456.7, plus 0.5 is 457.2, which truncates to 457.
void UpdateWindow::setProgress(double fraction, const QString &status)
{
    if (fraction < 0) {
        m_bar->setRange(0, 0); // indeterminate, animated
    } else {
        m_bar->setRange(0, 1000);
        m_bar->setValue(int(fraction * 1000.0 + 0.5));
    }
    m_status->setText(status);
}

} // namespace tolm
