/*
 * A window-modal dialog that edits a stored document through an EditDocumentModel. The constructor
 * builds every widget once and binds each user edit to a model setter; the model's changed signal
 * runs refresh(), which copies the model's state back into the widgets, so the widgets show the
 * model and keep no state of their own. "Uložiť" goes through save(), which may first ask about an
 * earlier issue date, and then saveNow(), which closes only when the model stored the document.
 * "Zrušiť opakovanie" is stored at once by the model, and every way of closing passes through
 * reject(), which asks before dropping unsaved changes.
 */
#include "invoicing/forms/EditInvoiceView.h"

#include "invoicing/forms/DocumentDatesWidget.h"
#include "invoicing/forms/DocumentLanguagePickerWidget.h"
#include "invoicing/forms/DocumentTotalsWidget.h"
#include "invoicing/forms/IssueDateCheck.h"
#include "invoicing/forms/IssueDateQuestionDialog.h"
#include "invoicing/forms/EditRow.h"
#include "invoicing/forms/LineItemsEditorWidget.h"
#include "invoicing/forms/PaymentRecurrenceWidget.h"
#include "model/DocumentDate.h"
#include "ui/DiscardChangesDialog.h"
#include "model/UuidText.h"
#include "ui/FormPartsWidget.h"
#include "ui/LabelWidget.h"
#include "ui/SymbolIcon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tolm {

