/*
 * Holds an editable copy of an existing document's fields, lets the form change them one at a
 * time, and writes them back to the Invoice on save. The constructor copies the fields into
 * members and hands the line items to m_lines. Each setter updates one member and emits changed
 * only on a real change, and line edits are forwarded as changed too. save() checks the number,
 * writes the members into the Invoice and then calls the context's save. If that save fails, the
 * earlier values are put back, so a failed save leaves the document as it was.
 */
#include "invoicing/forms/EditDocumentModel.h"

#include "invoicing/forms/DueDays.h"
#include "invoicing/forms/FormState.h"
#include "invoicing/forms/IssueDateCheck.h"
#include "model/AppSettings.h"
#include "model/BlankTrimming.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
#include "model/DocumentReferences.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEditDocument, "tolm.forms.editdocument")

namespace tolm {

namespace {

// Puts back the fields save() writes.
void restore(Invoice &document, const Invoice::Fields &before)
{
    document.setNumber(before.number);
    document.setVariableSymbol(before.variableSymbol);
    document.setLineItemsJSON(before.lineItemsJSON);
    document.setNotes(before.notes);
    document.setIssueDate(before.issueDate);
    document.setDueDate(before.dueDate);
    document.setDeliveryDate(before.deliveryDate);
    document.setDeliveryMethod(before.deliveryMethod);
    document.setConstantSymbol(before.constantSymbol);
    document.setInvoiceLanguage(before.invoiceLanguage);
    document.setBuyerCompany(before.buyerCompany);
    document.setBuyerName(before.buyerName);
    document.setBuyerAddress(before.buyerAddress);
    document.setBuyerCountry(before.buyerCountry);
    document.setBuyerICO(before.buyerICO);
    document.setBuyerDIC(before.buyerDIC);
    document.setBuyerICDPH(before.buyerICDPH);
    document.setClientIdString(before.clientIdString);
    document.setPaymentLink(before.paymentLink);
}

} // namespace

EditDocumentModel::EditDocumentModel(ModelContext &context, const AppSettings &settings, InvoicePtr document,
                                     QObject *parent)
    : QObject(parent), m_context(context), m_document(std::move(document))
{
    // The clients are fetched once. A client added later neither appears in the picker nor matches
    // in setSelectedClientId for this model.
    m_clients = context.fetch(queries::clientsByName());
    const Invoice &d = *m_document;
    m_number = d.number();
    m_issueDate = d.issueDate();
    m_deliveryDate = d.deliveryDate();
    // Delivery follows the issue date only when both fall on the same day. In that case
    // setIssueDate moves delivery along with it.
    m_deliveryFollowsIssue = documentDay(m_deliveryDate) == documentDay(m_issueDate);
    m_dueDate = d.dueDate();
    // A stored due date need not match a standard term. The nearest term is only what the spin box
    // shows, while m_dueDate keeps the exact date.
    m_dueDays = nearestDueDays(d.issueDate(), d.dueDate());
    m_deliveryMethod = d.deliveryMethod();
    m_constantSymbol = d.constantSymbol();
    m_invoiceLanguage = d.invoiceLanguage();
    m_selectedClientId = d.clientIdString();
    m_buyer = {d.buyerCompany(), d.buyerName(), d.buyerAddress(), d.buyerCountry(),
               d.buyerICO(),     d.buyerDIC(),  d.buyerICDPH()};
    m_notes = d.notes();
    m_paymentLink = d.paymentLink();
    // Pricing comes from the document itself, with only the symbol position taken from the
    // settings. Edited lines therefore keep the document's currency, VAT rate and VAT status.
    m_lines.setPricing({d.currencySymbol(), d.vatRate(), d.isVatPayer(), settings.currencySymbolPosition()});
    m_lines.setItems(d.lineItems());

    // Both signals from the lines model count as a form change.
    connect(&m_lines, &LineItemsModel::linesChanged, this, &EditDocumentModel::changed);
    connect(&m_lines, &LineItemsModel::lineEdited, this, &EditDocumentModel::changed);
}

QString EditDocumentModel::title() const
{
    return tr("Upraviť: %1 %2").arg(displayName(m_document->type()), m_document->number());
}

void EditDocumentModel::setNumber(const QString &number)
{
    if (replaceValue(m_number, number))
        emit changed();
}

void EditDocumentModel::setIssueDate(const QDate &day)
{
    const QDateTime date = documentDateAtMidday(day);
    // An invalid day or an unchanged date is ignored.
    if (!date.isValid() || date == m_issueDate)
        return;
    // The shift is measured before m_issueDate changes, because it counts from the old issue day.
    // For example, moving from 1 to 4 March gives 3, and a due date of 15 March becomes 18 March.
    const qint64 moved = documentDay(m_issueDate).daysTo(day);
    m_issueDate = date;
    if (m_deliveryFollowsIssue)
        m_deliveryDate = m_issueDate;
    // An existing due date moves by the same number of days, so the term is kept. A missing due
    // date is computed from the term instead.
    if (m_dueDate.isValid() && moved != 0)
        m_dueDate = documentDateDaysLater(m_dueDate, moved);
    else if (!m_dueDate.isValid())
        m_dueDate = documentDateDaysLater(m_issueDate, m_dueDays);
    emit changed();
}

void EditDocumentModel::setDeliveryDate(const QDate &day)
{
    const QDateTime date = documentDateAtMidday(day);
    if (!date.isValid() || !replaceValue(m_deliveryDate, date))
        return;
    // Once delivery is set by hand, it stops following the issue date.
    m_deliveryFollowsIssue = false;
    emit changed();
}

void EditDocumentModel::setDueDate(const QDate &day)
{
    const QDateTime date = documentDateAtMidday(day);
    if (date.isValid() && replaceValue(m_dueDate, date))
        emit changed();
}

bool EditDocumentModel::setDueDays(int days)
{
    // A negative term is refused. The false return tells the caller, and nothing changes.
    if (days < 0)
        return false;
    m_dueDays = days;
    const QDateTime due = documentDateDaysLater(m_issueDate, days);
    // If the computed date is invalid, the due date falls back to the issue date, which means due
    // on issue.
    m_dueDate = due.isValid() ? due : m_issueDate;
    emit changed();
    return true;
}

void EditDocumentModel::setDeliveryMethod(const QString &method)
{
    if (replaceValue(m_deliveryMethod, method))
        emit changed();
}

void EditDocumentModel::setConstantSymbol(const QString &symbol)
{
    if (replaceValue(m_constantSymbol, symbol))
        emit changed();
}

void EditDocumentModel::setInvoiceLanguage(const QString &code)
{
    if (replaceValue(m_invoiceLanguage, code))
        emit changed();
}

QList<ClientPtr> EditDocumentModel::pickerClients() const
{
    QList<ClientPtr> shown;
    for (const ClientPtr &client : m_clients) {
        // Hidden clients stay in m_clients, so setSelectedClientId still finds a document's client
        // after it is hidden.
        if (!client->isHidden())
            shown.append(client);
    }
    return shown;
}

void EditDocumentModel::setSelectedClientId(const QString &clientId)
{
    if (clientId == m_selectedClientId)
        return;
    if (clientId.isEmpty()) {
        // The manual entry: the buyer fields and the stored client link stay as they are.
        m_selectedClientId = clientId;
        emit changed();
        return;
    }
    // An unknown id changes nothing: no member is set and no signal goes out.
    for (const ClientPtr &client : m_clients) {
        if (uuidText(client->id()) == clientId) {
            m_selectedClientId = clientId;
            // Choosing a client overwrites every buyer field with that client's data, which drops
            // any hand edits.
            m_buyer = BuyerFields::fromClient(*client);
            emit changed();
            return;
        }
    }
}

void EditDocumentModel::setBuyerField(BuyerFields::Field field, const QString &text)
{
    if (m_buyer.value(field) == text)
        return;
    m_buyer.setValue(field, text);
    emit changed();
}

QList<TotalsRow> EditDocumentModel::totalsRows() const
{
    // The totals use the document's own VAT status and rate, the same ones given to m_lines.
    return editDocumentTotalsRows(m_lines.items(), m_document->isVatPayer(), m_document->vatRate(),
                                  m_document->currencySymbol());
}

void EditDocumentModel::setNotes(const QString &notes)
{
    if (replaceValue(m_notes, notes))
        emit changed();
}

void EditDocumentModel::setPaymentLink(const QString &link)
{
    if (replaceValue(m_paymentLink, link))
        emit changed();
}

bool EditDocumentModel::showsRecurrence() const
{
    return m_document->isRecurringTemplate();
}

QString EditDocumentModel::recurrenceText() const
{
    return tr("Opakuje sa: %1").arg(displayName(m_document->recurringFrequency()));
}

QString EditDocumentModel::nextRecurrenceText() const
{
    const auto next = m_document->recurringNextDate();
    // The text is empty when there is no valid next date, so the caller can leave it out.
    if (!next || !next->isValid())
        return {};
    return tr("· ďalšia: %1").arg(QLocale().toString(documentDay(*next), QLocale::ShortFormat));
}

SaveDocumentResult EditDocumentModel::cancelRecurrence()
{
    Invoice &d = *m_document;
    // A document that is not a template needs no change and reports success.
    if (!d.isRecurringTemplate())
        return {true, {}};
    const Invoice::Fields before = d.fields();
    d.setIsRecurringTemplate(false);
    d.setRecurringFrequency(RecurringFrequency::none);
    d.setRecurringNextDate(std::nullopt);
    // If the save fails, the three recurrence fields are put back from the snapshot, so the
    // document keeps its recurrence.
    if (!m_context.save()) {
        qCWarning(lcEditDocument) << "the repetition of document" << before.number << "could not be ended";
        d.setIsRecurringTemplate(before.isRecurringTemplate);
        d.setRecurringFrequencyRaw(before.recurringFrequencyRaw);
        d.setRecurringNextDate(before.recurringNextDate);
        return {false, tr("Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús "
                          "to znova.")};
    }
    // changed is emitted only after a successful save, so the form redraws without the recurrence.
    emit changed();
    return {true, {}};
}

InvoicePtr EditDocumentModel::laterIssuedDocument() const
{
    // Only a moved issue date is questioned: a document stored that way stays as it was.
    if (documentDay(m_issueDate) == documentDay(m_document->issueDate()))
        return nullptr;
    // Only documents of the same type are compared.
    const auto documents = m_context.fetch(queries::documentsOfType(m_document->type()));
    return tolm::laterIssuedDocument(documents, m_document->type(), documentDay(m_issueDate), m_document.get());
}

bool EditDocumentModel::hasUnsavedChanges() const
{
    const Invoice &d = *m_document;
    const BuyerFields stored{d.buyerCompany(), d.buyerName(), d.buyerAddress(), d.buyerCountry(),
                             d.buyerICO(),     d.buyerDIC(),  d.buyerICDPH()};
    // A number cleared by the user counts as no change. save() handles this the same way, keeping
    // the old number.
    const QString typed = trimBlanks(m_number);
    // A cleared client selection is not a change either, because save() leaves the stored link as
    // it is.
    return (!typed.isEmpty() && typed != d.number()) || m_issueDate != d.issueDate() ||
           m_deliveryDate != d.deliveryDate() || m_dueDate != d.dueDate() || m_deliveryMethod != d.deliveryMethod() ||
           m_constantSymbol != d.constantSymbol() || m_invoiceLanguage != d.invoiceLanguage() ||
           !(m_buyer == stored) || (!m_selectedClientId.isEmpty() && m_selectedClientId != d.clientIdString()) ||
           m_lines.items() != d.lineItems() || m_notes != d.notes() || m_paymentLink != d.paymentLink();
}

SaveDocumentResult EditDocumentModel::save()
{
    // A document with no lines is refused before anything is touched.
    if (m_lines.isEmpty())
        return {false, tr("Doklad bez položiek sa nedá uložiť.")};
    Invoice &d = *m_document;
    const QString typed = trimBlanks(m_number);
    const QString number = typed.isEmpty() ? d.number() : typed;
    if (number != d.number()) {
        // The documents that name this one would lose it (a credit note would stand as a refund, a
        // deposit would be asked again): it keeps its number while they name it.
        const QList<InvoicePtr> naming = documentsNaming(d, m_context.fetch(Query<Invoice>()));
        if (!naming.isEmpty()) {
            QStringList names;
            for (const InvoicePtr &other : naming)
                names.append(displayName(other->type()) + u' ' + other->number());
            return {false,
                    tr("Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.")
                        .arg(names.join(QStringLiteral(", ")), d.number()),
                    true};
        }
        const auto documents = m_context.fetch(queries::documentsOfType(d.type()));
        // Only documents of the same type are checked, so the same number may exist on a document
        // of another type.
        if (isDocumentNumberTaken(documents, d.type(), number, &d))
            return {false, tr("Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.").arg(number)};
    }

    // The snapshot is taken before the first write, so restore() can undo every field written
    // below, including the line items.
    const Invoice::Fields before = d.fields();
    // The line items are written first. If they fail, no other field has been set yet, and the
    // method returns without calling the context's save.
    if (d.setLineItems(m_lines.items()) != ListWrite::Written)
        return {false, tr("Položky dokladu sa nedajú zapísať.")};
    // A symbol made from the number follows a new number, unless the new number gives that symbol too
    // (its digits in another layout): then it stays, and a payment already made to it still matches.
    if (number != before.number && isVariableSymbolOf(before.variableSymbol, d.type(), before.number) &&
        !isVariableSymbolOf(before.variableSymbol, d.type(), number))
        d.setVariableSymbol(uniqueVariableSymbol(d.type(), number, m_context.fetch(Query<Invoice>()), &d));
    // The number is set after the variable-symbol check above, because that check compares against
    // the old number kept in `before`.
    d.setNumber(number);
    d.setNotes(m_notes);
    d.setIssueDate(m_issueDate);
    d.setDueDate(m_dueDate);
    d.setDeliveryDate(m_deliveryDate);
    d.setDeliveryMethod(m_deliveryMethod);
    d.setConstantSymbol(m_constantSymbol);
    d.setInvoiceLanguage(m_invoiceLanguage);
    d.setBuyerCompany(m_buyer.company);
    d.setBuyerName(m_buyer.name);
    d.setBuyerAddress(m_buyer.address);
    d.setBuyerCountry(m_buyer.country);
    d.setBuyerICO(m_buyer.ico);
    d.setBuyerDIC(m_buyer.dic);
    d.setBuyerICDPH(m_buyer.icDph);
    // An empty selection keeps the stored client link, as the manual entry in setSelectedClientId
    // does.
    if (!m_selectedClientId.isEmpty())
        d.setClientIdString(m_selectedClientId);
    d.setPaymentLink(m_paymentLink);
    // The context's save comes last. On failure, every field set above is put back from the
    // snapshot taken before the writes, and an error text is returned.
    if (!m_context.save()) {
        qCWarning(lcEditDocument) << "the changes of document" << before.number << "could not be saved";
        restore(d, before);
        return {false, tr("Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to "
                          "znova.")};
    }
    // Only documentSaved is emitted here, carrying the edited document, and changed is not.
    emit documentSaved(m_document);
    return {true, {}};
}

} // namespace tolm
