// The numbering members of AppSettings: series prefix and counter per document type, the stem of
// today's numbers and the sequence read back out of an existing number.
#include "model/AppSettings.h"
#include "model/Numbers.h"

namespace tolm {

AppSettings::Series AppSettings::series(InvoiceType type) const
{
    switch (type) {
    case InvoiceType::proforma:
        return {invZFPrefix, invZFCounter};
    case InvoiceType::quote:
        return {invCPPrefix, invCPCounter};
    case InvoiceType::creditNote:
        return {invDBPrefix, invDBCounter};
    case InvoiceType::invoice:
        break;
    }
    return {invFPrefix, invFCounter};
}

NumberPrefixAndCounter AppSettings::numberPrefixAndCounter(InvoiceType type) const
{
    const Series numbers = series(type);
    return {numbers.prefix(), numbers.counter()};
}

QString AppSettings::numberStem(InvoiceType type) const
{
    return numberStem(type, m_clock.now().toLocalTime().date());
}

QString AppSettings::numberStem(InvoiceType type, const QDate &issued) const
{
    return invoiceNumberStem(series(type).prefix(), issued.year(), issued.month(), invNumberFormat());
}

std::optional<qint64> AppSettings::parseSequence(const QString &number, InvoiceType type) const
{
    return parseSequence(number, type, m_clock.now().toLocalTime().date());
}

std::optional<qint64> AppSettings::parseSequence(const QString &number, InvoiceType type, const QDate &issued) const
{
    const QString stem = numberStem(type, issued);
    if (!number.startsWith(stem))
        return std::nullopt;
    return parseStrictInt64(QStringView(number).mid(stem.size()));
}

} // namespace tolm
