/*
 * Writes the CSV time export into one growing byte buffer, through a CsvWriter that picks one of
 * four layouts from the mode number. Every text field goes through appendField, which puts an
 * apostrophe before a formula-like start and quotes the field when needed, doubling any quotes
 * inside. Numbers are written with to_chars or appendFixedDecimal. Dates and times come from
 * MomentTexts, built once over the span of the session starts. Figures are kept as whole minutes
 * and fee cents, so each total adds exactly the values its rows show.
 */
#include "reports/TimeExportCsv.h"

#include "model/DocumentTotals.h"
#include "model/Formatting.h"
#include "model/Numbers.h"
#include "reports/ExportLayout.h"
#include "reports/MomentTexts.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>

namespace tolm {

namespace {

// The file's bytes as they are written: one buffer grown in large steps, filled with plain copies
// (an export of a hundred thousand sessions appends a million small pieces).
class ByteSink {
public:
    void reserve(qsizetype size)
    {
        // Reserving grows the buffer's length at once. m_size still counts only the bytes written,
        // and take cuts off the unused rest.
        if (size > m_bytes.size())
            resize(size);
    }
    ByteSink &operator+=(QByteArrayView bytes)
    {
        // Space is made first because memcpy then writes through the raw pointer directly.
        room(bytes.size());
        std::memcpy(m_data + m_size, bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
        return *this;
    }
    ByteSink &operator+=(char c)
    {
        room(1);
        m_data[m_size++] = c;
        return *this;
    }
    ByteSink &operator+=(const char *text) { return *this += QByteArrayView(text); }
    ByteSink &operator+=(const QByteArray &bytes) { return *this += QByteArrayView(bytes); }
    QByteArray take()
    {
        // Drops the unused tail and resets the sink. It is empty afterwards, and the next append
        // allocates a new buffer.
        m_bytes.truncate(m_size);
        m_size = 0;
        m_data = nullptr;
        return std::exchange(m_bytes, QByteArray());
    }

private:
    void room(qsizetype more)
    {
        // Growth at least doubles the buffer or adds 4096 bytes beyond the need. For example, a
        // full 10000-byte buffer with a 50-byte piece to add grows to max(20000, 14146) = 20000.
        if (m_size + more > m_bytes.size())
            resize(std::max(m_bytes.size() * 2, m_size + more + 4096));
    }
    void resize(qsizetype size)
    {
        m_bytes.resize(size);
        m_data = m_bytes.data(); // not shared: the pointer stays valid until the next resize
    }
    QByteArray m_bytes;
    char *m_data = nullptr;
    qsizetype m_size = 0;
};

// A field that a spreadsheet would run as a formula: it starts with "=", "+", "-", "@", a tab or a
// carriage return (all ASCII, so the first byte of the UTF-8 tells).
bool startsLikeFormula(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return false;
    const char first = utf8.front();
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r';
}

bool needsQuotes(QByteArrayView utf8)
{
    for (char c : utf8) {
        // Only a comma, a quote, a carriage return or a line feed forces quotes. Every other byte,
        // including non-ASCII UTF-8, goes in unchanged.
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

// A text field: neutralised against formulas, quoted when asked or when its content needs it.
void appendField(ByteSink &out, QByteArrayView utf8, bool alwaysQuote)
{
    const bool formula = startsLikeFormula(utf8);
    if (!alwaysQuote && !needsQuotes(utf8)) {
        // An unquoted field such as =SUM(A1) is written as '=SUM(A1).
        if (formula)
            out += '\'';
        out += utf8;
        return;
    }
    out += '"';
    // Inside quotes the apostrophe goes right after the opening quote, so the cell's text still
    // starts with it.
    if (formula)
        out += '\'';
    // Quotes are written twice; the runs between them go in whole.
    for (qsizetype quote = utf8.indexOf('"'); quote >= 0; quote = utf8.indexOf('"')) {
        // For the field a"b, the run a" is written, then the extra quote, which leaves b; the
        // result is "a""b".
        out += utf8.first(quote + 1);
        out += '"';
        utf8 = utf8.sliced(quote + 1);
    }
    out += utf8;
    out += '"';
}

void appendText(ByteSink &out, QStringView text, bool alwaysQuote)
{
    appendField(out, text.toUtf8(), alwaysQuote);
}

QByteArray textField(QStringView text, bool alwaysQuote)
{
    ByteSink field;
    appendText(field, text, alwaysQuote);
    return field.take();
}

void appendInt(ByteSink &out, qint64 value)
{
    // 24 bytes hold any qint64: at most 19 digits and a sign.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out += QByteArrayView(buffer, result.ptr - buffer);
}

void appendFixed(ByteSink &out, double value, int decimals)
{
    QByteArray text;
    appendFixedDecimal(text, value, decimals);
    out += text;
}

// An amount in whole cents with two decimals ("7.48", "0.00").
void appendCents(ByteSink &out, qint64 cents)
{
    appendFixed(out, DocumentTotals::amount(cents), 2);
}

qint64 wholeMinutes(double seconds)
{
    return saturatedInt64(seconds / 60);
}

// The span of moments the export writes, for the local-time table: from the first start to two
// days after the last (sessions are in start order; a later end is still converted, more slowly).
std::pair<QDateTime, QDateTime> momentSpan(const QList<ExportProject> &projects)
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (const ExportProject &project : projects) {
        if (project.sessions.isEmpty())
            continue;
        // Taking only each project's first and last start relies on its sessions being in start
        // order.
        first = std::min(first, project.sessions.first().startedAt);
        last = std::max(last, project.sessions.last().startedAt);
    }
    // When no project has a session, first stays at the maximum and last at the minimum, and the
    // span is a pair of default QDateTimes.
    if (first > last)
        return {};
    return {QDateTime::fromMSecsSinceEpoch(first, QTimeZone::utc()),
            QDateTime::fromMSecsSinceEpoch(last, QTimeZone::utc()).addDays(2)};
}

class CsvWriter {
public:
    CsvWriter(const QList<ExportProject> &projects, const CsvExportFormat &format,
              const std::pair<QDateTime, QDateTime> &span)
        : m_projects(projects), m_format(format), m_texts(format.calendar, format.locale, span.first, span.second)
    {}

    QByteArray write(int exportMode)
    {
        // Any mode other than Daily, Weekly or Total writes the detailed layout, an unknown number
        // included.
        switch (exportMode) {
        case int(ExportLayout::Daily):
            writePeriodRows(false);
            break;
        case int(ExportLayout::Weekly):
            writePeriodRows(true);
            break;
        case int(ExportLayout::Total):
            writeTotals();
            break;
        default:
            writeDetailed();
            break;
        }
        return m_out.take();
    }

private:
    void header(std::initializer_list<QString> fields)
    {
        bool first = true;
        for (const QString &field : fields) {
            if (!first)
                m_out += ',';
            first = false;
            // Header fields are quoted only when they hold a comma, a quote or a line break, for
            // example a currency symbol that contains one.
            appendText(m_out, field, false);
        }
        m_out += '\n';
    }

    void writeDetailed()
    {
        m_out += "Project,Date,Start,End,Active time (min),Description\n";
        // Room for every row at once: a hundred thousand sessions make megabytes of text.
        qsizetype estimate = 0;
        for (const ExportProject &project : m_projects)
            estimate += (project.sessions.size() + 1) * (project.name.size() + 48);
        m_out.reserve(estimate + 64);
        for (const ExportProject &project : m_projects) {
            if (project.sessions.isEmpty())
                continue;
            // The name is converted and quoted once per project, then copied into each of its
            // rows.
            const QByteArray name = textField(project.name, true);
            qint64 totalMinutes = 0;
            for (const ExportSession &session : project.sessions) {
                const qint64 minutes =
                    wholeMinutes(roundedSessionSeconds(session.activeDuration, m_format.sessionRounding));
                totalMinutes += minutes;
                m_out += name;
                m_out += ',';
                appendField(m_out, m_texts.shortDateUtf8ForDay(m_texts.dayNumber(session.startedAt)), false);
                m_out += ',';
                appendField(m_out, m_texts.shortTimeUtf8(session.startedAt), false);
                m_out += ',';
                // A running session leaves End empty but keeps the comma, so the row still has
                // every column.
                if (session.endedAt)
                    appendField(m_out, m_texts.shortTimeUtf8(*session.endedAt), false);
                m_out += ',';
                appendInt(m_out, minutes);
                m_out += ',';
                // The manual label when there is one (even an empty one), else the notes.
                const std::optional<QString> &description = session.manualLabel ? session.manualLabel : session.notes;
                if (description && !description->isEmpty())
                    appendText(m_out, *description, true);
                else
                    m_out += "\"\"";
                m_out += '\n';
            }
            appendText(m_out, project.name + QStringLiteral(" – TOTAL"), true);
            // The four commas skip Date, Start and End, which puts the total in the minutes
            // column.
            m_out += ",,,,";
            appendInt(m_out, totalMinutes);
            m_out += ',';
            if (project.hourlyRate)
                appendText(m_out,
                           formatMoney(m_format.currencySymbol, 2,
                                       DocumentTotals::amount(project.feeCents(double(totalMinutes) * 60)),
                                       m_format.symbolPosition, QLocale::c()),
                           false);
            m_out += '\n';
        }
    }

    void writePeriodRows(bool byWeek)
    {
        const QString revenue = QStringLiteral("Revenue (") + m_format.currencySymbol + u')';
        header({QStringLiteral("Project"), byWeek ? QStringLiteral("Week") : QStringLiteral("Date"),
                QStringLiteral("Time (min)"), QStringLiteral("Time (h)"), revenue});
        for (const ExportProject &project : m_projects) {
            if (project.sessions.isEmpty())
                continue;
            const QByteArray name = textField(project.name, true);
            // Keys in time order: the local day number, or the week-based year and week.
            std::map<qint64, double> seconds;
            for (const ExportSession &session : project.sessions) {
                qint64 key = m_texts.dayNumber(session.startedAt);
                if (byWeek) {
                    // Week 9 of week-based year 2025 becomes the key 202509. The map then orders
                    // keys by year and then by week, and the row prints the key as 2025 W09.
                    const WeekOfYear week = m_format.calendar.weekOf(LocalTimeTable::dateOfDayNumber(key));
                    key = qint64(week.year) * 100 + week.week;
                }
                seconds[key] += session.activeDuration;
            }
            for (const auto &[key, total] : seconds) {
                m_out += name;
                m_out += ',';
                if (byWeek)
                    appendText(m_out, QString::number(key / 100) + QStringLiteral(" W") + zeroPadded(key % 100, 2),
                               false);
                else
                    appendField(m_out, m_texts.shortDateUtf8ForDay(key), false);
                m_out += ',';
                appendInt(m_out, wholeMinutes(total));
                m_out += ',';
                // Hours come from the unrounded seconds: 5400 s gives 90 minutes and 1.50 hours.
                appendFixed(m_out, total / 3600, 2);
                m_out += ',';
                if (project.hourlyRate)
                    appendCents(m_out, project.feeCents(total));
                m_out += '\n';
            }
        }
    }

    void writeTotals()
    {
        header({QStringLiteral("Project"), QStringLiteral("Total (min)"), QStringLiteral("Total (h)"),
                QStringLiteral("Rate (") + m_format.currencySymbol + QStringLiteral("/h)"),
                QStringLiteral("Revenue (") + m_format.currencySymbol + u')'});
        // Each project's revenue is its fee for its time in the period; the grand total adds these, so that
        // it equals the column above it.
        qint64 grandMinutes = 0;
        qint64 grandRevenue = 0;
        for (const ExportProject &project : m_projects) {
            const double seconds = project.totalSeconds();
            const qint64 minutes = wholeMinutes(seconds);
            const qint64 revenue = project.feeCents(seconds);
            grandMinutes += minutes;
            grandRevenue += revenue;
            appendText(m_out, project.name, true);
            m_out += ',';
            appendInt(m_out, minutes);
            m_out += ',';
            appendFixed(m_out, seconds / 3600, 2);
            m_out += ',';
            if (project.hourlyRate)
                appendFixed(m_out, *project.hourlyRate, 2);
            m_out += ',';
            // Revenue stays empty when it is zero or below, even for a project that has a rate.
            if (revenue > 0)
                appendCents(m_out, revenue);
            m_out += '\n';
        }
        m_out += "\"--- TOTAL ---\",";
        appendInt(m_out, grandMinutes);
        m_out += ',';
        // Grand hours come from the summed whole minutes: 90 + 45 minutes give 135 and 2.25, which
        // matches the minutes column beside it.
        appendFixed(m_out, double(grandMinutes) / 60, 2);
        m_out += ",,";
        if (grandRevenue > 0)
            appendCents(m_out, grandRevenue);
        m_out += '\n';
    }

    const QList<ExportProject> &m_projects;
    const CsvExportFormat &m_format;
    MomentTexts m_texts;
    ByteSink m_out;
};

} // namespace

QByteArray timeExportCsv(const QList<ExportProject> &projects, int exportMode, const CsvExportFormat &format)
{
    // momentSpan is computed first, so MomentTexts is built over the export's own span of starts.
    return CsvWriter(projects, format, momentSpan(projects)).write(exportMode);
}

} // namespace tolm
