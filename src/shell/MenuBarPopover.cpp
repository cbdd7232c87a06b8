/*
 * Builds the tray popup once as a fixed-size frameless Qt::Popup whose sections stack top to
 * bottom: permission banner, store-write warning, running session, today's sessions, today's total
 * and the footer buttons. Each section has its own refresh method. The constructor wires these
 * methods to signals of the session manager, model context and preferences, and showEvent runs all
 * of them again because things may have changed while the popup was hidden. The quick-note sheet
 * exists only while the popup is visible and the session manager holds a pending session; it is
 * dropped when that session changes or the sheet closes. Opening the main window goes through the
 * shared AppNotifications, and quitting goes through the quitRequested signal.
 */
#include "shell/MenuBarPopover.h"

#include "model/ShownText.h"
#include "model/Formatting.h"
#include "model/ModelContext.h"
#include "model/Preferences.h"
#include "platform/WindowSystem.h"
#include "shell/ActiveSessionView.h"
#include "shell/AppNotifications.h"
#include "ui/LabelWidget.h"
#include "shell/NoteFieldWidget.h"
#include "shell/QuickNoteSheet.h"
#include "ui/ShellStyle.h"
#include "shell/StoreWriteWarning.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"
#include "shell/TodaySessionsView.h"
#include "shell/WindowAccessNotice.h"
#include "tracking/SessionManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

namespace {
// A one-pixel-high widget filled with the separator colour, placed between the stacked sections.
QWidget *divider(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(style::css(style::separator())));
    return line;
}

// A label that lets clicks through to the button it lies on.
QLabel *label(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    QLabel *l = makeLabel(text, font, colour, parent);
    // Without this the label would take the mouse press, and the flat button underneath would
    // never emit clicked.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
} // namespace

MenuBarPopover::MenuBarPopover(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_s(services)
{
    initShellResources();
    setObjectName(QStringLiteral("menuBarPopover"));
    // The height is fixed, so the stretch factor given to today's sessions below decides which
    // section absorbs the room the others leave.
    setFixedSize(kWidth, kHeight);
    auto *stack = new QVBoxLayout(this);
    // The one-pixel margins keep every section off the border that paintEvent draws on the
    // outermost pixels.
    stack->setContentsMargins(1, 1, 1, 1); // inside the border
    stack->setSpacing(0);
    stack->addWidget(buildBanner());
    stack->addWidget(buildStoreWarning());
    m_active = new ActiveSessionView(m_s.session, m_s.workspace, this);
    stack->addWidget(m_active);
    stack->addWidget(divider(this));
    m_today = new TodaySessionsView(m_s.context, m_s.clock, this);
    stack->addWidget(m_today, 1); // today's sessions take the room the other parts leave
    stack->addWidget(divider(this));
    stack->addWidget(buildTotal());
    stack->addWidget(divider(this));
    stack->addWidget(buildFooter());

    // Each of these signals refreshes only the section that depends on it, rather than the whole
    // popup.
    connect(&m_s.session, &SessionManager::todayTotalSecondsChanged, this, &MenuBarPopover::refreshTotal);
    connect(&m_s.session, &SessionManager::pendingQuickNoteSessionChanged, this, &MenuBarPopover::syncQuickNote);
    connect(&m_s.context, &ModelContext::writeStateChanged, this, &MenuBarPopover::refreshStoreWarning);
    // Only the banner-dismissed key affects this popup; changes to any other preference are
    // ignored here.
    connect(&m_s.preferences, &Preferences::changed, this, [this](const QString &key) {
        if (key == QLatin1String(kBannerDismissedKey))
            refreshBanner();
    });
    // This runs while the popup is still hidden, so refreshTotal returns early and the total label
    // stays empty until the first show.
    refresh();
}

QWidget *MenuBarPopover::buildBanner()
{
    // The banner's background is its accent colour at 12% opacity, so the text on it stays
    // readable.
    QColor tint = style::orange();
    tint.setAlphaF(0.12f);
    m_banner = new QWidget(this);
    m_banner->setObjectName(QStringLiteral("permissionBanner"));
    m_banner->setAttribute(Qt::WA_StyledBackground);
    m_banner->setStyleSheet(QStringLiteral("#permissionBanner { background: %1; }").arg(style::css(tint)));
    auto *row = new QHBoxLayout(m_banner);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(8);

    m_bannerButton = new QPushButton(m_banner);
    m_bannerButton->setObjectName(QStringLiteral("bannerButton"));
    m_bannerButton->setCursor(Qt::PointingHandCursor);
    m_bannerButton->setFlat(true);
    m_bannerButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto *content = new QHBoxLayout(m_bannerButton);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(8);
    content->addWidget(
        new SymbolWidget(QStringLiteral(":/shell/icons/warning.svg"), style::orange(), 16, m_bannerButton));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    m_bannerHeadline = label(QString(), style::font(style::Text::Caption, QFont::Bold),
                             palette().color(QPalette::WindowText), m_bannerButton);
    m_bannerHeadline->setObjectName(QStringLiteral("bannerHeadline"));
    m_bannerDetail = label(QString(), style::font(style::Text::Caption2), style::secondaryText(), m_bannerButton);
    m_bannerDetail->setObjectName(QStringLiteral("bannerDetail"));
    m_bannerDetail->setWordWrap(true); // the window system's reason can be a long sentence
    texts->addWidget(m_bannerHeadline);
    texts->addWidget(m_bannerDetail);
    content->addLayout(texts, 1);
    content->addWidget(
        new SymbolWidget(QStringLiteral(":/shell/icons/arrow-right-circle.svg"), style::orange(), 18, m_bannerButton));
    // This runs after both icons are added, so every icon inside the button lets clicks through to
    // it; the labels already do this through label().
    for (SymbolWidget *symbol : m_bannerButton->findChildren<SymbolWidget *>())
        symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bannerButton->setMinimumHeight(34);
    m_bannerButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); // grows with a long reason
    row->addWidget(m_bannerButton, 1);

    m_bannerClose = new QPushButton(m_banner);
    m_bannerClose->setObjectName(QStringLiteral("bannerClose"));
    m_bannerClose->setFlat(true);
    m_bannerClose->setCursor(Qt::PointingHandCursor);
    m_bannerClose->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto *closeLayout = new QHBoxLayout(m_bannerClose);
    closeLayout->setContentsMargins(0, 0, 8, 0);
    auto *x =
        new SymbolWidget(QStringLiteral(":/shell/icons/xmark-circle.svg"), style::secondaryText(), 12, m_bannerClose);
    x->setAttribute(Qt::WA_TransparentForMouseEvents);
    closeLayout->addWidget(x);
    m_bannerClose->setFixedSize(24, 20);
    m_bannerClose->setToolTip(tr("Zavrieť"));
    row->addWidget(m_bannerClose);

    // After asking the window system for access, the banner is re-read at once so it reflects any
    // change that happened immediately.
    connect(m_bannerButton, &QPushButton::clicked, this, [this] {
        m_s.windows.requestAccessibilityAccess();
        refreshBanner();
    });
    connect(m_bannerClose, &QPushButton::clicked, this, &MenuBarPopover::dismissPermissionBanner);
    return m_banner;
}

