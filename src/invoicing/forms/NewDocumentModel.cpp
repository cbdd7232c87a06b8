/*
 * Holds the new-document form's state and turns it into a stored invoice. The constructor reads
 * clients, projects and documents and takes its dates from the clock. prefill then applies the
 * settings and the caller's client and type. Both end by taking the snapshot that
 * hasUnsavedChanges compares against. Project and deposit lines are appended to the shared
 * LineItemsModel and tracked by id, so unticking, a buyer change or a row deletion removes exactly
 * those lines. createDocument checks the lines and the number, builds the fields from the settings
 * and the buyer, and saves.
 */
#include "invoicing/forms/NewDocumentModel.h"

#include "invoicing/forms/DepositDeduction.h"
#include "invoicing/forms/DocumentLanguage.h"
#include "invoicing/forms/FormState.h"
#include "invoicing/forms/IssueDateCheck.h"
#include "invoicing/forms/ProjectHours.h"
#include "model/AppSettings.h"
#include "model/BlankTrimming.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
#include "model/ModelContext.h"
#include "model/StoreQueries.h"
#include "model/UuidText.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNewDocument, "tolm.forms.newdocument")

namespace tolm {

NewDocumentModel::NewDocumentModel(ModelContext &context, AppSettings &settings, const Clock &clock, QObject *parent)
    : QObject(parent), m_context(context), m_settings(settings), m_clock(clock)
{
    m_clients = context.fetch(Query<Client>().orderBy(Client::Column::createdAt, SortOrder::Descending));
    m_projects = context.fetch(queries::projectsByName());
    readDocuments();
    m_issueDate = documentDateAtMidday(clock.now());
    m_deliveryDate = m_issueDate;
    // The term from the settings is clamped to 0–365 days before the due date is derived from it;
    // for example, a setting of 400 gives 365.
    m_dueDays = int(std::clamp<qint64>(settings.invoiceDueDays(), 0, 365));
    m_dueDate = documentDateDaysLater(m_issueDate, m_dueDays);
    m_invoiceLanguage = defaultDocumentLanguage(settings);
    updatePricing();
    // This snapshot marks the untouched form; prefill takes it again after filling in.
    m_filledIn = snapshot();

    connect(&m_lines, &LineItemsModel::linesChanged, this, &NewDocumentModel::changed);
    connect(&m_lines, &LineItemsModel::lineEdited, this, &NewDocumentModel::changed);
    connect(&m_lines, &LineItemsModel::lineDeleted, this, &NewDocumentModel::lineDeleted);
    connect(&settings, &AppSettings::changed, this, &NewDocumentModel::updatePricing);
    // Documents stored meanwhile (a payment recorded elsewhere) change the numbering and the deposits.
    connect(&context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        // Only changes that include invoices matter. They reload the documents and the billing,
        // and a number that is still a proposal is recomputed against them.
        if (!kinds.testFlag(RecordKind::Invoice))
            return;
        readDocuments();
        if (m_numberProposed)
            proposeNumber();
        emit changed();
    });
}

void NewDocumentModel::prefill(const NewDocumentStart &start)
{
    m_notes = m_settings.invoiceFooterNotes();
    // A credit-note start becomes an invoice, in line with setInvType, which refuses credit notes.
    m_invType = start.type == InvoiceType::creditNote ? InvoiceType::invoice : start.type;
    proposeNumber();
    m_dueDays = int(std::clamp<qint64>(m_settings.invoiceDueDays(), 0, 365));
    m_dueDate = documentDateDaysLater(m_issueDate, m_dueDays);
    m_deliveryMethod = m_settings.invoiceDeliveryMethod();
    // An empty delivery method in the settings falls back to the preset "Elektronicky".
    if (m_deliveryMethod.isEmpty())
        m_deliveryMethod = QStringLiteral("Elektronicky");
    m_constantSymbol = m_settings.invoiceConstSymbol();
    // The client is looked up by id in the fetched list; an id that is not found leaves the
    // selection as it was.
    if (start.clientId) {
        for (int i = 0; i < m_clients.size(); ++i) {
            if (m_clients.at(i)->id() == *start.clientId) {
                setSelectedClientIdx(i);
                break;
            }
        }
    }
    m_filledIn = snapshot();
    emit changed();
}