// The form is created on the heap and deletes itself when closed. It is window-modal over a parent
// and application-modal without one. open() returns at once without running a nested event loop,
// so a caller can connect documentSaved after this call and still receive the save.
EditInvoiceView *EditInvoiceView::present(QWidget *parent, ModelContext &context, const AppSettings &settings,
                                          InvoicePtr document)
{
    auto *form = new EditInvoiceView(context, settings, std::move(document), parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    form->QDialog::open();
    return form;
}

// m_model is built in the initializer list, before any widget, because the widgets below read it:
// the client list, the notes and the line items.
EditInvoiceView::EditInvoiceView(ModelContext &context, const AppSettings &settings, InvoicePtr document,
                                 QWidget *parent)
    : QDialog(parent), m_model(context, settings, std::move(document))
{
    initFormsResources();
    // Wider than the buttons need: the line editor's columns want the room.
    resize(800, 720);
    setMinimumSize(700, 480);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(style::css(style::cardBackground())));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header
    auto *header = new QHBoxLayout;
    header->setContentsMargins(24, 20, 24, 12);
    header->setSpacing(10);
    // The header label is set only here; refresh() updates the window title but not this label.
    // Both show the stored number, not the one being typed.
    m_title = makeLabel(m_model.title(), style::font(style::Text::Title2, QFont::Bold), QColor(0x1D, 0x1D, 0x1F), this);
    header->addWidget(m_title, 1);
    m_close = new QPushButton(tr("Zatvoriť"), this);
    m_close->setStyleSheet(style::borderedButtonCss());
    m_close->setAutoDefault(false);
    header->addWidget(m_close);
    m_save = new QPushButton(tr("Uložiť"), this);
    m_save->setStyleSheet(style::prominentButtonCss());
    m_save->setAutoDefault(false);
    header->addWidget(m_save);
    root->addLayout(header);
    // The general error label stays hidden until a save or a repetition cancel fails.
    m_error = makeLabel(QString(), style::font(style::Text::Caption), style::red(), this);
    m_error->setWordWrap(true);
    m_error->setContentsMargins(24, 0, 24, 8);
    m_error->hide();
    root->addWidget(m_error);
    root->addWidget(formDivider(this));

    // formScrollArea fills `sections` with the layout inside the scroll area; every box below is
    // added to it.
    QVBoxLayout *sections = nullptr;
    m_scroll = formScrollArea(this, sections);
    QWidget *content = m_scroll->widget();

    auto *numberBox = new FormBoxWidget(tr("Číslo dokladu"), content);
    auto *numberRow = new QHBoxLayout;
    numberRow->setContentsMargins(0, 4, 0, 4);
    numberRow->addWidget(formRowCaption(tr("Číslo"), numberBox));
    m_number = new QLineEdit(numberBox);
    m_number->setStyleSheet(formFieldCss());
    numberRow->addWidget(m_number, 1);
    numberBox->contentLayout()->addLayout(numberRow);
    // Why the typed number cannot be stored, under the field.
    m_numberError = makeLabel(QString(), style::font(style::Text::Caption), style::red(), numberBox);
    m_numberError->setWordWrap(true);
    m_numberError->hide();
    numberBox->contentLayout()->addWidget(m_numberError);
    sections->addWidget(numberBox);

    m_dates = new DocumentDatesWidget;
    sections->addWidget(new FormBoxWidget(tr("Dátumy"), m_dates, content));

    auto *languageBox = new FormBoxWidget(tr("Jazyk faktúry / dokumentu"), content);
    auto *languageRow = new QHBoxLayout;
    languageRow->setContentsMargins(0, 2, 0, 2);
    languageRow->addWidget(formRowCaption(tr("Jazyk"), languageBox));
    m_language = documentLanguagePicker(languageBox);
    languageRow->addWidget(m_language, 1);
    languageBox->contentLayout()->addLayout(languageRow);
    sections->addWidget(languageBox);

    auto *buyerBox = new FormBoxWidget(tr("Odberateľ"), content);
    auto *clientRow = new QHBoxLayout;
    clientRow->setContentsMargins(0, 4, 0, 0);
    clientRow->addWidget(formRowCaption(tr("Klient"), buyerBox));
    m_client = new QComboBox(buyerBox);
    // The manual entry carries an empty id, which is the model's empty selectedClientId. refresh()
    // finds entries by this data, so the ids here must use the same uuidText form.
    m_client->addItem(tr("— manuálne —"), QString());
    for (const ClientPtr &client : m_model.pickerClients())
        m_client->addItem(BuyerTexts::clientOptionText(*client), uuidText(client->id()));
    clientRow->addWidget(m_client, 1);
    buyerBox->contentLayout()->addLayout(clientRow);
    buyerBox->contentLayout()->addWidget(formDivider(buyerBox));
    // refresh() reaches each buyer field through m_buyerRows. EditRow forwards only user typing,
    // so refresh() filling a row never calls setBuyerField again.
    for (BuyerFields::Field field : BuyerFields::fields()) {
        auto *row = new EditRow(BuyerTexts::label(field, true), buyerBox);
        buyerBox->contentLayout()->addWidget(row);
        m_buyerRows.insert(field, row);
        connect(row, &EditRow::textEdited, this,
                [this, field](const QString &text) { m_model.setBuyerField(field, text); });
    }
    sections->addWidget(buyerBox);

    // The editor works on the model's own line list, not on a copy.
    m_lines = new LineItemsEditorWidget(m_model.lineItems());
    sections->addWidget(new FormBoxWidget(tr("Položky"), m_lines, content));

    m_totals = new DocumentTotalsWidget(content);
    sections->addWidget(m_totals);

    m_notes = formNotesField(nullptr);
    // The notes are filled before textChanged is connected below, because textChanged also fires
    // on setPlainText and would otherwise call setNotes during construction. refresh() never
    // rewrites the notes, so typing in them is never disturbed.
    m_notes->setPlainText(m_model.notes());
    sections->addWidget(new FormBoxWidget(tr("Poznámky"), m_notes, content));

    auto *paymentBox = new FormBoxWidget(tr("Platba a opakovanie"), content);
    auto *linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(0, 4, 0, 4);
    linkRow->addWidget(formRowCaption(tr("Odkaz na platbu"), paymentBox));
    m_paymentLink = new QLineEdit(paymentBox);
    m_paymentLink->setPlaceholderText(paymentLinkPlaceholder());
    m_paymentLink->setStyleSheet(formFieldCss());
    linkRow->addWidget(m_paymentLink, 1);
    paymentBox->contentLayout()->addLayout(linkRow);
    // refresh() shows or hides this container as a whole, depending on whether the document
    // repeats.
    m_recurrence = new QWidget(paymentBox);
    auto *recurrenceColumn = new QVBoxLayout(m_recurrence);
    recurrenceColumn->setContentsMargins(0, 0, 0, 4);
    recurrenceColumn->setSpacing(8);
    recurrenceColumn->addWidget(formDivider(m_recurrence));
    auto *recurrenceRow = new QHBoxLayout;
    recurrenceRow->setSpacing(6);
    recurrenceRow->addWidget(
        formSymbol(QStringLiteral(":/forms/icons/repeat-circle-fill.svg"), style::blue(), 16, m_recurrence));
    m_recurrenceText =
        makeLabel(QString(), style::font(style::Text::Subheadline), QColor(0x1D, 0x1D, 0x1F), m_recurrence);
    recurrenceRow->addWidget(m_recurrenceText);
    m_nextRecurrence = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), m_recurrence);
    recurrenceRow->addWidget(m_nextRecurrence);
    recurrenceRow->addStretch(1);
    m_cancelRecurrence = new QPushButton(symbolIcon(QStringLiteral(":/shell/icons/xmark-circle.svg"), style::red()),
                                         tr("Zrušiť opakovanie"), m_recurrence);
    m_cancelRecurrence->setIconSize(QSize(13, 13));
    m_cancelRecurrence->setCursor(Qt::PointingHandCursor);
    m_cancelRecurrence->setStyleSheet(style::plainButtonCss(style::red(), false, 12));
    recurrenceRow->addWidget(m_cancelRecurrence);
    recurrenceColumn->addLayout(recurrenceRow);
    paymentBox->contentLayout()->addWidget(m_recurrence);
    sections->addWidget(paymentBox);
    sections->addStretch(1);
    root->addWidget(m_scroll, 1);

    // Bindings
    connect(m_number, &QLineEdit::textEdited, &m_model, &EditDocumentModel::setNumber);
    connect(m_dates, &DocumentDatesWidget::issueDateEdited, &m_model, &EditDocumentModel::setIssueDate);
    connect(m_dates, &DocumentDatesWidget::deliveryDateEdited, &m_model, &EditDocumentModel::setDeliveryDate);
    connect(m_dates, &DocumentDatesWidget::dueDateEdited, &m_model, &EditDocumentModel::setDueDate);
    connect(m_dates, &DocumentDatesWidget::dueDaysEdited, &m_model, &EditDocumentModel::setDueDays);
    connect(m_dates, &DocumentDatesWidget::deliveryMethodEdited, &m_model, &EditDocumentModel::setDeliveryMethod);
    connect(m_dates, &DocumentDatesWidget::constantSymbolEdited, &m_model, &EditDocumentModel::setConstantSymbol);
    // activated fires only on a user's pick, so setCurrentIndex in refresh() does not call
    // setSelectedClientId, which would refill the buyer fields.
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_model.setInvoiceLanguage(m_language->itemData(index).toString()); });
    connect(m_client, &QComboBox::activated, this,
            [this](int index) { m_model.setSelectedClientId(m_client->itemData(index).toString()); });
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_model.setNotes(m_notes->toPlainText()); });
    connect(m_paymentLink, &QLineEdit::textEdited, &m_model, &EditDocumentModel::setPaymentLink);
    connect(m_cancelRecurrence, &QPushButton::clicked, this, &EditInvoiceView::cancelRecurrence);
    // The close button goes through the reject() override, just as Escape and the window's close
    // button do.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &EditInvoiceView::save);
    connect(&m_model, &EditDocumentModel::changed, this, &EditInvoiceView::refresh);
    connect(&m_model, &EditDocumentModel::documentSaved, this, &EditInvoiceView::documentSaved);
    // refresh() runs once here to fill the widgets from the model. The window is fitted
    // afterwards, so it is sized to the full content.
    refresh();
    fitFormWindow(this, m_scroll);
}

