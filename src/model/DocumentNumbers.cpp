#include "model/DocumentNumbers.h"

#include "model/AppSettings.h"

#include <limits>

namespace tolm {

namespace {
constexpr qsizetype kVariableSymbolLength = 10;
}

QString nextDocumentNumber(const AppSettings &settings, InvoiceType type, const QList<InvoicePtr> &documents,
                           const QDate &issued)
{
    const QString raw = rawValue(type);
    qint64 highest = 0;
    for (const InvoicePtr &document : documents) {
        if (!document || document->typeRaw() != raw)
            continue;
        if (const auto sequence = settings.parseSequence(document->number(), type, issued))
            highest = std::max(highest, *sequence);
    }
    const NumberPrefixAndCounter series = settings.numberPrefixAndCounter(type);
    // A sequence already at the largest value has no successor: it is proposed again, and the
    // duplicate check of the forms refuses it.
    const qint64 next = highest == std::numeric_limits<qint64>::max() ? highest : highest + 1;
    const qint64 sequence = std::max(next, series.counter);
    return formatInvoiceNumber(series.prefix, issued.year(), issued.month(), sequence, settings.invNumberFormat());
}

bool isDocumentNumberTaken(const QList<InvoicePtr> &documents, InvoiceType type, const QString &number,
                           const Invoice *except)
{
    const QString raw = rawValue(type);
    for (const InvoicePtr &document : documents) {
        if (document && document.get() != except && !document->isDeleted() && document->typeRaw() == raw &&
            document->number() == number)
            return true;
    }
    return false;
}

QString variableSymbolFromNumber(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits.right(kVariableSymbolLength);
}

} // namespace tolm