NewDocumentModel::Snapshot NewDocumentModel::snapshot() const
{
    // A proposed number is recorded as empty, so a proposal changing on its own does not count as
    // an edit, while a typed number does.
    return {m_invType,        m_numberProposed ? QString() : m_invoiceNumber,
            m_invoiceLanguage, m_selectedClientIdx,
            m_manualBuyer,    m_lines.items(),
            m_includedProjectIds, m_linkedAdvance,
            m_issueDate,      m_deliveryDate,
            m_dueDate,        m_dueDays,
            m_notes,          m_deliveryMethod,
            m_constantSymbol, m_paymentLink,
            m_recurringFrequency};
}

bool NewDocumentModel::hasUnsavedChanges() const
{
    return !(snapshot() == m_filledIn);
}

InvoicePtr NewDocumentModel::laterIssuedDocument() const
{
    return tolm::laterIssuedDocument(storedDocuments(), m_invType, documentDay(m_issueDate));
}

QString NewDocumentModel::title() const
{
    switch (m_invType) {
    case InvoiceType::proforma:
        return tr("Nová zálohová faktúra");
    case InvoiceType::quote:
        return tr("Nová cenová ponuka");
    case InvoiceType::creditNote:
        return tr("Nový dobropis");
    case InvoiceType::invoice:
        break;
    }
    return tr("Nová faktúra");
}

void NewDocumentModel::setInvType(InvoiceType type)
{
    // Credit notes are not made here, so that type is ignored like an unchanged one.
    if (type == InvoiceType::creditNote || type == m_invType)
        return;
    m_invType = type;
    proposeNumber();
    emit changed();
}

void NewDocumentModel::setInvoiceNumber(const QString &number)
{
    if (number == m_invoiceNumber)
        return;
    m_invoiceNumber = number;
    // From now on, issue-date changes and newly stored documents no longer replace the typed
    // number; a type change still proposes a new one.
    m_numberProposed = false;
    emit changed();
}

void NewDocumentModel::setInvoiceLanguage(const QString &code)
{
    if (replaceValue(m_invoiceLanguage, code))
        emit changed();
}

void NewDocumentModel::readDocuments()
{
    m_documents = m_context.fetch(Query<Invoice>().orderBy(Invoice::Column::createdAt, SortOrder::Descending));
    // The billing is rebuilt from the same list, so unbilled projects and their amounts follow the
    // stored documents.
    m_billing = ProjectBilling(m_documents);
}

QString NewDocumentModel::nextDocumentNumber(InvoiceType type) const
{
    return tolm::nextDocumentNumber(m_settings, type, storedDocuments(), documentDay(m_issueDate));
}

void NewDocumentModel::proposeNumber()
{
    m_invoiceNumber = nextDocumentNumber(m_invType);
    m_numberProposed = true;
}

void NewDocumentModel::setSelectedClientIdx(int index)
{
    // Any index outside -1 to the last client is treated as -1, a buyer typed by hand.
    if (index < -1 || index >= m_clients.size())
        index = -1;
    if (index == m_selectedClientIdx)
        return;
    m_selectedClientIdx = index;
    // The ticked projects belong to the previous client, so they are all unticked first. A linked
    // deposit survives only if the new buyer can still deduct it.
    untickAll();
    if (m_linkedAdvance && !paidProformas().contains(m_linkedAdvance))
        setLinkedAdvance(nullptr);
    emit changed();
}

ClientPtr NewDocumentModel::selectedClient() const
{
    return m_selectedClientIdx >= 0 && m_selectedClientIdx < m_clients.size() ? m_clients.at(m_selectedClientIdx)
                                                                              : nullptr;
}

void NewDocumentModel::setManualBuyerField(BuyerFields::Field field, const QString &text)
{
    if (m_manualBuyer.value(field) == text)
        return;
    m_manualBuyer.setValue(field, text);
    emit changed();
}

