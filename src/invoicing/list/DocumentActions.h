#pragma once

#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

namespace tolm {

class AppSettings;
class ModelContext;

// The entries of a document's "Akcie" menu, in their order (dividers between the groups).
enum class DocumentMenuItem {
    issueTaxDocument, // "Vystaviť daňový doklad": proformas only, paid or not
    issueCreditNote,  // "Vystaviť dobropis": every type but a credit note
    duplicate,        // "Duplikovať doklad": always
    sendReminder,     // "Upomienka e-mailom": while unpaid (any type)
    markUnpaid,       // "Označiť ako neuhradenú": while paid
};

// The items a document's menu offers, in order.
QList<DocumentMenuItem> documentMenuItems(const Invoice &document);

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
    // note saying so; paid (on the proforma's payment day) when the proforma is paid.
    DerivedDocument issueTaxDocument(const Invoice &proforma);
    // A credit note of the source: its lines with every price negated (headings unchanged), the
    // source's number as related number and a note saying so; unpaid.
    DerivedDocument issueCreditNote(const Invoice &source);
    // A new document of the same type with the same lines and notes; unpaid, no related number.
    DerivedDocument duplicateDocument(const Invoice &source);

    // Marks the document paid now, and with it every stored project it bills (same moment).
    // Returns "" or what went wrong (nothing is changed then).
    QString markPaid(Invoice &document);
    // Marks the document unpaid; the projects it bills keep their paid state.
    QString markUnpaid(Invoice &document);
    // Sets the document language (the labels and dates of the screen, the PDF and the e-invoice follow).
    QString setDocumentLanguage(Invoice &document, const QString &languageCode);
    // Deletes the documents (nothing else: projects, counters and documents that name them stay).
    QString deleteDocuments(const QList<InvoicePtr> &documents);

private:
    DerivedDocument store(const InvoicePtr &document);
    QString saveOrUndo(const std::function<void()> &undo);

    ModelContext &m_context;
    AppSettings &m_settings;
    const Clock &m_clock;
};

} // namespace tolm
