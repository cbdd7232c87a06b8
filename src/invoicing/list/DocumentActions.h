#pragma once

#include "model/DocumentMoney.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace tolm {

class AppSettings;
class ModelContext;

// What can be done with a stored document from its detail: the action bar's "Označiť uhradenú" and
// the items of its "Akcie" menu.
enum class DocumentAction {
    markPaid,          // "Označiť uhradenú": asks the day the payment came
    issueTaxDocument,  // "Vystaviť daňový doklad": the invoice that settles a proforma
    issueInvoice,      // "Vystaviť faktúru": the invoice of an accepted quote
    issueCreditNote,   // "Vystaviť dobropis"
    duplicate,         // "Duplikovať doklad"
    sendReminder,      // "Upomienka e-mailom"
    changePaymentDate, // "Zmeniť dátum úhrady"
    markUnpaid,        // "Označiť ako neuhradenú"
};

// Whether documents of a type offer an action at all. A quote is accepted and turned into an
// invoice, never paid, credited or reminded; a proforma is paid and settled by its tax document, and
// cancelled (deleted) rather than credited; only an invoice is credited; a credit note is paid out
// but never reminded. Every type can be duplicated.
bool typeOffersAction(InvoiceType type, DocumentAction action);

// Whether the document offers the action now: its type offers it (an unknown type counts as an
// invoice) and its payment state allows it (paying and reminding while unpaid, changing the payment
// day and unpaying while paid).
bool documentOffersAction(const Invoice &document, DocumentAction action);

// The same, with what the stored documents (`money`) say of the document's money: a payment reminder is
// offered only while the document still asks for money after its credit notes
// (DocumentMoney::awaitsPayment), as its list row and the reports show it.
bool documentOffersAction(const Invoice &document, DocumentAction action, const DocumentMoney &money);

// The items of a document's "Akcie" menu, in their order (everything it offers but "markPaid", which
// the action bar carries).
QList<DocumentAction> documentMenuItems(const Invoice &document, const DocumentMoney &money);

// What a derived document action gave: the stored new document, or why nothing was stored.
struct DerivedDocument {
    InvoicePtr document;
    QString error;
};

// The operations on stored documents behind the document list and detail: the next number of a
// series, the derived documents (a tax document for a proforma, a credit note, a duplicate), paying
// and unpaying (with the projects a document bills), changing the document language and deleting.
// Every change is saved at once; a save that fails is undone where it can be and reported.
class DocumentActions {
    Q_DECLARE_TR_FUNCTIONS(tolm::DocumentActions)
public:
    DocumentActions(ModelContext &context, AppSettings &settings, const Clock &clock = SystemClock::shared());

    // The next free number of a type for a document issued today: above every running number that
    // the stored documents of that type use with today's stem, never below the series counter.
    // Reading it advances no counter.
    QString nextDocumentNumber(InvoiceType type) const;

    // A new document of `type` numbered `number`, made from `source` (not inserted): the seller, buyer,
    // VAT, currency, payment, language, country, delivery and symbol data copied; issued today, due
    // after the payment term of the settings, delivered on the day the source was paid (today when it
    // is not paid); no lines, notes, related number, projects, recurrence or e-mail log; unpaid; the
    // variable symbol made of the number's digits.
    InvoicePtr makeDocument(const Invoice &source, InvoiceType type, const QString &number) const;

    // The invoice that settles a proforma: its lines, the proforma's number as related number and a
    // note saying so; paid (on the proforma's payment day) when the proforma is paid. A proforma has
    // one such tax document: once one is stored, it is given back (to be opened) and none is made.
    DerivedDocument issueTaxDocument(const Invoice &proforma);
    // A credit note of the source: its lines with every price negated (headings unchanged), the
    // source's number as related number and a note saying so; unpaid.
    DerivedDocument issueCreditNote(const Invoice &source);
    // The invoice of an accepted quote: its lines and linked projects, the payment term and footer
    // notes of the settings. It bills the project hours the quote was made for, not later ones.
    DerivedDocument issueInvoice(const Invoice &quote);
    // A new document of the same type with the same lines, notes and payment term (due as many days
    // after today as the source was after its issue day); unpaid, no related number.
    DerivedDocument duplicateDocument(const Invoice &source);

    // Marks the document paid on `day` (kept at its midday), and with it every stored project it
    // bills (same moment). Returns "" or what went wrong (nothing is changed then).
    QString markPaid(Invoice &document, const QDate &day);
    // Moves the payment day of a paid document; the projects it marked paid move with it.
    QString changePaymentDate(Invoice &document, const QDate &day);
    // Marks the document unpaid; the projects it bills keep their paid state.
    QString markUnpaid(Invoice &document);
    // Sets the document language (the labels and dates of the screen, the PDF and the e-invoice follow).
    QString setDocumentLanguage(Invoice &document, const QString &languageCode);
    // Deletes the documents (nothing else: projects, counters and documents that name them stay).
    QString deleteDocuments(const QList<InvoicePtr> &documents);

private:
    QString refusal(const Invoice &document, DocumentAction action) const;
    InvoicePtr storedTaxDocument(const Invoice &proforma) const;
    QString setPayment(Invoice &document, const QDate &day,
                       const std::function<bool(const FCPProject &)> &movesProject);
    DerivedDocument store(const InvoicePtr &document);
    QString saveOrUndo(const std::function<void()> &undo);

    ModelContext &m_context;
    AppSettings &m_settings;
    const Clock &m_clock;
};

} // namespace tolm