BuyerFields NewDocumentModel::buyer() const
{
    const ClientPtr client = selectedClient();
    return client ? BuyerFields::fromClient(*client, m_manualBuyer) : m_manualBuyer;
}

QList<ProjectPtr> NewDocumentModel::unpaidProjects() const
{
    const ClientPtr client = selectedClient();
    return client ? tolm::unpaidProjects(*client, m_projects, m_billing) : QList<ProjectPtr>();
}

void NewDocumentModel::toggleProjectInclusion(const QString &projectId, bool included)
{
    // Ticking a ticked project, or unticking an unticked one, changes nothing.
    if (included == isProjectIncluded(projectId))
        return;
    if (!included) {
        m_includedProjectIds.removeAll(projectId);
        // take removes the project's entry and returns only the line ids its ticking added, so
        // lines the user added stay.
        m_lines.removeLines(m_projectLineIds.take(projectId));
        emit changed();
        return;
    }
    // Only a project among the chosen client's unpaid projects can be ticked; an unknown id
    // changes nothing.
    for (const ProjectPtr &project : unpaidProjects()) {
        if (uuidText(project->id()) != projectId)
            continue;
        const InvoiceLineItem line = projectLineItem(*project, m_billing);
        m_includedProjectIds.append(projectId);
        m_projectLineIds.insert(projectId, {line.id});
        m_lines.appendLine(line);
        emit changed();
        return;
    }
}

void NewDocumentModel::untickAll()
{
    QList<QUuid> lines;
    // The line ids are gathered before both lists are cleared, then removed from the lines in one
    // call.
    for (const QString &id : std::as_const(m_includedProjectIds))
        lines += m_projectLineIds.value(id);
    m_includedProjectIds.clear();
    m_projectLineIds.clear();
    m_lines.removeLines(lines);
}

std::optional<QString> NewDocumentModel::projectAmountText(const QString &projectId) const
{
    if (!isProjectIncluded(projectId))
        return std::nullopt;
    for (const QUuid &lineId : m_projectLineIds.value(projectId)) {
        if (const auto line = m_lines.item(lineId)) {
            // A line turned into a heading counts as 0; otherwise its net amount in cents is
            // formatted with the currency symbol.
            const qint64 cents = line->isHeader ? 0 : lineNetCents(*line);
            return formCentsText(m_settings.currencySymbol(), cents);
        }
    }
    return std::nullopt;
}

QString NewDocumentModel::projectCaption(const FCPProject &project) const
{
    return projectRowCaption(project, m_settings.currencySymbol(), m_billing);
}

void NewDocumentModel::lineDeleted(const InvoiceLineItem &line)
{
    // A deleted row that a project added is dropped from that project's list, and the project is
    // unticked once it has no lines left.
    for (auto it = m_projectLineIds.begin(); it != m_projectLineIds.end(); ++it) {
        if (it.value().removeAll(line.id) > 0 && it.value().isEmpty()) {
            m_includedProjectIds.removeAll(it.key());
            m_projectLineIds.erase(it);
            break;
        }
    }
    // Deleting the last deposit line unlinks the proforma; deleting one of several keeps the link.
    if (m_depositLineIds.removeAll(line.id) > 0 && m_depositLineIds.isEmpty())
        m_linkedAdvance.reset();
    emit changed();
}

QList<TotalsRow> NewDocumentModel::totalsRows() const
{
    return newDocumentTotalsRows(m_lines.items(), m_settings.invoiceIsVatPayer(), m_settings.invoiceVatRate(),
                                 m_settings.currencySymbol());
}

void NewDocumentModel::updatePricing()
{
    // The line model holds its own copy of the pricing, so every settings change must pass through
    // here to reach the rows.
    m_lines.setPricing({m_settings.currencySymbol(), m_settings.invoiceVatRate(), m_settings.invoiceIsVatPayer(),
                        m_settings.currencySymbolPosition()});
    emit changed();
}