QWidget *MenuBarPopover::buildStoreWarning()
{
    QColor tint = style::red();
    tint.setAlphaF(0.12f);
    m_storeWarning = new QWidget(this);
    m_storeWarning->setObjectName(QStringLiteral("storeWarning"));
    m_storeWarning->setAttribute(Qt::WA_StyledBackground);
    m_storeWarning->setStyleSheet(QStringLiteral("#storeWarning { background: %1; }").arg(style::css(tint)));
    auto *row = new QHBoxLayout(m_storeWarning);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(8);
    row->addWidget(new SymbolWidget(QStringLiteral(":/shell/icons/warning.svg"), style::red(), 16, m_storeWarning), 0,
                   Qt::AlignTop);
    m_storeWarningText = makeLabel(QString(), style::font(style::Text::Caption, QFont::Bold), style::red(), m_storeWarning);
    m_storeWarningText->setObjectName(QStringLiteral("storeWarningText"));
    m_storeWarningText->setWordWrap(true);
    row->addWidget(m_storeWarningText, 1);
    return m_storeWarning;
}

QWidget *MenuBarPopover::buildTotal()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(16, 8, 16, 8);
    column->setSpacing(2);
    column->addWidget(label(tr("Dnes"), style::font(style::Text::Caption), style::secondaryText(), box));
    m_total = label(QString(), style::monospacedDigits(style::Text::Body, QFont::Bold),
                    palette().color(QPalette::WindowText), box);
    m_total->setObjectName(QStringLiteral("todayTotal"));
    column->addWidget(m_total);
    return box;
}

QWidget *MenuBarPopover::buildFooter()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 8, 16, 8);
    m_openWindow = new QPushButton(tr("Otvoriť okno →"), box);
    m_openWindow->setStyleSheet(style::plainButtonCss(style::blue()));
    m_quit = new QPushButton(tr("Ukončiť"), box);
    m_quit->setStyleSheet(style::plainButtonCss(style::secondaryText()));
    for (QPushButton *button : {m_openWindow, m_quit})
        button->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_openWindow);
    row->addStretch(1);
    row->addWidget(m_quit);
    // The popup does not open the main window itself; it posts a request through the
    // application-wide notifications.
    connect(m_openWindow, &QPushButton::clicked, this, [] { AppNotifications::shared().postOpenMainWindow(); });
    connect(m_quit, &QPushButton::clicked, this, &MenuBarPopover::quitRequested);
    return box;
}

void MenuBarPopover::popUp(const QPoint &topLeft)
{
    // The popup is moved before it is shown, so it never appears at a stale position; raise and
    // activateWindow then bring it to the front with focus.
    move(topLeft);
    show();
    raise();
    activateWindow();
}

