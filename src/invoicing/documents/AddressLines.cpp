#include "invoicing/documents/AddressLines.h"

#include "invoicing/documents/CountryTable.h"

namespace tolm {

namespace {

// Blanks of every kind and tabs, but not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QStringList addressLines(const QString &address, const QString &country)
{
    QStringList parts;
    for (const QString &part : address.split(u',')) {
        const QString trimmed = trimBlanks(part);
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }

    QStringList lines;
    if (parts.size() >= 3)
        lines = {parts.at(0), parts.at(2) + u' ' + parts.at(1)};
    else
        lines = parts;

    const QString countryName = countryDisplayName(country);
    if (!countryName.isEmpty())
        lines.append(countryName);
    return lines;
}

} // namespace tolm
