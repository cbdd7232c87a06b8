#include "model/DocumentNumbers.h"

#include "model/AppSettings.h"

#include <QSet>

#include <limits>

namespace tolm {

namespace {

// A payment reference holds at most ten digits.
constexpr qsizetype kVariableSymbolLength = 10;

QString asciiDigits(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

// The first digit of a type's variable symbols.
QChar typeDigit(InvoiceType type)
{
    switch (type) {
    case InvoiceType::proforma:
        return u'2';
    case InvoiceType::quote:
        return u'3';
    case InvoiceType::creditNote:
        return u'4';
    case InvoiceType::invoice:
        break;
    }
    return u'1';
}

// The symbol of a number's digits with `mark` between the type digit and them.
QString markedSymbol(InvoiceType type, const QString &digits, const QString &mark)
{
    return typeDigit(type) + mark + digits.right(kVariableSymbolLength - 1 - mark.size());
}

// A document that still holds its number: one removed from its context (saved or not) gives it up.
bool holdsNumber(const InvoicePtr &document, const QString &typeRaw)
{
    return document && !document->isDeleted() && document->typeRaw() == typeRaw;
}

} // namespace

QString nextDocumentNumber(const AppSettings &settings, InvoiceType type, const QList<InvoicePtr> &documents,
                           const QDate &issued)
{
    const QString raw = rawValue(type);
    qint64 highest = 0;
    for (const InvoicePtr &document : documents) {
        if (!holdsNumber(document, raw))
            continue;
        if (const auto sequence = settings.parseSequence(document->number(), type, issued))
            highest = std::max(highest, *sequence);
    }
    // A sequence already at the largest value has no successor: it is proposed again, and the
    // duplicate check of the forms refuses it.
    const qint64 sequence = highest == std::numeric_limits<qint64>::max() ? highest : highest + 1;
    return formatInvoiceNumber(settings.numberPrefixAndCounter(type).prefix, issued.year(), issued.month(), sequence,
                               settings.invNumberFormat());
}

bool isDocumentNumberTaken(const QList<InvoicePtr> &documents, InvoiceType type, const QString &number,
                           const Invoice *except)
{
    const QString raw = rawValue(type);
    for (const InvoicePtr &document : documents) {
        if (holdsNumber(document, raw) && document.get() != except && document->number() == number)
            return true;
    }
    return false;
}

QString variableSymbolFor(InvoiceType type, const QString &number)
{
    const QString digits = asciiDigits(number);
    if (digits.isEmpty())
        return {};
    return typeDigit(type) + digits.right(kVariableSymbolLength - 1);
}

QString uniqueVariableSymbol(InvoiceType type, const QString &number, const QList<InvoicePtr> &documents,
                             const Invoice *except)
{
    const QString derived = variableSymbolFor(type, number);
    if (derived.isEmpty())
        return derived;
    QSet<QString> taken;
    for (const InvoicePtr &document : documents) {
        if (document && !document->isDeleted() && document.get() != except)
            taken.insert(document->variableSymbol());
    }
    if (!taken.contains(derived))
        return derived;
    // Marks of one length give distinct symbols, and far more of them than there are documents.
    const QString digits = asciiDigits(number);
    for (qint64 mark = 1; mark < 1000000000; ++mark) {
        const QString symbol = markedSymbol(type, digits, QString::number(mark));
        if (!taken.contains(symbol))
            return symbol;
    }
    return derived;
}

bool isVariableSymbolOf(const QString &variableSymbol, InvoiceType type, const QString &number)
{
    if (variableSymbol == variableSymbolFor(type, number))
        return true;
    const QString digits = asciiDigits(number);
    if (!digits.isEmpty() && variableSymbol.size() > 1) {
        for (qsizetype length = 1; length < variableSymbol.size() && length < kVariableSymbolLength; ++length) {
            const QString mark = variableSymbol.mid(1, length);
            if (mark.startsWith(u'0'))
                break;
            if (variableSymbol == markedSymbol(type, digits, mark))
                return true;
        }
    }
    // Earlier versions took the digits of the number alone: all of them, later the last ten.
    QString allDigits;
    for (const QChar c : number) {
        if (c.isDigit())
            allDigits.append(c);
    }
    return variableSymbol == allDigits || variableSymbol == asciiDigits(number).right(kVariableSymbolLength);
}

} // namespace tolm