QuickNoteSheet *MenuBarPopover::quickNoteSheet() const
{
    return m_sheet;
}

bool MenuBarPopover::bannerVisible() const
{
    // isVisibleTo(this) tells whether the banner would be shown, even while the popup itself is
    // hidden.
    return m_banner->isVisibleTo(this);
}
bool MenuBarPopover::storeWarningVisible() const
{
    return m_storeWarning->isVisibleTo(this);
}
QString MenuBarPopover::storeWarningText() const
{
    return m_storeWarningText->text();
}

QString MenuBarPopover::todayTotalText() const
{
    return m_total->text();
}

void MenuBarPopover::dismissPermissionBanner()
{
    // The flag is stored in preferences, so the dismissal outlives this popup. The
    // Preferences::changed connection also calls refreshBanner, and a second refresh is harmless.
    m_s.preferences.setValue(QString::fromLatin1(kBannerDismissedKey), true);
    refreshBanner();
}

void MenuBarPopover::refreshBanner()
{
    // The dismissed flag reads as false when it was never stored. An empty result hides the banner
    // and leaves its labels holding the old texts.
    const std::optional<PermissionBannerText> banner = permissionBanner(
        m_s.preferences.boolValue(QString::fromLatin1(kBannerDismissedKey), false), readWindowAccess(m_s.windows));
    if (banner) {
        m_bannerHeadline->setText(banner->headline);
        m_bannerDetail->setText(banner->detail);
    }
    m_banner->setVisible(banner.has_value());
}

void MenuBarPopover::refreshStoreWarning()
{
    // The labels are rewritten only while writes fail; a hidden warning keeps its last text, which
    // storeWarningText() still returns.
    const bool failing = m_s.context.writesFailing();
    if (failing) {
        m_storeWarningText->setText(storeWriteWarning(m_s.context.writeErrorCode(), m_s.context.writeError()));
        // The full error goes into the tooltip as plain text, while the label shows the shorter
        // warning built from the error code and message.
        m_storeWarningText->setToolTip(plainToolTip(m_s.context.writeError()));
    }
    m_storeWarning->setVisible(failing);
}

void MenuBarPopover::refreshTotal()
{
    if (!isVisible())
        return; // drawn when it shows
    // Example: with todayTotalSeconds() at 5400 the label shows whatever durationShortText makes
    // of one and a half hours.
    m_total->setText(durationShortText(m_s.session.todayTotalSeconds()));
}

// Every section is re-read here. Called from the constructor and from showEvent; the total is only
// drawn on the second path.
void MenuBarPopover::refresh()
{
    refreshBanner();
    refreshStoreWarning();
    m_active->refresh();
    m_today->refresh();
    refreshTotal();
}

void MenuBarPopover::syncQuickNote()
{
    // The sheet always belongs to exactly this pending session; a mismatch, including a pending
    // session that became null, discards it.
    const SessionPtr pending = m_s.session.pendingQuickNoteSession();
    if (m_sheet && m_sheet->session() != pending) {
        m_sheet->deleteLater(); // the request was withdrawn or replaced
        m_sheet = nullptr;
    }
    // Nothing is created when no note is pending, a sheet already exists for it, or the popup is
    // hidden; showEvent calls this again, so a note requested while hidden appears on the next
    // opening.
    if (!pending || m_sheet || !isVisible())
        return;
    m_sheet = new QuickNoteSheet(pending, m_s.context, this);
    // The sheet covers the whole popup except its one-pixel border; resizeEvent keeps it that way.
    m_sheet->setGeometry(rect().adjusted(1, 1, -1, -1));
    // The capture is a QPointer copy, so a sheet already deleted above is skipped. m_sheet is
    // cleared before the pending session is reset, so any syncQuickNote run by that reset finds no
    // sheet to delete.
    connect(m_sheet, &QuickNoteSheet::closed, this, [this, sheet = m_sheet] {
        if (sheet)
            sheet->deleteLater();
        m_sheet = nullptr;
        m_s.session.setPendingQuickNoteSession(nullptr);
    });
    m_sheet->show();
    m_sheet->raise();
    // Focus goes straight to the note field so the user can type at once.
    m_sheet->field()->setFocus();
}

void MenuBarPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh(); // the day may have changed, permissions may have been granted
    // This runs after refresh, when isVisible() is true, so a pending note left from while the
    // popup was hidden gets its sheet now.
    syncQuickNote();
}

void MenuBarPopover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Emitted on every hide, whether the user clicked elsewhere or the popup was closed in code.
    emit hidden();
}

void MenuBarPopover::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_sheet)
        m_sheet->setGeometry(rect().adjusted(1, 1, -1, -1));
}

void MenuBarPopover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), style::cardBackground());
    p.setPen(QColor(0xC7, 0xC7, 0xCC));
    // The rectangle is shrunk by one on the right and bottom because an outlined rectangle covers
    // one pixel more than its size in each direction.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace tolm
