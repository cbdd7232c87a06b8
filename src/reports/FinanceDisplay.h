#pragma once

#include "model/CurrencySymbolPosition.h"
#include "model/DocumentMoney.h"
#include "model/Invoice.h"
#include "reports/ReportCalendar.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>

namespace tolm {

// The amounts of the finance cards: from 1000 on in thousands with one decimal and "k" ("1.0k",
// "12.3k"), the symbol before it or after it with a space; below 1000 (negative amounts included)
// the money text with two decimals.
QString compactAmount(double amount, const QString &symbol, CurrencySymbolPosition position);

// The unpaid documents split by what they still ask for and the calendar's today: overdue ones
// (DocumentMoney::isOverdue: they ask for money and were due before today), upcoming the rest (a
// document due today, and a credit note's refund, which has no due date). Both keep the order given;
// `money` is that of every stored document.
struct UnpaidSplit {
    QList<InvoicePtr> overdue;
    QList<InvoicePtr> upcoming;
};
UnpaidSplit splitUnpaid(const QList<InvoicePtr> &unpaid, const DocumentMoney &money, const QDateTime &now,
                        const ReportCalendar &calendar);

// Whole calendar days from the due day to today (how long a document is overdue), and from today to
// the due day, in the calendar's time zone (daysPastDue).
qint64 daysOverdue(const QDateTime &due, const QDateTime &now, const ReportCalendar &calendar);
qint64 daysUntilDue(const QDateTime &due, const QDateTime &now, const ReportCalendar &calendar);

// The symbol of a document's type: invoices and types the program does not know, proformas, quotes,
// credit notes.
QString documentTypeSymbol(const QString &typeRaw);

// What one row of the expected payments shows.
struct UnpaidRowContent {
    QString symbol;     // documentTypeSymbol
    QString number;
    QString buyer;      // the company, else the person
    bool overdue = false;
    QString dueText;    // "Po splatnosti 3 dni" when overdue, else "Splatnosť: 5. mar 2025"; empty for a
                        // credit note, which has no due date
    QString dueSoonText; // "(za 3 dni)" when due within a week; empty otherwise
    QString amountText; // gross, two decimals
    QString vatText;    // "+ €20.00 DPH" for a VAT payer's document with VAT; empty otherwise
};

class FinanceTexts {
    Q_DECLARE_TR_FUNCTIONS(tolm::FinanceTexts)
public:
    // The due date as "d. MMM yyyy" in the locale ("5. mar 2025").
    static QString dueDateText(const QDateTime &due, const ReportCalendar &calendar, const QLocale &locale = QLocale());

    // `amounts` are what the document still asks for (DocumentMoney::stillAsked).
    static UnpaidRowContent unpaidRow(const Invoice &document, const Invoice::PlainAmounts &amounts, bool overdue,
                                      const QDateTime &now,
                                      const ReportCalendar &calendar, const QString &symbol,
                                      CurrencySymbolPosition position, const QLocale &locale = QLocale());
};

} // namespace tolm