void EditInvoiceView::reject()
{
    // The form closes only when mayCloseForm allows it. It is told whether there are unsaved
    // changes and is given the open question and the discard confirmation that the form keeps.
    if (mayCloseForm(this, m_model.hasUnsavedChanges(), m_question, m_discardConfirmed))
        QDialog::reject();
}

void EditInvoiceView::save()
{
    // Clicks are ignored while a question box is open. They are also ignored when the document has
    // no lines, because save() is public and can be called even while the button is disabled.
    if (m_question || !m_model.canSave())
        return;
    if (const InvoicePtr later = m_model.laterIssuedDocument()) {
        // When another document of the same type was issued later, the form only asks here. The
        // save runs from the callback once the user confirms, and m_question holds the box until
        // then, so a second click does nothing.
        m_question = askEarlierIssueDate(this, earlierIssueDateQuestion(*later, documentDay(m_model.issueDate())),
                                         tr("Uložiť"), [this] { saveNow(); });
        return;
    }
    saveNow();
}

void EditInvoiceView::saveNow()
{
    const SaveDocumentResult result = m_model.save();
    // Exactly one error label is used per attempt. For example, a number that another document of
    // the same type already carries gives aboutNumber true: the reason goes under the number
    // field, the general label is hidden, and the view scrolls to the top.
    QLabel *shown = result.aboutNumber ? m_numberError : m_error;
    QLabel *hidden = result.aboutNumber ? m_error : m_numberError;
    hidden->hide();
    if (!result.saved) {
        shown->setText(result.error);
        shown->show();
        if (result.aboutNumber)
            m_scroll->verticalScrollBar()->setValue(0); // the number's box heads the form
        return;
    }
    shown->hide();
    // Closing happens only after a successful save. When the form came from present(), accept()
    // also deletes it.
    accept();
}

