/*
 * Builds the new-document dialog around its own NewDocumentModel, which every section reads and
 * writes. The constructor prefills the model, lays out a header, a type and number row, a
 * scrolling column of sections and a button row, then connects each editing widget's signal to a
 * model setter. The model's changed signal drives refresh, which copies every model value back
 * into the widgets, so edits go from widget to model and return through refresh. Pressing Create
 * runs create, which may first ask about an earlier issue date; createNow then stores the
 * document, or shows the model's error and keeps the form open.
 */
#include "invoicing/forms/NewInvoiceView.h"

#include "invoicing/forms/BuyerSectionWidget.h"
#include "invoicing/forms/DepositSectionWidget.h"
#include "invoicing/forms/DocumentDatesWidget.h"
#include "invoicing/forms/DocumentLanguagePickerWidget.h"
#include "invoicing/forms/DocumentTotalsWidget.h"
#include "invoicing/forms/IssueDateCheck.h"
#include "invoicing/forms/IssueDateQuestionDialog.h"
#include "invoicing/forms/LineItemsEditorWidget.h"
#include "invoicing/forms/PaymentRecurrenceWidget.h"
#include "invoicing/forms/PickerOptions.h"
#include "invoicing/forms/ProjectChecklistWidget.h"
#include "model/DocumentDate.h"
#include "ui/DiscardChangesDialog.h"
#include "ui/FormPartsWidget.h"
#include "ui/LabelWidget.h"
#include "ui/SegmentedControlWidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Maps the picker's options to document types in the same order, so segment i stands for types[i];
// the type binding turns an index into a type and refresh turns the model's type back into an
// index.
QList<InvoiceType> offeredTypes()
{
    QList<InvoiceType> types;
    for (const PickerOption &option : newDocumentTypeOptions())
        types.append(InvoiceType(option.value.toInt()));
    return types;
}

} // namespace

