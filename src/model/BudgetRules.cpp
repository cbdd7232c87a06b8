/*
 * Reads the text typed into the budget and rate cards and derives the progress, percentage, status
 * and caption that the cards show. readTypedNumber is the one parser behind the three read
 * functions, which differ only in how they treat zero and negatives. editTextOf writes a stored
 * value back in the comma form the parser accepts, so an opened value can be confirmed unchanged.
 */
#include "model/BudgetRules.h"

#include "model/Formatting.h"
#include "model/KeyText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tolm {

std::optional<double> readTypedNumber(const QString &text)
{
    // Blanks at either end make the text invalid instead of being stripped, so " 5" is refused.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    QString number = text;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    for (const QChar c : number) {
        // Only plain decimal notation: no "inf", "nan" or hexadecimal forms.
        if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+') &&
            c.toLower() != QLatin1Char('e'))
            return std::nullopt;
    }
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(number, &ok);
    // An overflowing input such as "1e400" ends here as absent, whether the parse fails or gives
    // infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {
TypedValue stored(double value)
{
    return {TypedValue::Outcome::store, value};
}
TypedValue cleared()
{
    return {TypedValue::Outcome::clear, 0};
}
TypedValue invalid()
{
    return {TypedValue::Outcome::invalid, 0};
}
} // namespace

TypedValue readGroupBudget(const QString &text)
{
    // Only truly empty text clears; a text of blanks alone is refused by readTypedNumber.
    if (text.isEmpty())
        return cleared();
    const std::optional<double> value = readTypedNumber(text);
    if (!value || *value < 0)
        return invalid();
    // "0" and "-0" clear, since -0 < 0 is false.
    return *value > 0 ? stored(*value) : cleared();
}

TypedValue readProjectBudget(const QString &text)
{
    if (text.isEmpty())
        return cleared();
    const std::optional<double> value = readTypedNumber(text);
    // Here 0, negatives and unreadable text are all invalid, unlike the group budget, where 0
    // clears.
    return value && *value > 0 ? stored(*value) : invalid();
}

TypedValue readHourlyRate(const QString &text)
{
    if (text.isEmpty())
        return cleared();
    const std::optional<double> value = readTypedNumber(text);
    // Adding 0.0 turns a typed "-0" into +0, so a negative zero is not stored.
    return value && *value >= 0 ? stored(*value + 0.0) : invalid();
}

QString editTextOf(double value)
{
    // The shortest digits that read back to the same double, in fixed notation: 45.9 gives "45,9"
    // and 12 gives "12".
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString budgetHoursText(double hours)
{
    return editTextOf(hours) + QStringLiteral(" h");
}

double budgetProgress(double totalSeconds, double budgetSeconds)
{
    // The negated test also sends a NaN budget to 0.
    if (!(budgetSeconds > 0))
        return 0;
    // 9000 s against a 7200 s budget gives 1.25, clamped to 1.
    return std::clamp(totalSeconds / budgetSeconds, 0.0, 1.0);
}

int budgetPercent(double totalSeconds, double budgetSeconds)
{
    // The nudge keeps 29 s of 100 s from reading 28: 0.29 × 100 is 28.999999999999996.
    return int(std::floor(budgetProgress(totalSeconds, budgetSeconds) * 100 + 1e-9));
}

BudgetStatus budgetStatus(double totalSeconds, double budgetSeconds)
{
    if (!(budgetSeconds > 0))
        return BudgetStatus::normal;
    if (totalSeconds > budgetSeconds)
        return BudgetStatus::over;
    // 5760 s of 7200 s (exactly 0.8) is already warning; a total equal to the budget is still
    // warning, not over.
    return totalSeconds / budgetSeconds >= 0.8 ? BudgetStatus::warning : BudgetStatus::normal;
}

QString budgetLineText(double totalSeconds, double budgetSeconds)
{
    // 10800 s against 7200 s shows "+" with the short text of 3600 s.
    if (budgetSeconds > 0 && totalSeconds > budgetSeconds)
        return QStringLiteral("⚠️ +") + durationShortText(totalSeconds - budgetSeconds);
    const QString remaining = durationShortText(budgetSeconds - totalSeconds);
    const QString format = keyText(QT_TRANSLATE_NOOP("keys", "budget_remaining"));
    // A translation without a %1 placeholder gets the remaining time appended after a space.
    return format.contains(QLatin1String("%1")) ? format.arg(remaining) : format + QLatin1Char(' ') + remaining;
}

} // namespace tolm