void EditInvoiceView::cancelRecurrence()
{
    // On success the model's error is empty and the label is hidden. A failure is shown in the
    // general label, never under the number.
    const SaveDocumentResult result = m_model.cancelRecurrence();
    m_error->setText(result.error);
    m_error->setVisible(!result.saved);
}

void EditInvoiceView::refresh()
{
    setWindowTitle(m_model.title());
    // A field that has focus is never overwritten, so refresh() does not move the cursor of the
    // user who is typing there.
    if (m_number->text() != m_model.number() && !m_number->hasFocus())
        m_number->setText(m_model.number());
    m_dates->showValues({documentDay(m_model.issueDate()), documentDay(m_model.deliveryDate()), documentDay(m_model.dueDate()),
                         m_model.dueDays(), m_model.deliveryMethod(), m_model.constantSymbol()});
    // findData returns -1 for a code that is not in the picker, and setting index -1 leaves the
    // picker with no entry chosen.
    m_language->setCurrentIndex(m_language->findData(m_model.invoiceLanguage()));
    // A client that is hidden (or gone) chooses no entry.
    m_client->setCurrentIndex(m_client->findData(m_model.selectedClientId()));
    // EditRow::setText itself skips a row that has focus.
    for (BuyerFields::Field field : BuyerFields::fields())
        m_buyerRows.value(field)->setText(m_model.buyer().value(field));
    m_totals->setRows(m_model.totalsRows());
    if (m_paymentLink->text() != m_model.paymentLink() && !m_paymentLink->hasFocus())
        m_paymentLink->setText(m_model.paymentLink());
    m_recurrence->setVisible(m_model.showsRecurrence());
    m_recurrenceText->setText(m_model.recurrenceText());
    m_nextRecurrence->setText(m_model.nextRecurrenceText());
    // The save button is enabled only while the document has at least one line.
    m_save->setEnabled(m_model.canSave());
}

} // namespace tolm
