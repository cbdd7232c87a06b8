#pragma once

#include <QString>

#include <optional>

namespace tolm {

// The rules behind the group-budget, project-budget and hourly-rate cards of the project detail.

// A number typed into one of the cards: decimal digits with "," or "." as the decimal point (a Slovak
// user writes "45,9"), an optional sign and exponent; nothing before or after it, no blanks. Absent
// for anything else, and for values that are not finite.
std::optional<double> readTypedNumber(const QString &text);

// What "OK" does with the typed text.
struct TypedValue {
    enum class Outcome {
        store,   // store `value`
        clear,   // remove the value (a group budget is stored as 0)
        invalid, // keep what is stored; the field says the input is wrong
    };
    Outcome outcome = Outcome::invalid;
    double value = 0;
};

// Group budget in hours: empty or 0 clears it; a number above 0 is stored; a negative one is refused.
TypedValue readGroupBudget(const QString &text);
// Project budget in hours: empty clears it; a number above 0 is stored; 0 or less is refused.
TypedValue readProjectBudget(const QString &text);
// Hourly rate: empty clears it; 0 or more is stored; a negative rate is refused.
TypedValue readHourlyRate(const QString &text);

// The text an editor opens with for a stored value: the exact value in its shortest form, with a
// decimal comma (45.9 → "45,9", 0.4 → "0,4", 12 → "12").
QString editTextOf(double value);

// The budget in hours as the cards show it: whole numbers as "12 h", others with their decimals
// ("0,4 h").
QString budgetHoursText(double hours);

// How far the total has eaten into the budget, 0…1; 0 without a budget above 0.
double budgetProgress(double totalSeconds, double budgetSeconds);
// The percentage in the ring: the whole part of the progress × 100 (0…100).
int budgetPercent(double totalSeconds, double budgetSeconds);

enum class BudgetStatus {
    normal,  // below 80 % (or no budget): the project's colour
    warning, // 80 % up to the budget itself: orange
    over,    // beyond the budget: red
};
BudgetStatus budgetStatus(double totalSeconds, double budgetSeconds);

// The line under the hours: "⚠️ +1h 0m" when the budget is overrun, otherwise the remaining time.
QString budgetLineText(double totalSeconds, double budgetSeconds);

} // namespace tolm
