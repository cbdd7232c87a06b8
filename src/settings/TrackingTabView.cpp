/*
 * Builds the tracking tab: a timer card whose controls write straight into AppSettings, and a card
 * showing what the desktop lets the app read. Writes go from a control to its setting on user
 * signals. Reads go the other way through showStoredValues, which runs at construction and on
 * every AppSettings::changed and sets the controls with their signals blocked, so showing a value
 * never stores it again. refreshPermissions queries the window system and the idle source afresh
 * at construction and from the check-again button. Both builders must run before those two
 * methods, which use the member pointers the builders fill.
 */
#include "settings/TrackingTabView.h"

#include "model/AppSettings.h"
#include "platform/IdleTimeSource.h"
#include "platform/WindowSystem.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "settings/TrackingPermissions.h"
#include "ui/SwitchWidget.h"
#include "ui/SymbolWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Reading again after asking the window system to reconnect: it answers in the background.
constexpr int kRecheckDelayMs = 1000;

// The limits come from the setting's own range, narrowed to int. The box's value is not set here
// but by showStoredValues.
QSpinBox *stepper(const StoredSetting<qint64> &setting, const char *name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(int(setting.range()->lowest), int(setting.range()->highest));
    box->setSingleStep(1);
    box->setSuffix(QStringLiteral(" min"));
    box->setFixedWidth(84);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLabel *bodyLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Body));
    return label;
}

void showStatus(SymbolWidget *symbol, QLabel *status, const PermissionRowText &row)
{
    // The state picks both the symbol (green check or orange exclamation mark) and the colour
    // shared by the symbol and the status text.
    const bool ok = row.state == PermissionRowText::State::available;
    const QColor colour = ok ? style::green() : style::orange();
    symbol->setSymbol(ok ? QStringLiteral(":/settings/icons/checkmark-circle-fill.svg")
                         : QStringLiteral(":/settings/icons/exclamationmark-circle-fill.svg"),
                      colour);
    status->setText(row.status);
    SettingsCard::setTextColour(status, colour);
}

} // namespace

