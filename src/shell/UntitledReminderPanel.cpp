/*
 * Builds and runs the floating panel that reminds the user to name and save an untitled project.
 * The constructor lays out a header, a warning row, the elided project name, a call to action and
 * two buttons, and connects the auto-dismiss timer and OK to dismiss. show() sets the name, places
 * the panel on the working screen and fades it in; dismiss() reuses the same opacity animation to
 * fade out and then hides. For that reason each of them first stops the animation and drops its
 * finished connection. Dragging with the left button moves the frameless panel.
 */
#include "shell/UntitledReminderPanel.h"

#include "model/ShownText.h"
#include "platform/WindowSystem.h"

#include "ui/LabelWidget.h"
#include "shell/PopupPlacement.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace tolm {

namespace {
const QColor kPanelBackground(0x2A, 0x2A, 0x2E);
const QColor kPanelText(0xF2, 0xF2, 0xF7);
const QColor kPanelSecondary(0xA1, 0xA1, 0xA8);
const QColor kPanelDivider(0xFF, 0xFF, 0xFF, 0x22);

// A one-pixel horizontal rule in kPanelDivider, placed between the header, the body and the
// buttons.
QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(style::css(kPanelDivider)));
    return line;
}
} // namespace

UntitledReminderPanel::UntitledReminderPanel(WindowSystem *windows, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_autoDismiss(new QTimer(this)), m_fade(new QPropertyAnimation(this, "windowOpacity", this)),
      m_windows(windows)
{
    setObjectName(QStringLiteral("untitledReminderPanel"));
    // Together with the Tool, frameless and no-focus window flags, this keeps the panel from
    // taking activation away from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kReminderPanelSize);
    setWindowTitle(QStringLiteral("Tolm"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 8, 16, 8);
    header->addWidget(makeLabel(QStringLiteral("Tolm"), style::font(style::Text::Caption), kPanelSecondary, this));
    header->addStretch(1);
    layout->addLayout(header);
    layout->addWidget(divider(this));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(8);
    auto *warning = new QHBoxLayout;
    warning->setSpacing(4);
    warning->addStretch(1);
    warning->addWidget(new SymbolWidget(QStringLiteral(":/shell/icons/warning.svg"), style::orange(), 12, this));
    warning->addWidget(
        makeLabel(tr("Nepomenovaný projekt"), style::font(style::Text::Caption, QFont::Bold), style::orange(), this));
    warning->addStretch(1);
    body->addLayout(warning);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addStretch(1);
    auto *dot = new QWidget(this);
    dot->setFixedSize(10, 10);
    dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 5px;").arg(style::css(style::red())));
    nameRow->addWidget(dot);
    m_name = makeLabel(QString(), style::font(style::Text::Headline), kPanelText, this);
    m_name->setObjectName(QStringLiteral("reminderProjectName"));
    m_name->setMaximumWidth(280);
    nameRow->addWidget(m_name);
    nameRow->addStretch(1);
    body->addLayout(nameRow);
    auto *call =
        makeLabel(tr("Pomenuj a ulož projekt"), style::font(style::Text::Title2, QFont::Bold), style::orange(), this);
    call->setAlignment(Qt::AlignCenter);
    body->addWidget(call);
    layout->addLayout(body, 1);
    layout->addWidget(divider(this));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 8, 16, 8);
    m_disable = new QPushButton(tr("Vypnúť oznámenia"), this);
    m_disable->setStyleSheet(style::plainButtonCss(kPanelSecondary));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setStyleSheet(style::plainButtonCss(style::orange(), true));
    for (QPushButton *button : {m_disable, m_ok}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
    }
    buttons->addWidget(m_disable);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    m_autoDismiss->setSingleShot(true);
    // Defaults to 60 000 ms; setTimings can replace the interval.
    m_autoDismiss->setInterval(60 * 1000);
    connect(m_autoDismiss, &QTimer::timeout, this, &UntitledReminderPanel::dismiss);
    connect(m_ok, &QPushButton::clicked, this, &UntitledReminderPanel::dismiss);
    // The callback is copied before it runs, so it stays alive even if it calls show(), which
    // replaces m_onDisable.
    connect(m_disable, &QPushButton::clicked, this, [this] {
        const auto onDisable = m_onDisable;
        dismiss();
        if (onDisable)
            onDisable();
    });
}

// The fade lengths take effect from the next show() or dismiss(), because they are read when the
// animation is set up.
void UntitledReminderPanel::setTimings(int fadeInMs, int fadeOutMs, int autoDismissMs)
{
    m_fadeInMs = fadeInMs;
    m_fadeOutMs = fadeOutMs;
    m_autoDismiss->setInterval(autoDismissMs);
}

void UntitledReminderPanel::show(const QString &projectName, std::function<void()> onDisable)
{
    // Stopping the timer first means a repeated show() restarts the full countdown instead of
    // keeping the earlier one.
    m_autoDismiss->stop();
    m_onDisable = std::move(onDisable);
    // The visible text is elided to the label's 280-pixel cap, while the full name is kept in the
    // tooltip and in the fullName property that projectName() reads.
    m_name->setText(QFontMetrics(m_name->font()).elidedText(projectName, Qt::ElideRight, m_name->maximumWidth()));
    m_name->setToolTip(plainToolTip(projectName));
    m_name->setProperty("fullName", projectName);
    placeOnScreen();

    // An unfinished fade-out would otherwise call hide() right after this show, so its finished
    // connection is dropped before the fade-in.
    m_fade->stop();
    disconnect(m_fade, &QPropertyAnimation::finished, this, nullptr);
    // Opacity is set to zero before the window appears, so the panel never flashes at full
    // opacity.
    setWindowOpacity(0.0);
    // The request is made only for a panel that is not yet visible; winId() creates the native
    // window when it does not exist yet.
    if (m_windows && !isVisible())
        m_windows->showOnAllWorkspaces(quint64(winId()));
    QWidget::show();
    raise();
    m_fade->setDuration(m_fadeInMs);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
    m_autoDismiss->start();
}

void UntitledReminderPanel::dismiss()
{
    m_autoDismiss->stop();
    m_fade->stop();
    disconnect(m_fade, &QPropertyAnimation::finished, this, nullptr);
    m_fade->setDuration(m_fadeOutMs);
    m_fade->setEasingCurve(QEasingCurve::InCubic);
    // Starting from the current opacity lets a dismiss during the fade-in fade out from where it
    // stood, for example from 0.6 down to 0.
    m_fade->setStartValue(windowOpacity());
    m_fade->setEndValue(0.0);
    // hide() runs only once the fade completes; the next show() or dismiss() removes this
    // connection again.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] { hide(); });
    m_fade->start();
}

QString UntitledReminderPanel::projectName() const
{
    return m_name->property("fullName").toString();
}
bool UntitledReminderPanel::autoDismissPending() const
{
    return m_autoDismiss->isActive();
}
int UntitledReminderPanel::autoDismissInterval() const
{
    return m_autoDismiss->interval();
}

void UntitledReminderPanel::placeOnScreen()
{
    // The screen the user works on: the one with the focused window, else the one under the mouse.
    QScreen *screen = nullptr;
    if (QWindow *focus = QGuiApplication::focusWindow())
        screen = focus->screen();
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the panel keeps its last position; otherwise reminderPanelPosition
    // places it from the screen's full geometry and the fixed size.
    if (screen)
        move(reminderPanelPosition(screen->geometry(), size()));
}

void UntitledReminderPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kPanelBackground);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    // The border is inset by half a pixel so that the one-pixel antialiased line falls on whole
    // pixels.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void UntitledReminderPanel::mousePressEvent(QMouseEvent *event)
{
    // The cursor's offset from the frame's top-left corner is kept so the panel does not jump
    // under the cursor when a drag starts.
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void UntitledReminderPanel::mouseMoveEvent(QMouseEvent *event)
{
    // The panel moves only while the left button is held, and each event still goes on to
    // QWidget's own handling.
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

} // namespace tolm
