#pragma once

#include "model/Invoice.h"
#include "model/InvoiceTotals.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace tolm {

// An amount of one document, in whole cents as the documents print them.
struct MoneyCents {
    qint64 net = 0;
    qint64 vat = 0;
    qint64 gross() const { return net + vat; }
    MoneyCents &operator+=(const MoneyCents &other)
    {
        net += other.net;
        vat += other.vat;
        return *this;
    }
    friend bool operator==(const MoneyCents &, const MoneyCents &) = default;
};

// A credit note credits its buyer whatever sign its prices were typed with: its PDF states the amount
// credited as the size of its total. In the money it is a credit, below zero, so an amount above zero
// changes sign.
MoneyCents asCredit(const MoneyCents &amount);

// The money of the stored documents, read together: what each document prints, what it counts as
// sales and what it still asks for. A document's stored lines are read once, the first time one of its
// amounts is asked for, and kept with the document (by its address) for the life of this object:
// whoever keeps one builds it anew when the documents may have changed.
class DocumentMoney {
public:
    // Knows of no other document: no deposit chain, no credit notes.
    DocumentMoney() = default;
    // `documents` are every stored document: they tell which deposits have their tax document and
    // which invoices their credit notes.
    explicit DocumentMoney(const QList<InvoicePtr> &documents);

    const DepositLedger &ledger() const { return m_ledger; }

    // The totals the document prints; a credit note's as the credit it states (asCredit).
    MoneyCents printed(const Invoice &document) const;
    // What it adds to the sales and the VAT: its printed amounts (a credit note's as a credit); a final
    // invoice that counts a deposit no tax document counted, and that invoice's credit notes, count
    // without their deduction lines (countsWithoutDeductionLines). Absent for a document that is not a
    // tax document.
    std::optional<MoneyCents> counted(const Invoice &document) const;

    // The invoice a credit note corrects: of the stored invoices with the number it names, the one made
    // last no later than the credit note. An invoice made after it never is, though it may carry the
    // same number (freed by deleting the corrected invoice). Null for a credit note that corrects no
    // stored invoice, and for any other document.
    InvoicePtr creditedInvoice(const Invoice &creditNote) const;

    // What is still to be paid on the document; absent when nothing is. Nothing for a paid document, a
    // quote (it offers) and a proforma whose deposit a tax document already asks for or confirms (the
    // payment is asked there once). An unpaid invoice asks for its printed total (a final invoice net of
    // the deposit it deducts) less its credit notes (creditedInvoice), and for nothing once they credit
    // all of it; such a credit note then asks nothing itself. A credit note of a paid invoice, or of none
    // that is stored, still owes its own (negative) total until it is paid.
    std::optional<MoneyCents> stillAsked(const Invoice &document) const;

    // The document asks its buyer to pay by its due date: it still asks for more than nothing and it is
    // not a credit note (a credit note credits, and prints no due date). Only such a document is ever
    // overdue.
    bool awaitsPayment(const Invoice &document) const;
    // Overdue: it awaits payment and its due day lies before the day of `now` (daysPastDue), in the
    // local time zone or in `zone`.
    bool isOverdue(const Invoice &document, const QDateTime &now,
                   const std::optional<QTimeZone> &zone = std::nullopt) const;

    // What a tax document adds to the sales (its gross), split into the part paid and the part unpaid,
    // for a document `paid` or not: unpaid, it owes what it asks for on its own (its printed total,
    // before credit notes, which count in their own right) and the rest of what it counts was paid
    // before (the deposit a final invoice deducts). Absent for a document that is not a tax document.
    struct Split {
        qint64 paidCents = 0;
        qint64 unpaidCents = 0;
    };
    std::optional<Split> countedSplit(const Invoice &document, bool paid) const;

private:
    // What one reading of a document's lines gives.
    struct Lines {
        MoneyCents printed;
        MoneyCents withoutDeductions; // the same without deduction lines
        bool deducts = false;         // has a deduction line
    };
    const Lines &lines(const Invoice &document) const;

    DepositLedger m_ledger;
    QHash<const Invoice *, InvoicePtr> m_creditedInvoices; // credit note: the invoice it corrects
    QHash<const Invoice *, MoneyCents> m_credits;          // invoice: what its credit notes credit
    mutable QHash<const Invoice *, Lines> m_lines;
};

} // namespace tolm