TrackingTabView::TrackingTabView(const SettingsServices &services, QWidget *parent) : QWidget(parent), m_s(services)
{
    // The order matters: the cards create every control that showStoredValues and
    // refreshPermissions touch. The changed connection comes last, and with this as its context it
    // ends when the tab is destroyed.
    initSettingsResources();
    setObjectName(QStringLiteral("trackingTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildTimerCard());
    column->addWidget(buildPermissionsCard());
    showStoredValues();
    refreshPermissions();
    connect(m_s.settings, &AppSettings::changed, this, &TrackingTabView::showStoredValues);
}

QWidget *TrackingTabView::buildTimerCard()
{
    auto *card = new SettingsCard(tr("Časovač"), QStringLiteral(":/settings/icons/timer.svg"), this);
    AppSettings &settings = *m_s.settings;

    auto *idleRow = new QHBoxLayout;
    m_idleLabel = bodyLabel(card);
    idleRow->addWidget(m_idleLabel, 1);
    m_idle = stepper(settings.idleThresholdMinutes, "idleThreshold", card);
    idleRow->addWidget(m_idle);
    card->addLayout(idleRow);
    card->addWidget(
        SettingsCard::caption(tr("Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví."), card));
    card->addWidget(SettingsCard::divider(card));

    auto *graceRow = new QHBoxLayout;
    m_graceLabel = bodyLabel(card);
    graceRow->addWidget(m_graceLabel, 1);
    m_grace = stepper(settings.fcpGracePeriodMinutes, "gracePeriod", card);
    graceRow->addWidget(m_grace);
    card->addLayout(graceRow);
    card->addWidget(
        SettingsCard::caption(tr("Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas."), card));
    card->addWidget(SettingsCard::divider(card));

    m_quickNote = SettingsCard::toggle(tr("Rýchla poznámka po session"), "quickNoteSwitch", card);
    card->addWidget(m_quickNote);
    card->addWidget(
        SettingsCard::caption(tr("Okno po ukončení session pre appku bez projektu (Canva, CapCut…)."), card));
    card->addWidget(SettingsCard::divider(card));

    auto *roundingRow = new QHBoxLayout;
    QLabel *roundingLabel = bodyLabel(card);
    roundingLabel->setText(tr("Zaokrúhliť čas pri exporte"));
    roundingRow->addWidget(roundingLabel, 1);
    m_rounding = new QComboBox(card);
    m_rounding->setObjectName(QStringLiteral("roundingPicker"));
    m_rounding->setAccessibleName(roundingLabel->text());
    m_rounding->addItems(sessionRoundingChoices());
    roundingRow->addWidget(m_rounding);
    card->addLayout(roundingRow);
    card->addWidget(SettingsCard::caption(
        tr("Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté."), card));

    // Each step of a stepper stores at once. The label beside it is updated only by
    // showStoredValues, so it follows the change only when AppSettings emits changed.
    connect(m_idle, &QSpinBox::valueChanged, this,
            [this](int minutes) { m_s.settings->idleThresholdMinutes.set(minutes); });
    connect(m_grace, &QSpinBox::valueChanged, this,
            [this](int minutes) { m_s.settings->fcpGracePeriodMinutes.set(minutes); });
    connect(m_quickNote, &QAbstractButton::toggled, this, [this](bool on) { m_s.settings->quickNoteEnabled.set(on); });
    // activated fires only for a user's choice, so the setCurrentIndex in showStoredValues does
    // not store anything.
    connect(m_rounding, &QComboBox::activated, this, [this](int index) { m_s.settings->sessionRounding.set(index); });
    return card;
}

// The three out-parameters receive the row's widgets so refreshPermissions can update them. The
// green check placed here is replaced at the first refresh.
QWidget *TrackingTabView::permissionRow(SymbolWidget **symbol, QLabel **name, QLabel **status, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    *symbol = new SymbolWidget(QStringLiteral(":/settings/icons/checkmark-circle-fill.svg"), style::green(), 20, row);
    layout->addWidget(*symbol, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    *name = new QLabel(row);
    (*name)->setTextFormat(Qt::PlainText);
    (*name)->setFont(style::font(style::Text::Headline));
    texts->addWidget(*name);
    *status = SettingsCard::caption(QString(), row);
    texts->addWidget(*status);
    layout->addLayout(texts, 1);
    return row;
}

QWidget *TrackingTabView::buildPermissionsCard()
{
    auto *card = new SettingsCard(tr("Prístup k desktopu"), QStringLiteral(":/settings/icons/lock-shield.svg"), this);
    card->addWidget(permissionRow(&m_windowsSymbol, &m_windowsName, &m_windowsStatus, card));
    m_windowsStatus->setObjectName(QStringLiteral("windowsStatus"));
    card->addWidget(SettingsCard::divider(card));
    card->addWidget(permissionRow(&m_idleSymbol, &m_idleName, &m_idleStatus, card));
    m_idleStatus->setObjectName(QStringLiteral("idleStatus"));

    m_hint = new QFrame(card);
    m_hint->setObjectName(QStringLiteral("desktopHint"));
    // The hint's background is the blue 0x007AFF at alpha 20, a light tint behind the caption.
    m_hint->setStyleSheet(QStringLiteral("QFrame#desktopHint { background: %1; border-radius: 6px; }")
                              .arg(style::css(QColor(0, 0x7A, 0xFF, 20))));
    auto *hintRow = new QHBoxLayout(m_hint);
    hintRow->setContentsMargins(8, 8, 8, 8);
    hintRow->setSpacing(6);
    hintRow->addWidget(new SymbolWidget(QStringLiteral(":/settings/icons/arrow-counterclockwise-circle-fill.svg"),
                                        style::blue(), 14, m_hint),
                       0, Qt::AlignTop);
    m_hintText = SettingsCard::caption(QString(), m_hint, style::Text::Caption, QColor(0x1d, 0x1d, 0x1f));
    hintRow->addWidget(m_hintText, 1);
    card->addWidget(m_hint);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_checkAgain = SettingsCard::button(tr("Skontrolovať znova"), false, card);
    m_checkAgain->setObjectName(QStringLiteral("checkAgainButton"));
    buttons->addWidget(m_checkAgain);
    card->addLayout(buttons);
    // The view reads once right away and again after kRecheckDelayMs (1000 ms), since the window
    // system answers in the background. The timer's context is this, so the second read is dropped
    // if the tab has been rebuilt or closed in the meantime.
    connect(m_checkAgain, &QPushButton::clicked, this, [this] {
        // On X11 this reconnects to the server when it was gone; the answer comes a moment later.
        m_s.windows->requestAccessibilityAccess();
        refreshPermissions();
        QTimer::singleShot(kRecheckDelayMs, this, &TrackingTabView::refreshPermissions);
    });
    return card;
}

void TrackingTabView::showStoredValues()
{
    AppSettings &settings = *m_s.settings;
    // Setting the box only when the value differs avoids needless updates. Blocking its signals
    // keeps valueChanged from storing the shown value again.
    const auto showNumber = [](QSpinBox *box, qint64 value) {
        if (box->value() != int(value)) {
            const QSignalBlocker blocker(box);
            box->setValue(int(value));
        }
    };
    showNumber(m_idle, settings.idleThresholdMinutes());
    showNumber(m_grace, settings.fcpGracePeriodMinutes());
    // The labels are built from the stored minutes, not from the boxes, so a value the setting
    // kept differently from the box's still shows correctly.
    m_idleLabel->setText(tolm::idleThresholdLabel(settings.idleThresholdMinutes()));
    m_graceLabel->setText(tolm::gracePeriodLabel(settings.fcpGracePeriodMinutes()));
    SettingsCard::showChecked(m_quickNote, settings.quickNoteEnabled());
    const int rounding = int(settings.sessionRounding());
    // A stored rounding outside 0…2 shows no choice (index −1) rather than a wrong one.
    m_rounding->setCurrentIndex(rounding >= 0 && rounding <= 2 ? rounding : -1);
}

void TrackingTabView::refreshPermissions()
{
    // Both sources are queried on every call; nothing is cached between refreshes.
    const TrackingPermissionRows rows = trackingPermissionRows(readWindowAccess(*m_s.windows), m_s.idleTime->probe());
    m_windowsName->setText(rows.windows.name);
    showStatus(m_windowsSymbol, m_windowsStatus, rows.windows);
    m_idleName->setText(rows.idleTime.name);
    showStatus(m_idleSymbol, m_idleStatus, rows.idleTime);
    m_hintText->setText(rows.hint);
    // The hint frame is shown only while the hint has text, which is only while other
    // applications' windows cannot be read.
    m_hint->setVisible(!rows.hint.isEmpty());
}

} // namespace tolm
