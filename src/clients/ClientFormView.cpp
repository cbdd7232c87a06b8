/*
 * Builds the dialog in which a client is created or edited: a fixed-size window with a title, a
 * scroll area holding three section cards, and the cancel and save buttons. Each line edit is
 * registered in m_fields under its field name. fields() reads the texts back through that map, and
 * the same reading decides through canSave whether the save button is enabled. save() hands the
 * texts to saveClient, emits clientSaved and then accepts. present() shows the dialog modal and
 * leaves its deletion to Qt once it closes.
 */
#include "clients/ClientFormView.h"

#include "ui/FormPartsWidget.h"
#include "ui/FormSectionCard.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tolm {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 620;
// The notes editor grows with its wrapped text between two and five lines, then scrolls.
constexpr int kFewestNoteLines = 2;
constexpr int kMostNoteLines = 5;

} // namespace

ClientFormView *ClientFormView::present(QWidget *parent, ModelContext &context, ClientFormMode mode)
{
    auto *form = new ClientFormView(context, std::move(mode), parent);
    // Because of this, the pointer returned by present() must not be used after the dialog has
    // closed.
    form->setAttribute(Qt::WA_DeleteOnClose);
    // With no parent there is no window to attach to, so the dialog blocks the whole application
    // instead.
    form->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // open() returns at once, unlike exec(), so the result arrives through clientSaved and the
    // dialog's own signals.
    form->open();
    return form;
}

ClientFormView::ClientFormView(ModelContext &context, ClientFormMode mode, QWidget *parent, const Clock &clock)
    : QDialog(parent), m_context(context), m_mode(std::move(mode)), m_clock(clock)
{
    initFormsResources();
    setObjectName(QStringLiteral("clientForm"));
    const bool edit = m_mode.isEdit();
    setWindowTitle(edit ? tr("Upraviť klienta") : tr("Nový klient"));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("QDialog#clientForm { background: %1; }").arg(style::css(style::windowBackground())));
    // A new client starts with every field empty; an edited one starts from its stored values,
    // with the address split into street, city and postal code.
    const ClientFormFields start = edit ? clientFormFields(*m_mode.client) : ClientFormFields{};

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    m_title = new QLabel(edit ? tr("Upraviť klienta") : tr("Nový klient"), this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(style::font(style::Text::Title2, QFont::Bold));
    m_title->setContentsMargins(0, 0, 0, 4);
    column->addWidget(m_title);

    // The sections scroll between the fixed title and buttons; the sheet keeps its size.
    auto *scroll = new QScrollArea(this);
    // The content follows the viewport's width, so with the horizontal bar turned off only
    // vertical scrolling remains.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("formContent"));
    content->setStyleSheet(
        QStringLiteral("QWidget#formContent { background: %1; }").arg(style::css(style::windowBackground())) +
        formFieldCss());
    auto *sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 4, 0);
    sections->setSpacing(16);

    auto *contact = new FormSectionCard(tr("Kontakt"), content);
    addField(contact, QStringLiteral("companyName"), tr("Firma"), start.companyName);
    addField(contact, QStringLiteral("name"), tr("Meno / kontakt"), start.name);
    addField(contact, QStringLiteral("email"), tr("E-mail"), start.email);
    addField(contact, QStringLiteral("phone"), tr("Telefón"), start.phone);
    sections->addWidget(contact);

    auto *billing = new FormSectionCard(tr("Fakturačné údaje"), content);
    addField(billing, QStringLiteral("addrStreet"), tr("Ulica a číslo"), start.addrStreet);
    addField(billing, QStringLiteral("addrCity"), tr("Mesto"), start.addrCity);
    addField(billing, QStringLiteral("addrPostal"), tr("PSČ"), start.addrPostal);
    addField(billing, QStringLiteral("country"), tr("Štát"), start.country);
    addField(billing, QStringLiteral("ico"), tr("IČO"), start.ico);
    addField(billing, QStringLiteral("dic"), tr("DIČ"), start.dic);
    addField(billing, QStringLiteral("icDph"), tr("IČ DPH"), start.icDph);
    addField(billing, QStringLiteral("iban"), tr("IBAN"), start.iban);
    sections->addWidget(billing);

    auto *notes = new FormSectionCard(tr("Poznámky"), content);
    // The notes editor is kept out of m_fields; fields() reads it separately.
    m_notes = new QPlainTextEdit(content);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setPlaceholderText(tr("Poznámky..."));
    m_notes->setAccessibleName(tr("Poznámky..."));
    m_notes->setFont(style::font(style::Text::Body));
    // Tab moves to the next control instead of inserting a tab character into the notes.
    m_notes->setTabChangesFocus(true);
    m_notes->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; border: 1px solid %1; "
                                          "border-radius: 5px; } QPlainTextEdit:focus { border: 1px solid %2; }")
                               .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), style::css(style::blue())));
    m_notes->setPlainText(start.notes);
    const auto fitNotes = [this] { fitTextLines(m_notes, kFewestNoteLines, kMostNoteLines); };
    connect(m_notes, &QPlainTextEdit::textChanged, this, fitNotes);
    // The wrapped line count is only known once the editor has its width.
    QTimer::singleShot(0, this, fitNotes);
    // This call sizes the editor before the dialog is shown; the deferred call above corrects it
    // once the layout has given the editor its width.
    fitNotes();
    notes->addRow(m_notes);
    sections->addWidget(notes);
    sections->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    m_cancel = new QPushButton(tr("Zrušiť"), this);
    m_cancel->setStyleSheet(style::borderedButtonCss());
    // Without this, a focused cancel button would become the default and take the Return key away
    // from the save button.
    m_cancel->setAutoDefault(false);
    m_save = new QPushButton(edit ? tr("Uložiť") : tr("Vytvoriť"), this);
    m_save->setStyleSheet(style::prominentButtonCss());
    // Return in any line edit triggers the save button, but only while canSave keeps it enabled.
    m_save->setDefault(true);
    for (QPushButton *button : {m_cancel, m_save})
        button->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(m_cancel, 0, Qt::AlignVCenter);
    buttons->addStretch(1);
    buttons->addWidget(m_save, 0, Qt::AlignVCenter);
    column->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &ClientFormView::save);
    // Only the name and the company take part in canSave, so only their changes need to re-check
    // the button.
    for (const QString &name : {QStringLiteral("name"), QStringLiteral("companyName")})
        connect(m_fields.value(name), &QLineEdit::textChanged, this, &ClientFormView::updateSaveButton);
    // Sets the starting state: disabled for a new form, and for an edited one enabled only when
    // the stored name or company holds more than blanks.
    updateSaveButton();
    m_fields.value(QStringLiteral("companyName"))->setFocus();
}

