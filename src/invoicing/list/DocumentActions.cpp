/*
 * Decides which actions a stored document offers and carries them out on the model context.
 * typeOffersAction and documentOffersAction first check the document's type, then its payment
 * state and money. The DocumentActions members build derived documents through makeDocument and
 * store, or change payment, language or deletion state. Each change is followed by a save, and a
 * failed save is rolled back in memory through saveOrUndo or, for a new document, by removing it
 * again.
 */
#include "invoicing/list/DocumentActions.h"

#include "invoicing/documents/InvoiceL10n.h"
#include "model/AppSettings.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
#include "model/InvoiceTotals.h"
#include "model/ModelContext.h"
#include "model/UuidText.h"

#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcDocumentActions, "tolm.documents.actions")

namespace tolm {

namespace {

QString saveFailedText()
{
    return DocumentActions::tr("Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to "
                               "znova.");
}

} // namespace

bool typeOffersAction(InvoiceType type, DocumentAction action)
{
    // The one table of what each type offers.
    struct Offer {
        DocumentAction action;
        bool invoice, proforma, quote, creditNote;
    };
    // Every DocumentAction value has exactly one row here, so a miss after the loop happens only
    // for a type value outside the four cases.
    static constexpr Offer offers[] = {
        // action                             invoice proforma quote  credit note
        {DocumentAction::markPaid,            true,   true,    false, true},
        {DocumentAction::issueTaxDocument,    false,  true,    false, false},
        {DocumentAction::issueInvoice,        false,  false,   true,  false},
        {DocumentAction::issueCreditNote,     true,   false,   false, false},
        {DocumentAction::duplicate,           true,   true,    true,  true},
        {DocumentAction::sendReminder,        true,   true,    false, false},
        {DocumentAction::changePaymentDate,   true,   true,    false, true},
        {DocumentAction::markUnpaid,          true,   true,    false, true},
    };
    for (const Offer &offer : offers) {
        if (offer.action != action)
            continue;
        switch (type) {
        case InvoiceType::invoice:
            return offer.invoice;
        case InvoiceType::proforma:
            return offer.proforma;
        case InvoiceType::quote:
            return offer.quote;
        case InvoiceType::creditNote:
            return offer.creditNote;
        }
    }
    return false;
}

bool documentOffersAction(const Invoice &document, DocumentAction action)
{
    // The type is checked first. A paid invoice asked for markPaid passes the type check but fails
    // on isPaid below.
    if (!typeOffersAction(document.type(), action))
        return false;
    // Actions not listed by payment state depend only on the type.
    switch (action) {
    case DocumentAction::markPaid:
    case DocumentAction::sendReminder:
        return !document.isPaid();
    case DocumentAction::changePaymentDate:
    case DocumentAction::markUnpaid:
        return document.isPaid();
    case DocumentAction::issueTaxDocument:
    case DocumentAction::issueInvoice:
    case DocumentAction::issueCreditNote:
    case DocumentAction::duplicate:
        break;
    }
    return true;
}

bool documentOffersAction(const Invoice &document, DocumentAction action, const DocumentMoney &money)
{
    // The reminder needs the money check before the ordinary checks; every other action is decided
    // by them alone.
    if (action == DocumentAction::sendReminder && !money.awaitsPayment(document))
        return false;
    return documentOffersAction(document, action);
}

QList<DocumentAction> documentMenuItems(const Invoice &document, const DocumentMoney &money)
{
    QList<DocumentAction> items;
    // The menu order is fixed by this list; markPaid is left out.
    for (DocumentAction action :
         {DocumentAction::issueTaxDocument, DocumentAction::issueInvoice, DocumentAction::issueCreditNote,
          DocumentAction::duplicate, DocumentAction::sendReminder, DocumentAction::changePaymentDate,
          DocumentAction::markUnpaid}) {
        if (documentOffersAction(document, action, money))
            items.append(action);
    }
    return items;
}

DocumentActions::DocumentActions(ModelContext &context, AppSettings &settings, const Clock &clock)
    : m_context(context), m_settings(settings), m_clock(clock)
{
}

QString DocumentActions::nextDocumentNumber(InvoiceType type) const
{
    // Numbering looks at every stored document and at today's local date.
    return tolm::nextDocumentNumber(m_settings, type, m_context.fetch(Query<Invoice>()),
                                    m_clock.now().toLocalTime().date());
}

InvoicePtr DocumentActions::makeDocument(const Invoice &source, InvoiceType type, const QString &number) const
{
    const QDateTime now = m_clock.now();
    const Invoice::Fields &s = source.fields();
    Invoice::Fields f;
    f.typeRaw = rawValue(type);
    f.number = number;
    // The issue date is kept at midday of the current moment, and the due date follows it by the
    // settings' payment term.
    f.issueDate = documentDateAtMidday(now);
    f.dueDate = documentDateDaysLater(f.issueDate, m_settings.invoiceDueDays());
    // Delivery is the source's payment day when it has one, otherwise the new issue day.
    f.deliveryDate = s.paidAt ? documentDateAtMidday(*s.paidAt) : f.issueDate;
    f.sellerName = s.sellerName;
    f.sellerAddress = s.sellerAddress;
    f.sellerICO = s.sellerICO;
    f.sellerDIC = s.sellerDIC;
    f.sellerICDPH = s.sellerICDPH;
    f.sellerIBAN = s.sellerIBAN;
    f.sellerPhone = s.sellerPhone;
    f.sellerEmail = s.sellerEmail;
    f.sellerWeb = s.sellerWeb;
    f.sellerRegister = s.sellerRegister;
    f.sellerLogoData = s.sellerLogoData;
    f.buyerName = s.buyerName;
    f.buyerCompany = s.buyerCompany;
    f.buyerAddress = s.buyerAddress;
    f.buyerICO = s.buyerICO;
    f.buyerDIC = s.buyerDIC;
    f.buyerICDPH = s.buyerICDPH;
    f.isVatPayer = s.isVatPayer;
    f.vatRate = s.vatRate;
    f.currency = s.currency;
    f.paymentMethod = s.paymentMethod;
    // The variable symbol is checked against all stored documents so it does not clash with one
    // already in use.
    f.variableSymbol = uniqueVariableSymbol(type, number, m_context.fetch(Query<Invoice>()));
    f.clientIdString = s.clientIdString;
    f.invoiceLanguage = s.invoiceLanguage;
    f.sellerCountry = s.sellerCountry;
    f.buyerCountry = s.buyerCountry;
    f.deliveryMethod = s.deliveryMethod;
    f.sellerSWIFT = s.sellerSWIFT;
    f.constantSymbol = s.constantSymbol;
    f.paymentLink = s.paymentLink;
    // Not copied: lines, notes, specific symbol, related number, linked projects, recurrence, e-mail log.
    return Invoice::create(std::move(f), m_clock);
}

QString DocumentActions::refusal(const Invoice &document, DocumentAction action) const
{
    if (documentOffersAction(document, action))
        return {};
    return tr("Doklad typu %1 túto akciu neponúka.").arg(displayName(document.type()));
}

InvoicePtr DocumentActions::storedTaxDocument(const Invoice &proforma) const
{
    // An invoice that names the proforma's number and deducts nothing, made after the proforma (one made
    // before it belongs to a deleted proforma whose number was given again); of several (made twice by
    // an earlier version), the first made.
    InvoicePtr first;
    for (const InvoicePtr &document : m_context.fetch(Query<Invoice>())) {
        if (document->relatedInvoiceNumber() != proforma.number() || !isPaymentTaxDocument(*document))
            continue;
        // A document or proforma without a valid creation time is not dropped by this check.
        if (document->createdAt().isValid() && proforma.createdAt().isValid() &&
            document->createdAt() < proforma.createdAt())
            continue;
        if (!first || document->createdAt() < first->createdAt())
            first = document;
    }
    return first;
}

DerivedDocument DocumentActions::issueTaxDocument(const Invoice &proforma)
{
    if (const QString refused = refusal(proforma, DocumentAction::issueTaxDocument); !refused.isEmpty())
        return {nullptr, refused};
    // The payment has its tax document already: a second one would count it twice.
    if (const InvoicePtr made = storedTaxDocument(proforma))
        return {made, {}};
    // The new document takes the next invoice number; nothing is stored if writing the lines
    // fails.
    const InvoicePtr document =
        makeDocument(proforma, InvoiceType::invoice, nextDocumentNumber(InvoiceType::invoice));
    if (document->setLineItems(proforma.lineItems()) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    document->setRelatedInvoiceNumber(proforma.number());
    // The note is printed on the document: in the document's language, whatever the interface's.
    document->setNotes(makeInvoiceL10n(document->invoiceLanguage()).taxDocNote + u' ' + proforma.number());
    if (proforma.isPaid()) {
        document->setIsPaid(true);
        // A paid proforma with no payment moment gives its tax document the current time as
        // payment moment.
        document->setPaidAt(proforma.paidAt().value_or(m_clock.now()));
    }
    return store(document);
}

DerivedDocument DocumentActions::issueCreditNote(const Invoice &source)
{
    if (const QString refused = refusal(source, DocumentAction::issueCreditNote); !refused.isEmpty())
        return {nullptr, refused};
    const InvoicePtr document =
        makeDocument(source, InvoiceType::creditNote, nextDocumentNumber(InvoiceType::creditNote));
    QList<InvoiceLineItem> items = source.lineItems();
    // Only the unit price is negated, so a line of 2 × 100 becomes 2 × −100; heading lines stay as
    // they are.
    for (InvoiceLineItem &item : items) {
        if (!item.isHeader)
            item.unitPrice = -item.unitPrice;
    }
    if (document->setLineItems(items) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    document->setRelatedInvoiceNumber(source.number());
    document->setNotes(makeInvoiceL10n(document->invoiceLanguage()).creditNoteNote + u' ' + source.number());
    return store(document);
}

DerivedDocument DocumentActions::issueInvoice(const Invoice &quote)
{
    if (const QString refused = refusal(quote, DocumentAction::issueInvoice); !refused.isEmpty())
        return {nullptr, refused};
    // No related number is set here, unlike the tax document and the credit note.
    const InvoicePtr document = makeDocument(quote, InvoiceType::invoice, nextDocumentNumber(InvoiceType::invoice));
    // The lines keep their ids: that is what ties the invoice to the quote's moment when the billed
    // project hours are counted. The quoted projects are billed by the invoice from now on.
    if (document->setLineItems(quote.lineItems()) != ListWrite::Written
        || document->setLinkedProjectIds(quote.linkedProjectIds()) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    // The quote's own notes (its validity, say) do not belong on the invoice.
    document->setNotes(m_settings.invoiceFooterNotes());
    return store(document);
}

DerivedDocument DocumentActions::duplicateDocument(const Invoice &source)
{
    const InvoiceType type = source.type();
    const InvoicePtr document = makeDocument(source, type, nextDocumentNumber(type));
    if (document->setLineItems(source.lineItems()) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    document->setNotes(source.notes());
    // The copy keeps the source's payment term.
    const qint64 termDays = documentDay(source.issueDate()).daysTo(documentDay(source.dueDate()));
    // When either source date is invalid, the copy keeps the settings' term from makeDocument.
    if (source.issueDate().isValid() && source.dueDate().isValid())
        document->setDueDate(documentDateDaysLater(document->issueDate(), termDays));
    return store(document);
}

DerivedDocument DocumentActions::store(const InvoicePtr &document)
{
    const QList<InvoicePtr> stored = m_context.fetch(Query<Invoice>());
    // The number has to be free among stored documents of the same type before anything is
    // inserted.
    if (isDocumentNumberTaken(stored, document->type(), document->number()))
        return {nullptr, tr("Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach "
                            "faktúr, alebo daj dokladu s týmto číslom iné číslo.")
                             .arg(document->number())};
    m_context.insert(document);
    if (!m_context.save()) {
        qCWarning(lcDocumentActions) << "the derived document" << document->number() << "could not be saved";
        // Removing the document takes back the insert, so a failed save leaves no half-stored
        // document in the context.
        m_context.remove(document);
        return {nullptr, tr("Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to "
                            "znova.")};
    }
    return {document, {}};
}

// The undo callback only restores the in-memory objects; no second save is attempted.
QString DocumentActions::saveOrUndo(const std::function<void()> &undo)
{
    if (m_context.save())
        return {};
    qCWarning(lcDocumentActions) << "a change of a document could not be saved";
    undo();
    return saveFailedText();
}

QString DocumentActions::markPaid(Invoice &document, const QDate &day)
{
    if (const QString refused = refusal(document, DocumentAction::markPaid); !refused.isEmpty())
        return refused;
    // The predicate accepts every linked project, so all of them are marked paid with the
    // document.
    return setPayment(document, day, [](const FCPProject &) { return true; });
}

QString DocumentActions::changePaymentDate(Invoice &document, const QDate &day)
{
    if (const QString refused = refusal(document, DocumentAction::changePaymentDate); !refused.isEmpty())
        return refused;
    // The projects the document marked paid carry its payment moment; one paid otherwise keeps its day.
    const std::optional<QDateTime> before = document.paidAt();
    return setPayment(document, day, [&before](const FCPProject &project) { return project.paidAt() == before; });
}

QString DocumentActions::setPayment(Invoice &document, const QDate &day,
                                    const std::function<bool(const FCPProject &)> &movesProject)
{
    const QDateTime paidAt = documentDateAtMidday(day);
    // An invalid day is refused before anything is changed.
    if (!paidAt.isValid())
        return tr("Dátum úhrady nie je platný.");
    const bool wasPaid = document.isPaid();
    const std::optional<QDateTime> paidBefore = document.paidAt();
    document.setIsPaid(true);
    document.setPaidAt(paidAt);

    QSet<QUuid> linked;
    for (const QString &text : document.linkedProjectIds()) {
        // Linked ids that do not parse as UUIDs are skipped.
        if (const std::optional<QUuid> id = uuidFromText(text))
            linked.insert(*id);
    }
    struct ProjectBefore {
        ProjectPtr project;
        bool isPaid;
        std::optional<QDateTime> paidAt;
    };
    QList<ProjectBefore> touched;
    if (!linked.isEmpty()) {
        for (const ProjectPtr &project : m_context.fetch(Query<FCPProject>())) {
            if (!linked.contains(project->id()) || !movesProject(*project))
                continue;
            // Each project's earlier state is recorded before it is changed, so the undo can put
            // it back.
            touched.append({project, project->isPaid(), project->paidAt()});
            project->setIsPaid(true);
            project->setPaidAt(paidAt);
        }
    }
    // The lambda captures locals by reference; that works because saveOrUndo calls it at once,
    // before this function returns.
    return saveOrUndo([&] {
        document.setIsPaid(wasPaid);
        document.setPaidAt(paidBefore);
        for (const ProjectBefore &before : touched) {
            before.project->setIsPaid(before.isPaid);
            before.project->setPaidAt(before.paidAt);
        }
    });
}

QString DocumentActions::markUnpaid(Invoice &document)
{
    const bool wasPaid = document.isPaid();
    const std::optional<QDateTime> paidBefore = document.paidAt();
    // Linked projects are left alone here, so they keep their paid state.
    document.setIsPaid(false);
    document.setPaidAt(std::nullopt);
    return saveOrUndo([&] {
        document.setIsPaid(wasPaid);
        document.setPaidAt(paidBefore);
    });
}

QString DocumentActions::setDocumentLanguage(Invoice &document, const QString &languageCode)
{
    const QString before = document.invoiceLanguage();
    // The same language means no change and no save.
    if (before == languageCode)
        return {};
    document.setInvoiceLanguage(languageCode);
    return saveOrUndo([&] { document.setInvoiceLanguage(before); });
}

QString DocumentActions::deleteDocuments(const QList<InvoicePtr> &documents)
{
    for (const InvoicePtr &document : documents) {
        // Null entries and documents already deleted are skipped.
        if (document && !document->isDeleted())
            m_context.remove(document);
    }
    // A failed save is not undone: the removals stay pending in the context until a later save
    // succeeds.
    if (m_context.save())
        return {};
    qCWarning(lcDocumentActions) << "deleting" << documents.size() << "documents could not be saved";
    return tr("Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri "
              "ďalšom úspešnom uložení.");
}

} // namespace tolm
