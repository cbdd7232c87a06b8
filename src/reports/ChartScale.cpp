/*
 * Computes the axes of the report charts: the top and round marks of the hour scale, labelled
 * marks for the day axis, and marks for the revenue amounts. scaleMarks is the shared step-picker.
 * hourAxisMarks labels its values as hours, and amountAxisMarks calls it again with fewer wanted
 * marks until no two labels match. Day labels come from an ICU date pattern per locale, built once
 * and kept for the program's life, with a fixed Qt pattern when ICU fails.
 */
#include "reports/ChartScale.h"

#include "model/Numbers.h"

#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tolm {

double chartYUpperBound(const QList<DayPoint> &points)
{
    double most = 0;
    for (const DayPoint &point : points)
        most = std::max(most, point.hours);
    // A busiest day of 6 hours gives 6.9. With no points, or only days under an hour, the bound is
    // 1.15.
    return std::max(most, 1.0) * 1.15;
}

bool showsPointMarker(int daysCount, double hours)
{
    return daysCount <= 14 && hours > 0;
}

QList<double> scaleMarks(double upper, int wanted)
{
    QList<double> marks{0};
    // A zero, negative, NaN or infinite upper, or a wanted count below 1, leaves the single mark
    // 0.
    if (!(upper > 0) || !std::isfinite(upper) || wanted < 1)
        return marks;
    // Worked example: upper 11.5 with wanted 4 gives rough 2.875 and power 1. Factors 1 and 2 fall
    // short and 5 is taken, so the marks are 0, 5 and 10.
    const double rough = upper / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough)
            break;
    }
    // A step below 1 is raised to 1, so an upper of 0.5 yields only the mark 0.
    step = std::max(step, 1.0);
    // The small tolerance keeps a mark that equals upper, even when floating-point error puts it a
    // hair above.
    for (int i = 1; i * step <= upper * (1 + 1e-9); ++i)
        marks.append(i * step);
    return marks;
}

QString hourAxisLabel(double hours)
{
    return fixedDecimalText(hours, 0) + u'h';
}

QList<AxisMark> hourAxisMarks(double upper)
{
    QList<AxisMark> marks;
    for (const double value : scaleMarks(upper))
        marks.append({value, hourAxisLabel(value)});
    return marks;
}

namespace {

// ICU's pattern for the day and abbreviated month of a locale ("d. M." in Slovak, "MMM d" in
// American English), made once per locale.
class DayMonthFormat {
public:
    explicit DayMonthFormat(const QLocale &locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        // The ICU locale is built from Qt's locale name, such as sk_SK.
        const icu::Locale icuLocale(locale.name().toLatin1().constData());
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(icuLocale, status));
        // On any ICU failure m_format stays empty, and format() falls back to Qt's fixed
        // day-dot-month pattern.
        if (U_FAILURE(status) || !generator)
            return;
        // getBestPattern adapts the abbreviated-month-and-day skeleton to the locale's order and
        // punctuation.
        const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString("MMMd"), status);
        if (U_FAILURE(status))
            return;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, icuLocale, status);
        if (U_FAILURE(status))
            return;
        // Days are formatted at noon UTC, so no zone arithmetic can move them to another day.
        format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("UTC")));
        m_format = std::move(format);
    }

    QString format(QDate day) const
    {
        if (!m_format)
            return day.toString(QStringLiteral("d.M."));
        icu::UnicodeString text;
        m_format->format(static_cast<UDate>(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), text);
        // ICU's UTF-16 buffer is copied with its explicit length, because it is not guaranteed to
        // be null-terminated.
        return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
    }

private:
    std::unique_ptr<icu::SimpleDateFormat> m_format;
};

const DayMonthFormat &dayMonthFormat(const QLocale &locale)
{
    // Screens run on the main thread only; the formats live as long as the program.
    static QHash<QString, std::shared_ptr<DayMonthFormat>> formats;
    // Keyed by locale name, so each locale's format is built only on its first use.
    auto found = formats.find(locale.name());
    if (found == formats.end())
        found = formats.insert(locale.name(), std::make_shared<DayMonthFormat>(locale));
    // The table holds shared_ptrs, so the returned reference stays valid when later inserts rehash
    // the table.
    return **found;
}

} // namespace

QString dayMonthText(QDate day, const QLocale &locale)
{
    // An invalid date gives an empty label.
    if (!day.isValid())
        return {};
    return dayMonthFormat(locale).format(day);
}

QList<AxisMark> dayAxisMarks(const QList<QDate> &days, const QLocale &locale, Qt::DayOfWeek firstDayOfWeek)
{
    constexpr qsizetype kMostLabels = 12;
    QList<AxisMark> marks;
    const qsizetype count = days.size();
    const auto add = [&](qsizetype index) { marks.append({double(index), dayMonthText(days[index], locale)}); };
    // Up to 8 days, every day is labelled; up to 16, every second day (indexes 0, 2, 4…); up to
    // 84, the first day of each week; beyond that, the first of months.
    if (count <= 8) {
        for (qsizetype i = 0; i < count; ++i)
            add(i);
    } else if (count <= 16) {
        for (qsizetype i = 0; i < count; i += 2)
            add(i);
    } else if (count <= 7 * kMostLabels) {
        for (qsizetype i = 0; i < count; ++i) {
            if (days[i].dayOfWeek() == firstDayOfWeek)
                add(i);
        }
    } else {
        // A rough count of the months covered. 365 days give 14: candidate 1 would leave 14
        // labels, more than 12, while candidate 2 leaves 7, so every second month is marked.
        const qsizetype months = count / 28 + 1;
        int every = 1;
        for (const int candidate : {1, 2, 3, 6, 12, 24, 60, 120}) {
            every = candidate;
            if (months / candidate <= kMostLabels)
                break;
        }
        for (qsizetype i = 0; i < count; ++i) {
            const QDate &day = days[i];
            // Months are counted from year zero, so the same months are chosen in any period: with
            // every 2, January, March, May…; with every 3, January, April, July, October.
            if (day.day() == 1 && ((day.year() * 12 + day.month() - 1) % every) == 0)
                add(i);
        }
    }
    return marks;
}

QString axisAmount(double value, const QString &symbol, CurrencySymbolPosition position)
{
    QString number;
    if (value >= 1000)
        number = fixedDecimalText(value / 1000, 0) + u'k';
    else
        number = QString::number(saturatedInt64(value));
    return position == CurrencySymbolPosition::after ? number + symbol : symbol + number;
}

QList<AxisMark> amountAxisMarks(double upper, const QString &symbol, CurrencySymbolPosition position)
{
    // Thousands are labelled in whole thousands: fewer marks where two of them would read the same.
    QList<AxisMark> marks;
    // Example: upper 2000 with 4 wanted steps by 500, and 1500 and 2000 both read 2k. With 3
    // wanted the step is 1000, giving 0, 1k and 2k, all distinct. If even 1 wanted repeats a
    // label, those last marks are returned.
    for (int wanted = 4; wanted >= 1; --wanted) {
        marks.clear();
        QStringList labels;
        for (const double value : scaleMarks(upper, wanted)) {
            marks.append({value, axisAmount(value, symbol, position)});
            labels.append(marks.last().label);
        }
        labels.removeDuplicates();
        if (labels.size() == marks.size())
            break;
    }
    return marks;
}

} // namespace tolm
