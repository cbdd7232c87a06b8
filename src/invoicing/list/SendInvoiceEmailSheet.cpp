/*
 * Builds a dialog that sends one stored document, or a reminder for it, by e-mail, and keeps it in
 * step with a SendInvoiceEmailModel. The model is created first, as a child of the sheet, so the
 * form can be seeded from its prefilled recipient, subject and body. From then on, edits in the
 * widgets go one way into the model's setters. Each changed() signal from the model calls
 * refresh(), which picks the notice page or the form page, sizes the sheet and updates the buttons
 * and labels. A resultReady() signal opens an alert, and the alert's close either accepts the
 * sheet or leaves the form as it was.
 */
#include "invoicing/list/SendInvoiceEmailSheet.h"

#include "model/ShownText.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"
#include "ui/SymbolWidget.h"
#include "ui/MessageDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the call sits in this global function and
// the namespaced helper reaches it from here.
static void initEmailQrc()
{
    Q_INIT_RESOURCE(email);
}

namespace tolm {

namespace {

void initEmailResources()
{
    // A function-local static is initialised once, so the email resources are registered on the
    // first sheet only; the comma expression runs the registration and then yields true.
    static const bool done = (initEmailQrc(), true);
    Q_UNUSED(done);
    initShellResources();
}

// Builds a field caption shown as plain text in the secondary colour; the colour goes through the
// palette's WindowText role, which is the role a QLabel paints with.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style::secondaryText());
    label->setPalette(palette);
    return label;
}

// Builds a one-pixel-high horizontal rule; its colour comes from a style sheet background rather
// than from a frame shape.
QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1; border: none;").arg(style::css(style::separator())));
    return line;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Sheet sizes that refresh() switches between: the form and the checking notice use kWidth by
// kFormHeight, and the other notices use kWidth by kNoticeHeight.
constexpr int kWidth = 520;
constexpr int kFormHeight = 560;
constexpr int kNoticeHeight = 300;

} // namespace

