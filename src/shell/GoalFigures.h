#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace tolm {

// What one document adds to the year's revenue: its type, issue date, net (sum of its non-heading
// lines) and VAT. Amounts are taken as stored, whatever the document's currency.
struct GoalDocument {
    QString typeRaw;
    QDate issueDate;
    double net = 0;
    double vat = 0;
};

// Everything the annual-goal bar shows.
struct GoalFigures {
    double revenue = 0;      // counted revenue of the year
    double progress = 0;     // revenue / target
    bool reached = false;    // progress >= 1
    double fillFraction = 0; // share of the bar's width that is filled, 0..1
    QColor colour;           // blue while under way, green once reached
    QString progressText;    // "12 345 EUR  z  50 000 EUR"
    QString percentText;     // "24%"
    QString reachedText;     // "✓ <goal reached>  +235 EUR  ·  +23%"
};

QColor goalBarBlue();
QColor goalBarGreen();

// The bar shows only when the user asked for it and set a target.
bool goalBarVisible(bool showGoalBar, double annualGoalTarget);

// Revenue of the given year: every document issued in that year except quotes, net or net + VAT.
double goalYearRevenue(const QList<GoalDocument> &documents, int year, bool excludeVAT);

// A whole number with a single space between groups of thousands ("50 000"), rounded half to even.
QString goalNumberText(double value, const QLocale &locale = QLocale());

GoalFigures goalFigures(const QList<GoalDocument> &documents, int year, bool excludeVAT, double target,
                        const QString &currency, const QLocale &locale = QLocale());

} // namespace tolm
