#include "invoicing/list/DocumentActions.h"

#include "invoicing/documents/InvoiceL10n.h"
#include "model/AppSettings.h"
#include "model/DocumentDate.h"
#include "model/DocumentNumbers.h"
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

QList<DocumentMenuItem> documentMenuItems(const Invoice &document)
{
    QList<DocumentMenuItem> items;
    const InvoiceType type = document.type();
    if (type == InvoiceType::proforma)
        items.append(DocumentMenuItem::issueTaxDocument);
    if (type != InvoiceType::creditNote)
        items.append(DocumentMenuItem::issueCreditNote);
    items.append(DocumentMenuItem::duplicate);
    items.append(document.isPaid() ? DocumentMenuItem::markUnpaid : DocumentMenuItem::sendReminder);
    return items;
}

DocumentActions::DocumentActions(ModelContext &context, AppSettings &settings, const Clock &clock)
    : m_context(context), m_settings(settings), m_clock(clock)
{
}

QString DocumentActions::nextDocumentNumber(InvoiceType type) const
{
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
    f.issueDate = documentDateAtMidday(now);
    f.dueDate = documentDateDaysLater(f.issueDate, m_settings.invoiceDueDays());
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
    f.variableSymbol = variableSymbolFromNumber(number);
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

DerivedDocument DocumentActions::issueTaxDocument(const Invoice &proforma)
{
    const InvoicePtr document =
        makeDocument(proforma, InvoiceType::invoice, nextDocumentNumber(InvoiceType::invoice));
    if (document->setLineItems(proforma.lineItems()) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    document->setRelatedInvoiceNumber(proforma.number());
    // The note is printed on the document: in the document's language, whatever the interface's.
    document->setNotes(makeInvoiceL10n(document->invoiceLanguage()).taxDocNote + u' ' + proforma.number());
    if (proforma.isPaid()) {
        document->setIsPaid(true);
        document->setPaidAt(proforma.paidAt().value_or(m_clock.now()));
    }
    return store(document);
}

DerivedDocument DocumentActions::issueCreditNote(const Invoice &source)
{
    const InvoicePtr document =
        makeDocument(source, InvoiceType::creditNote, nextDocumentNumber(InvoiceType::creditNote));
    QList<InvoiceLineItem> items = source.lineItems();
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

DerivedDocument DocumentActions::duplicateDocument(const Invoice &source)
{
    const InvoiceType type = source.type();
    const InvoicePtr document = makeDocument(source, type, nextDocumentNumber(type));
    if (document->setLineItems(source.lineItems()) != ListWrite::Written)
        return {nullptr, tr("Položky dokladu sa nedajú zapísať.")};
    document->setNotes(source.notes());
    return store(document);
}

DerivedDocument DocumentActions::store(const InvoicePtr &document)
{
    const QList<InvoicePtr> stored = m_context.fetch(Query<Invoice>());
    if (isDocumentNumberTaken(stored, document->type(), document->number()))
        return {nullptr, tr("Číslo %1 už má iný doklad tohto typu. Zvýš počítadlo v nastaveniach faktúr.")
                             .arg(document->number())};
    m_context.insert(document);
    if (!m_context.save()) {
        qCWarning(lcDocumentActions) << "the derived document" << document->number() << "could not be saved";
        m_context.remove(document);
        return {nullptr, tr("Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to "
                            "znova.")};
    }
    return {document, {}};
}

QString DocumentActions::saveOrUndo(const std::function<void()> &undo)
{
    if (m_context.save())
        return {};
    qCWarning(lcDocumentActions) << "a change of a document could not be saved";
    undo();
    return saveFailedText();
}

QString DocumentActions::markPaid(Invoice &document)
{
    const QDateTime now = m_clock.now();
    const bool wasPaid = document.isPaid();
    const std::optional<QDateTime> paidBefore = document.paidAt();
    document.setIsPaid(true);
    document.setPaidAt(now);

    QSet<QUuid> linked;
    for (const QString &text : document.linkedProjectIds()) {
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
            if (!linked.contains(project->id()))
                continue;
            touched.append({project, project->isPaid(), project->paidAt()});
            project->setIsPaid(true);
            project->setPaidAt(now);
        }
    }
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
    if (before == languageCode)
        return {};
    document.setInvoiceLanguage(languageCode);
    return saveOrUndo([&] { document.setInvoiceLanguage(before); });
}

QString DocumentActions::deleteDocuments(const QList<InvoicePtr> &documents)
{
    for (const InvoicePtr &document : documents) {
        if (document && !document->isDeleted())
            m_context.remove(document);
    }
    if (m_context.save())
        return {};
    qCWarning(lcDocumentActions) << "deleting" << documents.size() << "documents could not be saved";
    return tr("Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri "
              "ďalšom úspešnom uložení.");
}

} // namespace tolm
