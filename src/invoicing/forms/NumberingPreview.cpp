/*
 * Produces sample invoice numbers for the numbering settings and detects document types whose
 * number series can yield the same number. Samples come from formatInvoiceNumberPreview using the
 * current month and sequence number 1. Clash detection compares each pair of type stems with
 * numberStemsClash, merges clashing types into groups, and the warning turns each group into one
 * sentence.
 */
#include "invoicing/forms/NumberingPreview.h"

#include "model/AppSettings.h"
#include "model/KeyText.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

namespace tolm {

namespace {

QString exampleNumber(const AppSettings &settings, InvoiceNumberFormat format)
{
    // An empty invoice prefix is shown as "F", so the sample never starts without a prefix.
    const QString prefix = settings.invFPrefix().isEmpty() ? QStringLiteral("F") : settings.invFPrefix();
    const QDate today = settings.clock().now().toLocalTime().date();
    // Uses the settings' clock in local time and sequence number 1, the series' first number this
    // month.
    return formatInvoiceNumberPreview(prefix, today.year(), today.month(), 1, format);
}

} // namespace

QString numberingExample(const AppSettings &settings)
{
    return exampleNumber(settings, settings.invNumberFormat());
}

QString numberFormatOptionText(const AppSettings &settings, InvoiceNumberFormat format)
{
    return displayName(format, exampleNumber(settings, format));
}

QString numberingExampleLine(const AppSettings &settings)
{
    const QString line = keyText(QT_TRANSLATE_NOOP("keys", "inv_numbering_example"));
    // Without its translation the key reads as itself, with no place for the number.
    if (!line.contains(QLatin1String("%1")))
        return line + u' ' + numberingExample(settings);
    return line.arg(numberingExample(settings));
}

bool numberStemsClash(const QString &first, const QString &second)
{
    if (first == second)
        return true;
    // Stems of equal length that differ fail the startsWith test below, so rest is never empty
    // when read.
    const QString &shorter = first.size() < second.size() ? first : second;
    const QString &longer = first.size() < second.size() ? second : first;
    if (!longer.startsWith(shorter))
        return false;
    const QStringView rest = QStringView(longer).mid(shorter.size());
    // A leading zero is refused: "F" and "F02" do not clash. "F" and "F2" give rest "2", all
    // digits, so they clash; "F" and "FA" do not.
    if (rest.front() == u'0')
        return false;
    return std::all_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QList<QList<InvoiceType>> numberSeriesClashes(const AppSettings &settings)
{
    QList<QList<InvoiceType>> groups;
    QList<InvoiceType> grouped;
    for (std::size_t i = 0; i < kInvoiceTypes.size(); ++i) {
        if (grouped.contains(kInvoiceTypes[i]))
            continue;
        QList<InvoiceType> group{kInvoiceTypes[i]};
        // A type joins the group when it clashes with any member (clashes are not transitive).
        for (qsizetype member = 0; member < group.size(); ++member) {
            const QString stem = settings.numberStem(group.at(member));
            for (std::size_t j = i + 1; j < kInvoiceTypes.size(); ++j) {
                const InvoiceType other = kInvoiceTypes[j];
                if (!group.contains(other) && !grouped.contains(other) &&
                    numberStemsClash(stem, settings.numberStem(other)))
                    group.append(other);
            }
        }
        // A type that clashes with nothing forms no group.
        if (group.size() < 2)
            continue;
        std::sort(group.begin(), group.end());
        grouped += group;
        groups.append(group);
    }
    return groups;
}

QString numberSeriesClashWarning(const AppSettings &settings)
{
    // A layout without a prefix gives every type the same numbers, so a single line replaces the
    // per-group lines.
    if (settings.invNumberFormat() == InvoiceNumberFormat::yearNum)
        return QCoreApplication::translate("NumberingPreview",
                                           "Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.");
    QStringList lines;
    for (const QList<InvoiceType> &group : numberSeriesClashes(settings)) {
        QStringList names;
        for (InvoiceType type : group)
            names.append(displayName(type));
        // The last name is split off so the sentence reads "A, B a C".
        const QString last = names.takeLast();
        lines.append(QCoreApplication::translate("NumberingPreview", "%1 a %2 môžu dostať rovnaké čísla. "
                                                                     "Zvoľ každému typu inú predponu.")
                         .arg(names.join(QStringLiteral(", ")), last));
    }
    return lines.join(u'\n');
}

} // namespace tolm