NewInvoiceView *NewInvoiceView::present(QWidget *parent, ModelContext &context, AppSettings &settings,
                                        const NewDocumentStart &start)
{
    // The form deletes itself once closed, so the returned pointer is only good while it is open.
    auto *form = new NewInvoiceView(context, settings, start, parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Blocks only the parent's window when there is one, otherwise the whole application.
    form->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // open() returns at once instead of running a nested loop as exec() would, so present hands
    // back the form while it is still showing.
    form->QDialog::open();
    return form;
}

NewInvoiceView::NewInvoiceView(ModelContext &context, AppSettings &settings, const NewDocumentStart &start,
                               QWidget *parent, const Clock &clock)
    : QDialog(parent), m_model(context, settings, clock)
{
    initFormsResources();
    // The model is prefilled before any section exists, so the final refresh shows the start
    // values.
    m_model.prefill(start);
    resize(900, 720);
    setMinimumSize(760, 520);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(style::css(style::cardBackground())));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header
    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 16, 20, 10);
    m_title = makeLabel(QString(), style::font(style::Text::Title2, QFont::Bold), QColor(0x1D, 0x1D, 0x1F), this);
    header->addWidget(m_title);
    header->addStretch(1);
    root->addLayout(header);
    root->addWidget(formDivider(this));

    // Type and number
    auto *typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(20, 10, 20, 10);
    typeRow->setSpacing(12);
    auto *numberGroup = new QHBoxLayout;
    numberGroup->setSpacing(6);
    numberGroup->addWidget(
        makeLabel(tr("Číslo faktúry:"), style::font(style::Text::Subheadline), style::secondaryText(), this));
    m_number = new QLineEdit(this);
    m_number->setFixedWidth(140);
    m_number->setFont(style::monospacedDigits(style::Text::Subheadline));
    m_number->setStyleSheet(formFieldCss());
    numberGroup->addWidget(m_number);
    typeRow->addLayout(numberGroup);
    typeRow->addStretch(1);
    QStringList typeCaptions;
    for (const PickerOption &option : newDocumentTypeOptions())
        typeCaptions << option.text;
    m_typePicker = new SegmentedControlWidget(typeCaptions, this);
    m_typePicker->setMinimumWidth(300);
    typeRow->addWidget(m_typePicker);
    root->addLayout(typeRow);
    root->addWidget(formDivider(this));

    // The scrolling sections
    QVBoxLayout *sections = nullptr;
    m_scroll = formScrollArea(this, sections);
    QWidget *content = m_scroll->widget();

    // The language row sits 8 closer to the buyer box than the sections to each other.
    auto *top = new QVBoxLayout;
    top->setSpacing(12);
    auto *languageRow = new QHBoxLayout;
    languageRow->setSpacing(6);
    languageRow->addStretch(1);
    languageRow->addWidget(
        makeLabel(tr("Jazyk dokumentu:"), style::font(style::Text::Caption), style::secondaryText(), content));
    m_language = documentLanguagePicker(content);
    m_language->setMinimumWidth(120);
    m_language->setToolTip(tr("Jazyk faktúry / dokumentu"));
    languageRow->addWidget(m_language);
    top->addLayout(languageRow);

    top->addWidget(new FormBoxWidget(tr("Odberateľ"), m_buyer = new BuyerSectionWidget(m_model), content));
    sections->addLayout(top);

    m_projects = new ProjectChecklistWidget(m_model);
    sections->addWidget(m_projectsBox = new FormBoxWidget(tr("Neuhradené projekty klienta"), m_projects, content));
    // The line editor works directly on the model's line-item collection, with no signal
    // connection made here.
    m_lines = new LineItemsEditorWidget(m_model.lineItems());
    sections->addWidget(new FormBoxWidget(tr("Položky"), m_lines, content));

    m_totals = new DocumentTotalsWidget(content);
    sections->addWidget(m_totals);

    m_dates = new DocumentDatesWidget;
    sections->addWidget(new FormBoxWidget(tr("Dátumy"), m_dates, content));
    m_deposit = new DepositSectionWidget(m_model);
    sections->addWidget(m_depositBox = new FormBoxWidget(tr("Odpočet zálohy"), m_deposit, content));
    m_notes = formNotesField(nullptr);
    sections->addWidget(new FormBoxWidget(tr("Poznámky"), m_notes, content));
    m_payment = new PaymentRecurrenceWidget;
    sections->addWidget(new FormBoxWidget(tr("Platba a opakovanie"), m_payment, content));
    sections->addStretch(1);
    root->addWidget(m_scroll, 1);
    root->addWidget(formDivider(this));

    // Buttons
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 16, 24, 16);
    buttons->setSpacing(12);
    m_cancel = new QPushButton(tr("Zrušiť"), this);
    m_cancel->setStyleSheet(style::borderedButtonCss(true));
    // With autoDefault off, pressing Enter inside a field does not trigger Cancel or Create.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    // Holds the error text of a failed creation; it stays hidden until createNow fails and is
    // hidden again on success.
    m_error = makeLabel(QString(), style::font(style::Text::Caption), style::red(), this);
    m_error->setWordWrap(true);
    m_error->hide();
    buttons->addWidget(m_error, 1);
    buttons->addStretch(0);
    m_create = new QPushButton(tr("Vytvoriť"), this);
    m_create->setStyleSheet(style::prominentButtonCss(true));
    m_create->setAutoDefault(false);
    buttons->addWidget(m_create);
    root->addLayout(buttons);

    // Bindings
    connect(m_number, &QLineEdit::textEdited, &m_model, &NewDocumentModel::setInvoiceNumber);
    connect(m_typePicker, &SegmentedControlWidget::activated, this,
            [this](int index) { m_model.setInvType(offeredTypes().value(index, InvoiceType::invoice)); });
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_model.setInvoiceLanguage(m_language->itemData(index).toString()); });
    connect(m_dates, &DocumentDatesWidget::issueDateEdited, &m_model, &NewDocumentModel::setIssueDate);
    connect(m_dates, &DocumentDatesWidget::deliveryDateEdited, &m_model, &NewDocumentModel::setDeliveryDate);
    connect(m_dates, &DocumentDatesWidget::dueDateEdited, &m_model, &NewDocumentModel::setDueDate);
    connect(m_dates, &DocumentDatesWidget::dueDaysEdited, &m_model, &NewDocumentModel::setDueDays);
    connect(m_dates, &DocumentDatesWidget::deliveryMethodEdited, &m_model, &NewDocumentModel::setDeliveryMethod);
    connect(m_dates, &DocumentDatesWidget::constantSymbolEdited, &m_model, &NewDocumentModel::setConstantSymbol);
    // textChanged also fires for programmatic text, so filling the field from the model writes the
    // same text back to the model.
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_model.setNotes(m_notes->toPlainText()); });
    connect(m_payment, &PaymentRecurrenceWidget::paymentLinkEdited, &m_model, &NewDocumentModel::setPaymentLink);
    connect(m_payment, &PaymentRecurrenceWidget::recurrenceEdited, &m_model, &NewDocumentModel::setRecurringFrequency);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_create, &QPushButton::clicked, this, &NewInvoiceView::create);
    // Every model change triggers a full refresh of the visible state.
    connect(&m_model, &NewDocumentModel::changed, this, &NewInvoiceView::refresh);
    connect(&m_model, &NewDocumentModel::documentCreated, this, &NewInvoiceView::documentCreated);

    // refresh never writes the notes, so this is the only point where the field is filled from the
    // model.
    m_notes->setPlainText(m_model.notes());
    refresh();
    fitFormWindow(this, m_scroll);
}

