#include "invoicing/list/DocumentListFilter.h"

#include <algorithm>
#include <optional>

namespace tolm {

bool passesTypeFilter(const Invoice &document, DocumentListFilter filter)
{
    const QString &raw = document.typeRaw();
    switch (filter) {
    case DocumentListFilter::all:
        return true;
    case DocumentListFilter::invoices:
        return raw == rawValue(InvoiceType::invoice) || raw == rawValue(InvoiceType::creditNote);
    case DocumentListFilter::proformas:
        return raw == rawValue(InvoiceType::proforma);
    case DocumentListFilter::quotes:
        return raw == rawValue(InvoiceType::quote);
    }
    return true;
}

namespace {

// The amounts a typed text can mean, in cents: "1200", "1 200,50", "1.200,50", "1,200.50", "1200.5"
// and "€ 1 200" read as numbers; a single separator followed by three digits ("1.200") may group
// thousands or mark decimals, so both are tried. Each comes with the decimals typed (0 to 2): a
// number typed without cents matches every amount of that whole part. Empty when the text is no
// amount.
struct TypedAmount {
    qint64 cents;
    int decimals;
};

QList<TypedAmount> typedAmounts(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit() || c == u'.' || c == u',')
            digits.append(c);
        else if (c.isSpace() || c == u'\'' || c == u'\u00A0' || c == u'\u202F' || c == u'-' ||
                 c.category() == QChar::Symbol_Currency)
            continue;
        else
            return {};
    }
    if (digits.isEmpty() || !digits.front().isDigit())
        return {};
    const auto read = [](const QString &whole, const QString &fraction) -> std::optional<TypedAmount> {
        if (whole.isEmpty() || fraction.size() > 2 || whole.size() > 13)
            return std::nullopt;
        bool ok = false;
        const qint64 units = whole.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        const qint64 cents = fraction.isEmpty() ? 0 : QString(fraction).leftJustified(2, u'0').toLongLong();
        return TypedAmount{units * 100 + cents, int(fraction.size())};
    };
    QList<TypedAmount> amounts;
    const qsizetype lastSeparator = std::max(digits.lastIndexOf(u'.'), digits.lastIndexOf(u','));
    const auto withoutSeparators = [](QString s) { return s.remove(u'.').remove(u','); };
    if (lastSeparator < 0) {
        if (const auto amount = read(digits, {}))
            amounts.append(*amount);
        return amounts;
    }
    const QString before = digits.left(lastSeparator);
    const QString after = digits.mid(lastSeparator + 1);
    // The last separator marks the decimals, the ones before it group thousands.
    if (const auto amount = read(withoutSeparators(before), after))
        amounts.append(*amount);
    // Or every separator groups thousands.
    if (after.size() == 3 && !after.contains(u'.') && !after.contains(u','))
        if (const auto amount = read(withoutSeparators(digits), {}))
            amounts.append(*amount);
    return amounts;
}

bool amountMatches(double amount, const TypedAmount &typed)
{
    const qint64 cents = qAbs(qRound64(amount * 100));
    // Cents typed or not: compare as far as the text goes (1200 finds 1200.00 and 1200.40).
    const qint64 unit = typed.decimals == 0 ? 100 : typed.decimals == 1 ? 10 : 1;
    return cents / unit == typed.cents / unit;
}

} // namespace

bool matchesSearch(const Invoice &document, const QString &text)
{
    if (text.isEmpty())
        return true;
    if (document.number().contains(text, Qt::CaseInsensitive) ||
        document.buyerCompany().contains(text, Qt::CaseInsensitive) ||
        document.buyerName().contains(text, Qt::CaseInsensitive))
        return true;
    const QList<InvoiceLineItem> items = document.lineItems();
    if (std::any_of(items.cbegin(), items.cend(), [&text](const InvoiceLineItem &item) {
            return item.description.contains(text, Qt::CaseInsensitive);
        }))
        return true;
    const QList<TypedAmount> amounts = typedAmounts(text);
    if (amounts.isEmpty())
        return false;
    const Invoice::PlainAmounts plain = document.plainAmounts();
    return std::any_of(amounts.cbegin(), amounts.cend(), [&plain](const TypedAmount &typed) {
        return amountMatches(plain.net + plain.vat, typed) || amountMatches(plain.net, typed);
    });
}

QList<InvoicePtr> filterDocuments(const QList<InvoicePtr> &documents, DocumentListFilter filter,
                                  const QString &searchText)
{
    QList<InvoicePtr> shown;
    for (const InvoicePtr &document : documents) {
        if (document && passesTypeFilter(*document, filter) && matchesSearch(*document, searchText))
            shown.append(document);
    }
    return shown;
}

} // namespace tolm