QLineEdit *ClientFormView::addField(FormSectionCard *section, const QString &name, const QString &label,
                                    const QString &text)
{
    auto *field = new QLineEdit(text, section);
    field->setObjectName(name);
    field->setFont(style::font(style::Text::Body));
    field->setAccessibleName(label);
    // Puts the cursor at the start so that a long prefilled text shows its beginning rather than
    // its end.
    field->setCursorPosition(0);
    section->addLabelledRow(label, field);
    // The key must match the names read in fields(), because that lookup finds the edits only
    // through this map.
    m_fields.insert(name, field);
    return field;
}

QLineEdit *ClientFormView::field(const QString &name) const
{
    // Gives null for a name that was never added.
    return m_fields.value(name);
}

ClientFormFields ClientFormView::fields() const
{
    const auto text = [this](const char *name) { return m_fields.value(QLatin1String(name))->text(); };
    ClientFormFields fields;
    fields.companyName = text("companyName");
    fields.name = text("name");
    fields.email = text("email");
    fields.phone = text("phone");
    fields.addrStreet = text("addrStreet");
    fields.addrCity = text("addrCity");
    fields.addrPostal = text("addrPostal");
    fields.country = text("country");
    fields.ico = text("ico");
    fields.dic = text("dic");
    fields.icDph = text("icDph");
    fields.iban = text("iban");
    fields.notes = m_notes->toPlainText();
    return fields;
}

void ClientFormView::updateSaveButton()
{
    // Runs on every change of the name or company text and reads the whole form each time.
    m_save->setEnabled(canSave(fields()));
}

void ClientFormView::save()
{
    const ClientFormFields typed = fields();
    // Checked again because save() is public and can be called while the button is disabled.
    if (!canSave(typed))
        return;
    const ClientPtr client = saveClient(m_context, m_mode, typed, m_clock);
    emit clientSaved(client);
    // The signal is emitted before accept(), so its receivers run while the dialog still exists; a
    // dialog opened by present() is deleted once it closes.
    accept();
}

} // namespace tolm
