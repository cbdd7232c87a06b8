/*
 * Builds the e-mail settings tab and keeps its fields in step with the SMTP service. The
 * constructor fills the fields from the stored settings and asks the keychain for the password
 * without waiting. After that, each edit restarts one of two single-shot timers, one for the
 * account settings and one for the password, so a field is stored only once typing pauses. saveNow
 * flushes whatever is still waiting, and sendTestEmail does the same for its own send. The save
 * and send callbacks hold a QPointer to the tab, so an answer that arrives after the tab is gone
 * does not touch it.
 */
#include "settings/EmailTabView.h"

#include "mail/SmtpService.h"
#include "settings/EmailAccountForm.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "ui/SymbolWidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Width of every field caption; the warning labels use it plus the row spacing of 8 as their left
// margin, so they line up under the fields.
constexpr int kLabelWidth = 110;

// The caption is the edit's buddy and its text is also the edit's accessible name; the edit takes
// all the spare width (stretch 1).
QHBoxLayout *labelledRow(const QString &label, QLineEdit *edit, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *caption = new QLabel(label, parent);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(style::font(style::Text::Body));
    caption->setFixedWidth(kLabelWidth);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setWordWrap(true);
    caption->setBuddy(edit);
    edit->setAccessibleName(label);
    row->addWidget(caption);
    row->addWidget(edit, 1);
    return row;
}

} // namespace

