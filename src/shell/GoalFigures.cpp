/*
 * Computes everything the goal bar shows from a list of documents: one calendar year's revenue,
 * progress against the target, fill, colour and the formatted texts. goalFigures combines
 * goalYearRevenue, goalNumberText and truncatedPercent into one GoalFigures. Each function takes
 * the year, VAT choice and locale as arguments and reads no other state.
 */
#include "shell/GoalFigures.h"

#include "model/KeyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tolm {

QColor goalBarBlue()
{
    return QColor::fromRgbF(0.25f, 0.55f, 1.0f);
}
QColor goalBarGreen()
{
    return QColor::fromRgbF(0.15f, 0.8f, 0.45f);
}

bool goalBarVisible(bool showGoalBar, double annualGoalTarget)
{
    return showGoalBar && annualGoalTarget > 0;
}

double goalYearRevenue(const QList<GoalDocument> &documents, int year, bool excludeVAT)
{
    double sum = 0;
    for (const GoalDocument &doc : documents) {
        // Quotes are skipped whatever their date, matched on typeRaw exactly.
        if (doc.issueDate.year() != year || doc.typeRaw == QLatin1String("quote"))
            continue;
        sum += excludeVAT ? doc.net : doc.net + doc.vat;
    }
    return sum;
}

QString goalNumberText(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    QLocale grouped = locale;
    // Grouping is forced on even where the locale omits it, and the locale's separator is then
    // replaced by a plain space: 12345.5 rounds to 12346 and becomes "12 346".
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    QString text = grouped.toString(rounded, 'f', 0);
    const QString separator = grouped.groupSeparator();
    if (!separator.isEmpty())
        text.replace(separator, QStringLiteral(" "));
    return text;
}

static qint64 truncatedPercent(double fraction)
{
    // Truncating rather than rounding keeps 0.999 at 99%, so 100% appears only once the goal is
    // reached.
    const double percent = std::trunc(fraction * 100.0);
    return std::isfinite(percent) ? qint64(percent) : 0;
}

GoalFigures goalFigures(const QList<GoalDocument> &documents, int year, bool excludeVAT, double target,
                        const QString &currency, const QLocale &locale)
{
    GoalFigures f;
    f.revenue = goalYearRevenue(documents, year, excludeVAT);
    // A zero or negative target gives progress 0 instead of dividing by it.
    f.progress = target > 0 ? f.revenue / target : 0;
    f.reached = f.progress >= 1;
    f.fillFraction = std::clamp(f.progress, 0.0, 1.0); // a negative year shows an empty bar
    f.colour = f.reached ? goalBarGreen() : goalBarBlue();
    const QString unit = QLatin1Char(' ') + currency;
    //: The year's revenue against the goal: "12 345 EUR  z  50 000 EUR", two spaces around the word.
    f.progressText = QCoreApplication::translate("GoalBar", "%1  z  %2")
                         .arg(goalNumberText(f.revenue, locale) + unit, goalNumberText(target, locale) + unit);
    f.percentText = QString::number(truncatedPercent(f.progress)) + QLatin1Char('%');
    // For revenue 55 000 against 50 000, the excess is "+5 000 EUR" and progress 1.1 gives "+10%".
    // The max calls keep both parts at zero or above while the goal is unreached.
    const QString excess = goalNumberText(std::max(f.revenue - target, 0.0), locale) + unit;
    f.reachedText = QStringLiteral("✓ ") + keyText(QT_TRANSLATE_NOOP("keys", "goal_reached")) + QStringLiteral("  +") +
                    excess + QStringLiteral("  ·  +") +
                    QString::number(std::max<qint64>(0, truncatedPercent(f.progress - 1))) + QLatin1Char('%');
    return f;
}

} // namespace tolm