void NewDocumentModel::setIssueDate(const QDate &day)
{
    // Days are kept at midday; an invalid day, or the same day, changes nothing.
    const QDateTime date = documentDateAtMidday(day);
    if (!date.isValid() || date == m_issueDate)
        return;
    m_issueDate = date;
    // The delivery date follows the issue date until one is picked. The due date is always
    // recomputed from the term, replacing a hand-picked one.
    if (m_deliveryFollowsIssue)
        m_deliveryDate = m_issueDate;
    m_dueDate = documentDateDaysLater(m_issueDate, m_dueDays);
    // A proposed number depends on the issue day, so it is proposed again; a typed number stays.
    if (m_numberProposed)
        proposeNumber();
    emit changed();
}

void NewDocumentModel::setDeliveryDate(const QDate &day)
{
    const QDateTime date = documentDateAtMidday(day);
    if (!date.isValid() || !replaceValue(m_deliveryDate, date))
        return;
    // Only a date different from the current one stops the delivery date following the issue date.
    m_deliveryFollowsIssue = false;
    emit changed();
}

void NewDocumentModel::setDueDate(const QDate &day)
{
    const QDateTime date = documentDateAtMidday(day);
    if (date.isValid() && replaceValue(m_dueDate, date))
        emit changed();
}

bool NewDocumentModel::setDueDays(int days)
{
    // A negative term is refused. Any accepted term recomputes the due date, replacing one picked
    // by hand.
    if (days < 0)
        return false;
    m_dueDays = days;
    m_dueDate = documentDateDaysLater(m_issueDate, m_dueDays);
    emit changed();
    return true;
}

void NewDocumentModel::setDeliveryMethod(const QString &method)
{
    if (replaceValue(m_deliveryMethod, method))
        emit changed();
}

void NewDocumentModel::setConstantSymbol(const QString &symbol)
{
    if (replaceValue(m_constantSymbol, symbol))
        emit changed();
}

QList<InvoicePtr> NewDocumentModel::paidProformas() const
{
    const ClientPtr client = selectedClient();
    // The proformas are filtered by the chosen client's id text and by the settings' currency.
    return deductibleProformas(storedDocuments(), client ? uuidText(client->id()) : QString(), m_settings.currency());
}

bool NewDocumentModel::isDepositBoxShown() const
{
    // The box appears only on invoices. It also stays visible while a proforma is still linked,
    // even if none remains deductible.
    return m_invType == InvoiceType::invoice && (m_linkedAdvance || !paidProformas().isEmpty());
}

QString NewDocumentModel::proformaOptionText(const Invoice &proforma) const
{
    return tolm::proformaOptionText(proforma, m_settings.currencySymbolPosition());
}

void NewDocumentModel::setLinkedAdvance(const InvoicePtr &proforma)
{
    if (proforma == m_linkedAdvance)
        return;
    // The previous deposit lines are removed and their id list emptied in one step before the new
    // proforma's lines are appended.
    m_lines.removeLines(std::exchange(m_depositLineIds, {}));
    m_linkedAdvance = proforma;
    if (proforma) {
        for (const InvoiceLineItem &line : depositLines(*proforma)) {
            m_depositLineIds.append(line.id);
            m_lines.appendLine(line);
        }
    }
    emit changed();
}

void NewDocumentModel::setNotes(const QString &notes)
{
    if (replaceValue(m_notes, notes))
        emit changed();
}

void NewDocumentModel::setPaymentLink(const QString &link)
{
    if (replaceValue(m_paymentLink, link))
        emit changed();
}

void NewDocumentModel::setRecurringFrequency(RecurringFrequency frequency)
{
    if (replaceValue(m_recurringFrequency, frequency))
        emit changed();
}

