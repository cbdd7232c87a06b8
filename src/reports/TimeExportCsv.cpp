#include "reports/TimeExportCsv.h"

#include "model/Formatting.h"
#include "model/Numbers.h"
#include "reports/ExportLayout.h"
#include "reports/MomentTexts.h"

#include <charconv>
#include <map>

namespace tolm {

namespace {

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
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

// A text field: neutralised against formulas, quoted when asked or when its content needs it.
void appendField(QByteArray &out, QByteArrayView utf8, bool alwaysQuote)
{
    const bool formula = startsLikeFormula(utf8);
    const bool quoted = alwaysQuote || needsQuotes(utf8);
    if (quoted)
        out += '"';
    if (formula)
        out += '\'';
    if (quoted) {
        for (char c : utf8) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    } else {
        out += utf8;
    }
}

void appendText(QByteArray &out, QStringView text, bool alwaysQuote)
{
    appendField(out, text.toUtf8(), alwaysQuote);
}

QByteArray textField(QStringView text, bool alwaysQuote)
{
    QByteArray field;
    appendText(field, text, alwaysQuote);
    return field;
}

void appendInt(QByteArray &out, qint64 value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

qint64 wholeMinutes(double seconds)
{
    return saturatedInt64(seconds / 60);
}

// The span of moments the export writes (session starts and ends), for the local-time table.
std::pair<QDateTime, QDateTime> momentSpan(const QList<ExportProject> &projects)
{
    QDateTime first, last;
    const auto widen = [&](const QDateTime &moment) {
        if (!first.isValid() || moment < first)
            first = moment;
        if (!last.isValid() || moment > last)
            last = moment;
    };
    for (const ExportProject &project : projects) {
        for (const ExportSession &session : project.sessions) {
            widen(session.startedAt);
            if (session.endedAt && session.endedAt->isValid())
                widen(*session.endedAt);
        }
    }
    return {first, last};
}

class CsvWriter {
public:
    CsvWriter(const QList<ExportProject> &projects, const CsvExportFormat &format,
              const std::pair<QDateTime, QDateTime> &span)
        : m_projects(projects), m_format(format), m_texts(format.calendar, format.locale, span.first, span.second)
    {}

    QByteArray write(int exportMode)
    {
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
        return m_out;
    }

private:
    void header(std::initializer_list<QString> fields)
    {
        bool first = true;
        for (const QString &field : fields) {
            if (!first)
                m_out += ',';
            first = false;
            appendText(m_out, field, false);
        }
        m_out += '\n';
    }

    void writeDetailed()
    {
        m_out += "Project,Date,Start,End,Active time (min),Description\n";
        for (const ExportProject &project : m_projects) {
            if (project.sessions.isEmpty())
                continue;
            const QByteArray name = textField(project.name, true);
            qint64 totalMinutes = 0;
            for (const ExportSession &session : project.sessions) {
                const qint64 minutes =
                    wholeMinutes(roundedSessionSeconds(session.activeDuration, m_format.sessionRounding));
                totalMinutes += minutes;
                m_out += name;
                m_out += ',';
                appendField(m_out, m_texts.shortDateUtf8(session.startedAt), false);
                m_out += ',';
                appendField(m_out, m_texts.shortTimeUtf8(session.startedAt), false);
                m_out += ',';
                if (session.endedAt && session.endedAt->isValid())
                    appendField(m_out, m_texts.shortTimeUtf8(*session.endedAt), false);
                m_out += ',';
                appendInt(m_out, minutes);
                m_out += ',';
                // The manual label when there is one (even an empty one), else the notes.
                const std::optional<QString> &description = session.manualLabel ? session.manualLabel : session.notes;
                appendText(m_out, description.value_or(QString()), true);
                m_out += '\n';
            }
            appendText(m_out, project.name + QStringLiteral(" – TOTAL"), true);
            m_out += ",,,,";
            appendInt(m_out, totalMinutes);
            m_out += ',';
            if (project.hourlyRate)
                appendText(m_out,
                           formatMoney(m_format.currencySymbol, 2, *project.hourlyRate * double(totalMinutes) / 60,
                                       m_format.symbolPosition),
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
                    appendField(m_out, m_texts.shortDateUtf8(key), false);
                m_out += ',';
                appendInt(m_out, wholeMinutes(total));
                m_out += ',';
                appendFixedDecimal(m_out, total / 3600, 2);
                m_out += ',';
                if (project.hourlyRate)
                    appendFixedDecimal(m_out, total / 3600 * *project.hourlyRate, 2);
                m_out += '\n';
            }
        }
    }

    void writeTotals()
    {
        header({QStringLiteral("Project"), QStringLiteral("Total (min)"), QStringLiteral("Total (h)"),
                QStringLiteral("Rate (") + m_format.currencySymbol + QStringLiteral("/h)"),
                QStringLiteral("Revenue (") + m_format.currencySymbol + u')'});
        qint64 grandMinutes = 0;
        double grandRevenue = 0;
        for (const ExportProject &project : m_projects) {
            const double seconds = project.totalSeconds();
            const qint64 minutes = wholeMinutes(seconds);
            const double revenue = project.hourlyRate ? seconds / 3600 * *project.hourlyRate : 0;
            grandMinutes += minutes;
            grandRevenue += revenue;
            appendText(m_out, project.name, true);
            m_out += ',';
            appendInt(m_out, minutes);
            m_out += ',';
            appendFixedDecimal(m_out, seconds / 3600, 2);
            m_out += ',';
            if (project.hourlyRate)
                appendFixedDecimal(m_out, *project.hourlyRate, 2);
            m_out += ',';
            if (revenue > 0)
                appendFixedDecimal(m_out, revenue, 2);
            m_out += '\n';
        }
        m_out += "\"--- TOTAL ---\",";
        appendInt(m_out, grandMinutes);
        m_out += ',';
        appendFixedDecimal(m_out, double(grandMinutes) / 60, 2);
        m_out += ",,";
        if (grandRevenue > 0)
            appendFixedDecimal(m_out, grandRevenue, 2);
        m_out += '\n';
    }

    const QList<ExportProject> &m_projects;
    const CsvExportFormat &m_format;
    MomentTexts m_texts;
    QByteArray m_out;
};

} // namespace

QByteArray timeExportCsv(const QList<ExportProject> &projects, int exportMode, const CsvExportFormat &format)
{
    return CsvWriter(projects, format, momentSpan(projects)).write(exportMode);
}

} // namespace tolm