// WA_DeleteOnClose makes the sheet delete itself when it closes, so the returned pointer is valid
// only while the sheet is open. Without a parent there is no window to be modal over, so the sheet
// blocks the whole application instead. open() returns at once and does not run a nested event
// loop.
SendInvoiceEmailSheet *openSendInvoiceEmailSheet(QWidget *parent, const InvoicePtr &invoice, InvoiceEmailMode mode,
                                                 const InvoiceEmailServices &services)
{
    auto *sheet = new SendInvoiceEmailSheet(invoice, mode, services, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    sheet->open();
    return sheet;
}

SendInvoiceEmailSheet::SendInvoiceEmailSheet(const InvoicePtr &invoice, InvoiceEmailMode mode,
                                             const InvoiceEmailServices &services, QWidget *parent)
    : QDialog(parent), m_model(new SendInvoiceEmailModel(invoice, mode == InvoiceEmailMode::reminder, services, this))
{
    // Runs before any SymbolWidget below loads an icon from the :/email resource paths.
    initEmailResources();
    setObjectName(QStringLiteral("sendInvoiceEmailSheet"));
    const bool reminder = m_model->isReminder();
    setWindowTitle(reminder ? tr("Odoslať upomienku e-mailom") : tr("Odoslať faktúru e-mailom"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 20);
    header->setSpacing(8);
    header->addWidget(new SymbolWidget(reminder ? QStringLiteral(":/email/icons/envelope-badge.svg")
                                                : QStringLiteral(":/email/icons/envelope.svg"),
                                       palette().color(QPalette::WindowText), 18, this));
    // Reuses the window title set just above, so the header reads the same in both modes.
    auto *title = new QLabel(windowTitle(), this);
    title->setTextFormat(Qt::PlainText);
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setFont(style::font(style::Text::Headline));
    header->addWidget(title);
    header->addStretch(1);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setIcon(symbolIcon(QStringLiteral(":/shell/icons/xmark-circle.svg"), style::secondaryText()));
    close->setIconSize(QSize(18, 18));
    close->setFlat(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(tr("Zavrieť"));
    close->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    // The close button rejects the dialog, just as "Zrušiť" does in the footer.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    header->addWidget(close);
    column->addLayout(header);
    column->addWidget(divider(this));

    m_pages = new QStackedWidget(this);
    m_noticePage = makeNotice();
    m_formPage = makeForm();
    // The stack holds both pages for the sheet's whole life; refresh() only changes which one is
    // current.
    m_pages->addWidget(m_noticePage);
    m_pages->addWidget(m_formPage);
    column->addWidget(m_pages, 1);

    connect(m_model, &SendInvoiceEmailModel::changed, this, &SendInvoiceEmailSheet::refresh);
    connect(m_model, &SendInvoiceEmailModel::resultReady, this, &SendInvoiceEmailSheet::showResult);
    // The connections are made before this first call, so refresh() puts the model's starting
    // state (normally `checking`) on screen, and every later change is shown as well.
    refresh();
}

// The title and text stay empty here; refresh() fills them in for each setup other than `ready`.
QWidget *SendInvoiceEmailSheet::makeNotice()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(new SymbolWidget(QStringLiteral(":/email/icons/envelope-shield.svg"), style::orange(), 40, page),
                      0, Qt::AlignHCenter);
    m_noticeTitle = new QLabel(page);
    m_noticeTitle->setTextFormat(Qt::PlainText);
    m_noticeTitle->setObjectName(QStringLiteral("noticeTitle"));
    m_noticeTitle->setFont(style::font(style::Text::Headline));
    m_noticeTitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_noticeTitle);
    m_noticeText = new QLabel(page);
    m_noticeText->setTextFormat(Qt::PlainText);
    m_noticeText->setObjectName(QStringLiteral("noticeText"));
    m_noticeText->setAlignment(Qt::AlignCenter);
    m_noticeText->setWordWrap(true);
    setTextColour(m_noticeText, style::secondaryText());
    column->addWidget(m_noticeText);
    column->addStretch(1);
    return page;
}

// Each field is seeded once from the model. The signal connections are made at the end, after all
// the seeding, so setting the initial text does not echo back into the model.
QWidget *SendInvoiceEmailSheet::makeForm()
{
    auto *page = new QWidget(this);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->setSpacing(0);

    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(scroll);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    // Recipient
    auto *recipient = new QVBoxLayout;
    recipient->setSpacing(4);
    recipient->addWidget(caption(QStringLiteral("Komu"), form));
    auto *toRow = new QHBoxLayout;
    toRow->setSpacing(6);
    m_to = new QLineEdit(form);
    m_to->setObjectName(QStringLiteral("toField"));
    m_to->setPlaceholderText(tr("klient@firma.sk"));
    m_to->setText(m_model->to());
    toRow->addWidget(m_to, 1);
    // The button's text is the client's address and is set in refresh(), as is whether the button
    // is shown.
    m_clientEmail = new QPushButton(form);
    m_clientEmail->setObjectName(QStringLiteral("clientEmailButton"));
    m_clientEmail->setIcon(symbolIcon(QStringLiteral(":/email/icons/person.svg"), style::blue()));
    m_clientEmail->setIconSize(QSize(12, 12));
    m_clientEmail->setFont(style::font(style::Text::Caption));
    m_clientEmail->setStyleSheet(style::borderedButtonCss());
    m_clientEmail->setCursor(Qt::PointingHandCursor);
    m_clientEmail->setToolTip(tr("Použiť e-mail klienta"));
    toRow->addWidget(m_clientEmail);
    recipient->addLayout(toRow);
    // A hidden container for the icon and the warning text; the model decides when it is visible.
    m_missingEmail = new QWidget(form);
    m_missingEmail->setObjectName(QStringLiteral("missingClientEmail"));
    auto *warning = new QHBoxLayout(m_missingEmail);
    warning->setContentsMargins(0, 0, 0, 0);
    warning->setSpacing(4);
    warning->addWidget(
        new SymbolWidget(QStringLiteral(":/email/icons/exclamation-circle.svg"), style::orange(), 12, m_missingEmail));
    auto *warningText = new QLabel(tr("Klient nemá uložený e-mail. Doplňte ho v Klienti."), m_missingEmail);
    warningText->setTextFormat(Qt::PlainText);
    warningText->setFont(style::font(style::Text::Caption));
    setTextColour(warningText, style::orange());
    warning->addWidget(warningText, 1);
    recipient->addWidget(m_missingEmail);
    column->addLayout(recipient);

    // Copy to the sender
    auto *copyRow = new QHBoxLayout;
    copyRow->setSpacing(4);
    // This checkbox only writes to the model through toggled; refresh() never reads the copy flag
    // back into it.
    m_sendCopy = new QCheckBox(tr("Odoslať kópiu na:"), form);
    m_sendCopy->setObjectName(QStringLiteral("sendCopy"));
    m_sendCopy->setFont(style::font(style::Text::Subheadline));
    copyRow->addWidget(m_sendCopy);
    m_copyAddress = new QLabel(form);
    m_copyAddress->setTextFormat(Qt::PlainText);
    m_copyAddress->setObjectName(QStringLiteral("copyAddress"));
    m_copyAddress->setFont(style::font(style::Text::Subheadline));
    setTextColour(m_copyAddress, style::secondaryText());
    copyRow->addWidget(m_copyAddress);
    copyRow->addStretch(1);
    column->addLayout(copyRow);

    // Subject
    auto *subject = new QVBoxLayout;
    subject->setSpacing(4);
    subject->addWidget(caption(QStringLiteral("Predmet"), form));
    m_subject = new QLineEdit(form);
    m_subject->setObjectName(QStringLiteral("subjectField"));
    m_subject->setText(m_model->subject());
    subject->addWidget(m_subject);
    column->addLayout(subject);

    // Body
    auto *body = new QVBoxLayout;
    body->setSpacing(4);
    body->addWidget(caption(QStringLiteral("Text e-mailu"), form));
    m_body = new QPlainTextEdit(form);
    m_body->setObjectName(QStringLiteral("bodyField"));
    m_body->setFont(style::font(style::Text::Body));
    m_body->setMinimumHeight(160);
    m_body->document()->setDocumentMargin(6);
    m_body->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; }")
                              .arg(style::css(style::separator())));
    m_body->setPlainText(m_model->body());
    body->addWidget(m_body, 1);
    column->addLayout(body, 1);

    // The attachment
    auto *attachment = new QHBoxLayout;
    attachment->setSpacing(6);
    attachment->addWidget(
        new SymbolWidget(QStringLiteral(":/email/icons/doc-text.svg"), style::secondaryText(), 13, form));
    // Set here from the model and set again on every refresh().
    m_attachment = new QLabel(m_model->attachmentName(), form);
    m_attachment->setTextFormat(Qt::PlainText);
    m_attachment->setObjectName(QStringLiteral("attachmentName"));
    m_attachment->setFont(style::font(style::Text::Caption));
    setTextColour(m_attachment, style::secondaryText());
    attachment->addWidget(m_attachment, 1);
    column->addLayout(attachment);

    scroll->setWidget(form);
    pageColumn->addWidget(scroll, 1);
    pageColumn->addWidget(divider(page));

    // Footer
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    footer->setSpacing(10);
    footer->addStretch(1);
    // While a message is under way: a running bar beside the disabled send button.
    m_progress = new QProgressBar(page);
    m_progress->setObjectName(QStringLiteral("sendProgress"));
    // A range of 0 to 0 makes QProgressBar show a busy indicator with no amount, which fits a send
    // of unknown length.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(80, 6);
    footer->addWidget(m_progress, 0, Qt::AlignVCenter);
    m_cancel = new QPushButton(tr("Zrušiť"), page);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setStyleSheet(style::borderedButtonCss(true));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    footer->addWidget(m_cancel);
    m_send =
        new QPushButton(symbolIcon(QStringLiteral(":/email/icons/paperplane.svg"), Qt::white), tr("Odoslať"), page);
    m_send->setObjectName(QStringLiteral("sendButton"));
    m_send->setStyleSheet(style::prominentButtonCss(true));
    // As the default button, pressing Enter in a line edit clicks Send; while it is disabled, the
    // click does nothing.
    m_send->setDefault(true);
    footer->addWidget(m_send);
    pageColumn->addLayout(footer);

    // textEdited fires only on user input, not on setText(), so refresh() writing the recipient
    // back cannot start a loop through setTo.
    connect(m_to, &QLineEdit::textEdited, m_model, &SendInvoiceEmailModel::setTo);
    connect(m_subject, &QLineEdit::textEdited, m_model, &SendInvoiceEmailModel::setSubject);
    // QPlainTextEdit has no user-only edit signal, so textChanged is used; the setPlainText call
    // above ran before this connection and does not reach setBody.
    connect(m_body, &QPlainTextEdit::textChanged, this, [this] { m_model->setBody(m_body->toPlainText()); });
    connect(m_sendCopy, &QCheckBox::toggled, m_model, &SendInvoiceEmailModel::setSendCopy);
    connect(m_clientEmail, &QPushButton::clicked, m_model, &SendInvoiceEmailModel::useClientEmail);
    // Sending needs no guard here, because the model's send() does nothing while canSend() is
    // false.
    connect(m_send, &QPushButton::clicked, m_model, &SendInvoiceEmailModel::send);
    return page;
}