Invoice::Fields NewDocumentModel::documentFields(const QString &number) const
{
    Invoice::Fields f;
    f.typeRaw = rawValue(m_invType);
    f.number = number;
    f.issueDate = m_issueDate;
    f.dueDate = m_dueDate;
    f.deliveryDate = m_deliveryDate;
    // The seller name falls back to the editor name when no company name is set.
    f.sellerName = m_settings.companyName().isEmpty() ? m_settings.editorName() : m_settings.companyName();
    f.sellerAddress = m_settings.invoiceAddress();
    f.sellerICO = m_settings.invoiceICO();
    f.sellerDIC = m_settings.invoiceDIC();
    f.sellerICDPH = m_settings.invoiceICDPH();
    f.sellerIBAN = m_settings.invoiceIBAN();
    f.sellerPhone = m_settings.invoicePhone();
    f.sellerEmail = m_settings.invoiceEmail();
    f.sellerWeb = m_settings.invoiceWeb();
    f.sellerRegister = m_settings.invoiceRegister();
    f.sellerLogoData = m_settings.companyLogoData();
    f.sellerCountry = m_settings.invoiceSellerCountry();
    f.sellerSWIFT = m_settings.invoiceSWIFT();
    const BuyerFields buyer = this->buyer();
    f.buyerName = buyer.name;
    f.buyerCompany = buyer.company;
    f.buyerAddress = buyer.address;
    f.buyerCountry = buyer.country;
    f.buyerICO = buyer.ico;
    f.buyerDIC = buyer.dic;
    f.buyerICDPH = buyer.icDph;
    f.isVatPayer = m_settings.invoiceIsVatPayer();
    f.vatRate = m_settings.invoiceVatRate();
    f.currency = m_settings.currency();
    f.paymentMethod = m_settings.invoicePaymentMethod();
    // The variable symbol is computed from the type, the final number and the stored documents.
    f.variableSymbol = uniqueVariableSymbol(m_invType, number, storedDocuments());
    f.notes = m_notes;
    const ClientPtr client = selectedClient();
    f.clientIdString = client ? uuidText(client->id()) : QString();
    f.relatedInvoiceNumber = m_linkedAdvance ? m_linkedAdvance->number() : QString();
    f.invoiceLanguage = m_invoiceLanguage;
    f.deliveryMethod = m_deliveryMethod;
    f.constantSymbol = m_constantSymbol;
    f.paymentLink = m_paymentLink;
    f.recurringFrequencyRaw = rawValue(m_recurringFrequency);
    // Any frequency other than none makes the document a recurring template. Its next date is set
    // only when nextDate yields a day for this frequency and issue date.
    f.isRecurringTemplate = m_recurringFrequency != RecurringFrequency::none;
    if (f.isRecurringTemplate) {
        if (const auto next = nextDate(m_recurringFrequency, m_issueDate))
            f.recurringNextDate = documentDateAtMidday(*next);
    }
    return f;
}

CreateDocumentResult NewDocumentModel::createDocument()
{
    // A document needs at least one line, the same condition as canCreate.
    if (m_lines.isEmpty())
        return {nullptr, tr("Doklad bez položiek sa nedá vytvoriť.")};
    // A blank number, after trimming, is replaced by the next number proposed for the type.
    QString number = trimBlanks(m_invoiceNumber);
    if (number.isEmpty())
        number = nextDocumentNumber(m_invType);
    // A number already used by a stored document of the same type is refused before anything is
    // created.
    if (isDocumentNumberTaken(storedDocuments(), m_invType, number))
        return {nullptr, tr("Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.").arg(number)};

    const InvoicePtr document = Invoice::create(documentFields(number), m_clock);
    // If either list cannot be written, the document is never inserted into the context.
    if (document->setLineItems(m_lines.items()) != ListWrite::Written ||
        document->setLinkedProjectIds(m_includedProjectIds) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};

    m_context.insert(document);
    // On a failed save, the inserted document is removed again, so the context keeps nothing of it
    // and the form keeps its state for another try.
    if (!m_context.save()) {
        qCWarning(lcNewDocument) << "the new document" << number << "could not be saved";
        m_context.remove(document);
        return {nullptr, tr("Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to "
                            "znova.")};
    }
    emit documentCreated(document);
    return {document, {}};
}

} // namespace tolm
