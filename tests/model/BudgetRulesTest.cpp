/*
 * Tests for the budget and rate input rules and the budget display helpers. One parameterized test
 * feeds each typed text to the group-budget, project-budget and hourly-rate readers and compares
 * their store, clear or invalid outcomes. The other tests check that editor text round-trips to
 * the exact stored number and that the progress percent, status, line text and hours text follow
 * the thresholds.
 */
#include "model/BudgetRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tolm;
using Outcome = TypedValue::Outcome;

namespace {

// Each case gives the expected outcome for all three readers; value is checked only where the
// outcome is store.
struct TypedCase {
    const char *text;
    Outcome group, project, rate;
    double value; // the stored value where one is stored
};

class TypedInput : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedInput, EachCardReadsItsField)
{
    const TypedCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // For example "0" clears a group budget, is invalid as a project budget and is stored as a
    // rate of 0; an empty text clears all three.
    const TypedValue group = readGroupBudget(text), project = readProjectBudget(text), rate = readHourlyRate(text);
    EXPECT_EQ(group.outcome, c.group);
    EXPECT_EQ(project.outcome, c.project);
    EXPECT_EQ(rate.outcome, c.rate);
    for (const TypedValue &v : {group, project, rate}) {
        if (v.outcome == Outcome::store) {
            EXPECT_DOUBLE_EQ(v.value, c.value);
        }
    }
}

// Comma and dot both act as decimal separators, while blanks around a number, hex, inf, nan and
// overflow such as 1e999 are all invalid.
INSTANTIATE_TEST_SUITE_P(BudgetRules, TypedInput,
                         ::testing::Values(TypedCase{"45,9", Outcome::store, Outcome::store, Outcome::store, 45.9},
                                           TypedCase{"45.9", Outcome::store, Outcome::store, Outcome::store, 45.9},
                                           TypedCase{"1,5", Outcome::store, Outcome::store, Outcome::store, 1.5},
                                           TypedCase{"12", Outcome::store, Outcome::store, Outcome::store, 12},
                                           TypedCase{"0", Outcome::clear, Outcome::invalid, Outcome::store, 0},
                                           TypedCase{"-3", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"-0", Outcome::clear, Outcome::invalid, Outcome::store, 0},
                                           TypedCase{"", Outcome::clear, Outcome::clear, Outcome::clear, 0},
                                           TypedCase{"   ", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{" 5", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"5 ", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"abc", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"inf", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"nan", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"1e999", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"1,2,3", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0},
                                           TypedCase{"0x10", Outcome::invalid, Outcome::invalid, Outcome::invalid, 0}));

// Editor text uses a decimal comma and drops a zero fraction, as 12 shows.
TEST(BudgetRules, EditorsOpenWithTheExactStoredValue)
{
    EXPECT_EQ(editTextOf(45.9), QStringLiteral("45,9"));
    EXPECT_EQ(editTextOf(0.4), QStringLiteral("0,4"));
    EXPECT_EQ(editTextOf(12), QStringLiteral("12"));
    // Reading the text back gives the very same number.
    for (double v : {45.9, 0.4, 12.0, 0.1 + 0.2, 1234.5678})
        EXPECT_EQ(*readTypedNumber(editTextOf(v)), v);
}

TEST(BudgetRules, ProgressPercentStatusAndLines)
{
    // Budgets and totals are in seconds: 100 hours is 360000.
    const double budget = 100 * 3600.0;
    struct Row {
        double totalHours;
        int percent;
        BudgetStatus status;
        const char *line;
    };
    // 79.9 h gives 79, so the percent is not rounded up. Warning starts at 80 and still holds at
    // 100, while 101 h is over budget, with the percent capped at 100 and a line giving the
    // overrun of +1h 0m.
    const Row rows[] = {
        {0, 0, BudgetStatus::normal, "zostáva"},         {79.9, 79, BudgetStatus::normal, "zostáva"},
        {80, 80, BudgetStatus::warning, "zostáva"},      {100, 100, BudgetStatus::warning, "zostáva"},
        {101, 100, BudgetStatus::over, "⚠️ +1h 0m"},
    };
    for (const Row &row : rows) {
        const double total = row.totalHours * 3600;
        EXPECT_EQ(budgetPercent(total, budget), row.percent) << row.totalHours;
        EXPECT_EQ(budgetStatus(total, budget), row.status) << row.totalHours;
        // Only the first four characters of the expected line are compared, so the rest of the
        // line is not checked.
        EXPECT_TRUE(budgetLineText(total, budget).startsWith(QString::fromUtf8(row.line).left(4)))
            << budgetLineText(total, budget).toStdString();
    }
    // A zero budget reads as 0 progress and normal status whatever the total.
    EXPECT_EQ(budgetProgress(5000, 0), 0);
    EXPECT_EQ(budgetStatus(5000, 0), BudgetStatus::normal);
    // Whole hours show no decimals; fractional hours use a decimal comma.
    EXPECT_EQ(budgetHoursText(12), QStringLiteral("12 h"));
    EXPECT_EQ(budgetHoursText(0.4), QStringLiteral("0,4 h"));
}

} // namespace