// Runs on every changed() from the model, so it must be cheap and must not feed values back into
// the model.
void SendInvoiceEmailSheet::refresh()
{
    using Setup = SendInvoiceEmailModel::Setup;
    const Setup setup = m_model->setup();
    if (setup == Setup::ready) {
        m_pages->setCurrentWidget(m_formPage);
        resize(kWidth, kFormHeight);
    } else {
        m_pages->setCurrentWidget(m_noticePage);
        // The check is quick and mostly ends in the form, so the sheet starts at the form's size.
        resize(kWidth, setup == Setup::checking ? kFormHeight : kNoticeHeight);
        if (setup == Setup::checking) {
            m_noticeTitle->setText(tr("Overuje sa SMTP účet…"));
            m_noticeText->clear();
        } else if (setup == Setup::keychainFailed) {
            m_noticeTitle->setText(tr("Heslo SMTP účtu sa nepodarilo prečítať"));
            m_noticeText->setText(tr("Kľúčenka systému odpovedala: %1").arg(m_model->keychainError()));
        } else {
            m_noticeTitle->setText(tr("SMTP nie je nakonfigurované"));
            m_noticeText->setText(tr("Nastavte SMTP server v Nastaveniach → E-mail."));
        }
    }

    // The text is compared first because setText would move the cursor to the end and clear undo
    // history while the user is typing. It is only written when the model changed the recipient
    // itself, as useClientEmail() does.
    if (m_to->text() != m_model->to())
        m_to->setText(m_model->to());
    const std::optional<QString> &clientEmail = m_model->clientEmail();
    // With no client address, the button gets empty text; its visibility comes from the model.
    m_clientEmail->setText(plainMnemonicText(clientEmail.value_or(QString())));
    m_clientEmail->setVisible(m_model->showsClientEmailButton());
    m_missingEmail->setVisible(m_model->showsMissingClientEmail());
    m_copyAddress->setText(m_model->copyAddress());
    m_attachment->setText(m_model->attachmentName());
    // While a send is under way, the button shows a sending label, the button is disabled through
    // canSend(), and the busy bar appears.
    m_send->setText(m_model->isSending() ? tr("Odosiela sa…") : tr("Odoslať"));
    m_send->setEnabled(m_model->canSend());
    m_progress->setVisible(m_model->isSending());
}

// The alert is owned by Qt through WA_DeleteOnClose. m_alert only lets resultAlert() reach it
// while it is open.
void SendInvoiceEmailSheet::showResult(const SendInvoiceEmailModel::Result &result)
{
    // A failed send keeps the sheet as it was, so the user can correct it and send again.
    m_alert = new MessageDialog(result.success ? QMessageBox::Information : QMessageBox::Warning, result.title,
                              result.text, QMessageBox::Ok, this);
    m_alert->setObjectName(QStringLiteral("resultAlert"));
    m_alert->setAttribute(Qt::WA_DeleteOnClose);
    m_alert->setWindowModality(Qt::WindowModal);
    const bool success = result.success;
    // The flag is copied into the lambda because `result` is a reference that does not outlive
    // this call. After a success, accept() closes the sheet, and a sheet opened through
    // openSendInvoiceEmailSheet is then deleted.
    connect(m_alert, &QMessageBox::finished, this, [this, success] {
        m_alert = nullptr;
        if (success)
            accept();
    });
    // open() shows the alert window-modal without blocking, so the send result arrives and the
    // slot returns before the user answers.
    m_alert->open();
}

} // namespace tolm