EmailTabView::EmailTabView(const SettingsServices &services, QWidget *parent)
    : QWidget(parent), m_s(services), m_settingsTimer(new QTimer(this)), m_passwordTimer(new QTimer(this))
{
    initSettingsResources();
    setObjectName(QStringLiteral("emailTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildServerCard());
    column->addWidget(buildLoginCard());
    column->addWidget(buildHint());
    column->addWidget(buildTestCard());

    // The stored account as the sender reads it (its defaults: port 465, TLS on).
    const SmtpSettings stored = m_s.smtp->settings();
    m_host->setText(stored.host);
    // The stored port is shown as a number; it is written back only when the text parses as a
    // port.
    m_port->setText(QString::number(stored.port));
    m_tls->setChecked(stored.useTLS);
    m_username->setText(stored.username);
    m_fromName->setText(stored.fromName);
    // Called after the cards are built, because it disables the password field until the keychain
    // answers.
    loadPassword();

    // Each edit restarts its timer, so with keys typed 200 ms apart nothing is stored until 700 ms
    // after the last one.
    for (QTimer *timer : {m_settingsTimer, m_passwordTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(kEmailSaveDelayMs);
    }
    connect(m_settingsTimer, &QTimer::timeout, this, &EmailTabView::saveSettings);
    connect(m_passwordTimer, &QTimer::timeout, this, [this] { savePassword(); });
    // textEdited fires only on user typing, so the setText calls above do not schedule a save.
    for (QLineEdit *edit : {m_host, m_port, m_username, m_fromName})
        connect(edit, &QLineEdit::textEdited, m_settingsTimer, qOverload<>(&QTimer::start));
    // The warning follows every keystroke on its own; an invalid port still restarts the settings
    // timer, and saveSettings then keeps the stored port.
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString &text) {
        SettingsCard::setWarning(m_portError,
                                 parseSmtpPort(text) ? QString() : tr("Port musí byť číslo od 1 do 65535."));
    });
    // Connected after setChecked above, so filling in the stored value does not schedule a save.
    connect(m_tls, &QCheckBox::toggled, m_settingsTimer, qOverload<>(&QTimer::start));
    // The flag stops a late keychain answer from overwriting what the user has typed.
    connect(m_password, &QLineEdit::textEdited, this, [this] {
        m_passwordEdited = true;
        m_passwordTimer->start();
    });
    // textChanged also covers programmatic changes, so the button always matches the field.
    connect(m_testAddress, &QLineEdit::textChanged, this, &EmailTabView::showTestState);
    connect(m_test, &QPushButton::clicked, this, &EmailTabView::sendTestEmail);
    // Sets the button's first state: with an empty address it starts disabled.
    showTestState();
}

EmailTabView::~EmailTabView()
{
    // Leaving the tab (or closing the window) stores what was still waiting for a pause.
    saveNow();
}

QWidget *EmailTabView::buildServerCard()
{
    auto *card = new SettingsCard(tr("SMTP server"), QStringLiteral(":/settings/icons/server-rack.svg"), this);
    m_host = SettingsCard::textField(QStringLiteral("smtp.gmail.com"), "smtpHost", card);
    card->addLayout(labelledRow(tr("Host"), m_host, card));
    m_port = SettingsCard::textField(QStringLiteral("465"), "smtpPort", card);
    m_port->setFixedWidth(80);
    QHBoxLayout *portRow = labelledRow(tr("Port"), m_port, card);
    // Takes back the stretch labelledRow gave the edit, so the 80-pixel port field and the TLS box
    // stay on the left, ahead of the trailing stretch.
    portRow->setStretch(1, 0);
    m_tls = new QCheckBox(tr("TLS / SSL"), card);
    m_tls->setObjectName(QStringLiteral("smtpTls"));
    portRow->addWidget(m_tls);
    portRow->addStretch(1);
    card->addLayout(portRow);
    m_portError = SettingsCard::warning(card);
    m_portError->setObjectName(QStringLiteral("portError"));
    m_portError->setContentsMargins(kLabelWidth + 8, 0, 0, 0);
    card->addWidget(m_portError);
    card->addWidget(SettingsCard::caption(tr("Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS "
                                             "(port 587) — spojenie je šifrované vždy."),
                                          card, style::Text::Caption2));
    return card;
}

QWidget *EmailTabView::buildLoginCard()
{
    auto *card = new SettingsCard(tr("Prihlasovacie údaje"), QStringLiteral(":/settings/icons/person-key.svg"), this);
    m_username = SettingsCard::textField(QStringLiteral("meno@gmail.com"), "smtpUsername", card);
    card->addLayout(labelledRow(tr("E-mail (login)"), m_username, card));
    m_fromName = SettingsCard::textField(tr("Meno Priezvisko / Firma"), "smtpFromName", card);
    card->addLayout(labelledRow(tr("Meno odosielateľa"), m_fromName, card));
    m_password = SettingsCard::textField(QStringLiteral("••••••••"), "smtpPassword", card);
    m_password->setEchoMode(QLineEdit::Password);
    card->addLayout(labelledRow(tr("Heslo / App Password"), m_password, card));
    m_keychainStatus = SettingsCard::warning(card);
    m_keychainStatus->setObjectName(QStringLiteral("keychainStatus"));
    m_keychainStatus->setContentsMargins(kLabelWidth + 8, 0, 0, 0);
    card->addWidget(m_keychainStatus);
    return card;
}

QWidget *EmailTabView::buildHint()
{
    auto *hint = new QWidget(this);
    auto *row = new QHBoxLayout(hint);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(6);
    row->addWidget(
        new SymbolWidget(QStringLiteral(":/settings/icons/info-circle.svg"), style::secondaryText(), 12, hint), 0,
        Qt::AlignTop);
    QLabel *text = SettingsCard::caption(
        tr("Pre Gmail použite <b>App Password</b> (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → "
           "Zabezpečenie → Heslá aplikácií."),
        hint);
    // Rich text so the bold markup in the hint is rendered.
    text->setTextFormat(Qt::RichText);
    row->addWidget(text, 1);
    return hint;
}

QWidget *EmailTabView::buildTestCard()
{
    auto *card = new SettingsCard(tr("Test odosielania"), QStringLiteral(":/settings/icons/paperplane.svg"), this);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    m_testAddress = SettingsCard::textField(tr("Testovací e-mail"), "testAddress", card);
    m_testAddress->setAccessibleName(tr("Testovací e-mail"));
    row->addWidget(m_testAddress, 1);
    m_test = SettingsCard::button(tr("Odoslať test"), false, card);
    m_test->setObjectName(QStringLiteral("testButton"));
    row->addWidget(m_test);
    card->addLayout(row);
    m_testStatus = SettingsCard::caption(QString(), card);
    m_testStatus->setObjectName(QStringLiteral("testStatus"));
    m_testStatus->setTextFormat(Qt::PlainText);
    m_testStatus->hide();
    card->addWidget(m_testStatus);
    return card;
}

void EmailTabView::loadPassword()
{
    // The field stays disabled until the keychain answers, and is enabled again on failure as well
    // as on success.
    m_password->setEnabled(false);
    m_password->setPlaceholderText(tr("Načítava sa…"));
    m_s.smtp->loadPassword(this, [this](const KeychainResult &result) {
        m_password->setEnabled(true);
        m_password->setPlaceholderText(QStringLiteral("••••••••"));
        if (result.isFailed()) {
            SettingsCard::setWarning(
                m_keychainStatus,
                tr("Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1").arg(result.error));
            return;
        }
        // Only an untouched field is filled with the stored password.
        if (!m_passwordEdited)
            m_password->setText(result.secret);
    });
}

void EmailTabView::saveNow()
{
    // Only pending saves run; each timer is stopped first so it cannot fire again later and store
    // a second time.
    if (m_settingsTimer->isActive()) {
        m_settingsTimer->stop();
        saveSettings();
    }
    if (m_passwordTimer->isActive()) {
        m_passwordTimer->stop();
        savePassword();
    }
}

void EmailTabView::saveSettings()
{
    // Starts from the stored settings, so any value the form does not show is kept as it was.
    SmtpSettings settings = m_s.smtp->settings();
    settings.host = m_host->text();
    // A port that is not one keeps the stored one.
    if (const std::optional<int> port = parseSmtpPort(m_port->text()))
        settings.port = *port;
    settings.username = m_username->text();
    settings.fromName = m_fromName->text();
    settings.useTLS = m_tls->isChecked();
    m_s.smtp->saveSettings(settings);
}

void EmailTabView::savePassword(const std::function<void()> &then)
{
    // Answered on the sender, which outlives the tab: a password typed just before the tab goes is
    // still stored.
    QPointer<EmailTabView> self(this);
    // The tab's warning is updated and then is run only while the tab exists; then is called on
    // failure too.
    const auto done = [self, then](const KeychainResult &result) {
        if (self)
            SettingsCard::setWarning(
                self->m_keychainStatus,
                result.isFailed() ? tr("Heslo sa nepodarilo uložiť do kľúčenky: %1").arg(result.error) : QString());
        if (then && self)
            then();
    };
    const QString password = m_password->text();
    // An emptied field deletes the stored password instead of storing an empty one.
    if (password.isEmpty())
        m_s.smtp->deletePassword(m_s.smtp, done);
    else
        m_s.smtp->savePassword(password, m_s.smtp, done);
}

void EmailTabView::showTestState()
{
    m_test->setEnabled(!m_testing && !m_testAddress->text().isEmpty());
    m_test->setText(m_testing ? tr("Odosiela sa…") : tr("Odoslať test"));
}

void EmailTabView::sendTestEmail()
{
    // Blocks a second send while one is waiting, and a send with no address.
    if (m_testing || m_testAddress->text().isEmpty())
        return;
    m_testing = true;
    m_testStatus->hide();
    showTestState();
    // The message goes with what is on screen: everything still waiting is stored first.
    if (m_settingsTimer->isActive()) {
        m_settingsTimer->stop();
        saveSettings();
    }
    const auto send = [this] {
        QPointer<EmailTabView> self(this);
        m_s.smtp->send(testEmailMessage(m_testAddress->text()), [self](const SmtpResult &result) {
            if (!self)
                return;
            self->m_testing = false;
            self->showTestState();
            // A result that tests true carries the error, shown after ✗; an empty one means the
            // message went out.
            const QString text =
                result ? QStringLiteral("✗ ") + result->description() : QStringLiteral("✓ E-mail odoslaný úspešne.");
            self->m_testStatus->setText(text);
            SettingsCard::setTextColour(self->m_testStatus, result ? style::red() : style::green());
            self->m_testStatus->show();
        });
    };
    // With a password still waiting, the send runs only after the keychain has answered, even when
    // the save failed; otherwise it runs at once.
    if (m_passwordTimer->isActive()) {
        m_passwordTimer->stop();
        savePassword(send);
    } else {
        send();
    }
}

} // namespace tolm