void NewInvoiceView::reject()
{
    // Closes only when mayCloseForm agrees, given whether the model has unsaved changes; the
    // open-question pointer and the confirmation flag are handed to it.
    if (mayCloseForm(this, m_model.hasUnsavedChanges(), m_question, m_discardConfirmed))
        QDialog::reject();
}

void NewInvoiceView::create()
{
    // While a question is open, another click does nothing, so a second dialog never stacks on the
    // first; a model that cannot create yet is ignored as well.
    if (m_question || !m_model.canCreate())
        return;
    // When a document exists that was issued later than this issue date, the user is asked first,
    // and createNow runs only from the question's confirming action; returning here keeps the form
    // open meanwhile.
    if (const InvoicePtr later = m_model.laterIssuedDocument()) {
        m_question = askEarlierIssueDate(this, earlierIssueDateQuestion(*later, documentDay(m_model.issueDate())),
                                         tr("Vytvoriť"), [this] { createNow(); });
        return;
    }
    createNow();
}

void NewInvoiceView::createNow()
{
    const CreateDocumentResult result = m_model.createDocument();
    // A result with no document means the model refused or failed; its error is shown under the
    // buttons and the form stays open.
    if (!result.document) {
        m_error->setText(result.error);
        m_error->show();
        return;
    }
    m_error->hide();
    // Accepting closes the form and, through WA_DeleteOnClose, deletes it; documentCreated has
    // been relayed from the model beforehand.
    accept();
}

void NewInvoiceView::refresh()
{
    m_title->setText(m_model.title());
    setWindowTitle(m_model.title());
    // The number field is rewritten only when it differs and the user is not typing in it, so the
    // model's echo of a keystroke does not reset the text and cursor.
    if (m_number->text() != m_model.invoiceNumber() && !m_number->hasFocus())
        m_number->setText(m_model.invoiceNumber());
    m_typePicker->setCurrentIndex(int(offeredTypes().indexOf(m_model.invType())));
    // When the model's language is not among the items, findData gives -1, which leaves the combo
    // box with no selection.
    m_language->setCurrentIndex(m_language->findData(m_model.invoiceLanguage()));
    m_buyer->refresh();
    // The projects box appears only when the model has unpaid projects to offer.
    m_projectsBox->setVisible(!m_model.unpaidProjects().isEmpty());
    m_projects->refresh();
    m_totals->setRows(m_model.totalsRows());
    m_dates->showValues({documentDay(m_model.issueDate()), documentDay(m_model.deliveryDate()),
                         documentDay(m_model.dueDate()), m_model.dueDays(), m_model.deliveryMethod(),
                         m_model.constantSymbol()});
    m_depositBox->setVisible(m_model.isDepositBoxShown());
    m_deposit->refresh();
    m_payment->showValues(m_model.paymentLink(), m_model.recurringFrequency());
    // Create stays disabled for as long as the model reports that it cannot create.
    m_create->setEnabled(m_model.canCreate());
}

} // namespace tolm
