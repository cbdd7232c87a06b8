/*
 * Lays out one project's pages through a private drawer bound to the canvas, the project, the
 * options and the shared date texts. draw writes the header, then picks a table by export mode.
 * Modes 1 and 2 give a day or week table built from the sessions' start dates; any other mode
 * lists the sessions one by one. Both tables move a y cursor down by fixed row steps. When a row
 * would reach the lowest allowed line, the table opens a new page headed by the project's name and
 * the column titles. Hours come from active durations and fees from the project's own rate.
 */
#include "reports/TimeReportProjectPages.h"

#include "pdf/GraphemeText.h"
#include "model/Formatting.h"
#include "model/Numbers.h"
#include "reports/MomentTexts.h"
#include "reports/TimeReportCanvas.h"
#include "reports/TimeReportOptions.h"

#include <map>

namespace tolm {

namespace {

using Canvas = TimeReportCanvas;

constexpr double kMargin = Canvas::kMargin;
// The vertical distance between the tops of consecutive table rows.
constexpr double kRowStep = 16;
// Rows are drawn only while their top lies above this line.
constexpr double kLowestRowTop = kMargin + 40;

// A table column: its title and the left x shared by the title and every cell below it.
struct Column {
    QString title;
    double x;
};

// One row of a period table: its day or week, and the time of the sessions that started in it.
struct PeriodRow {
    // The row's label: the medium date of its day, or the week-based year, " T" and the week
    // padded to two digits.
    QString key;
    // The summed unrounded active seconds of the sessions counted in this row.
    double seconds = 0;
};

// Holds references only, so the project, the options and the texts must outlive the drawer. It is
// built and used within a single call.
class ProjectPageDrawer {
public:
    ProjectPageDrawer(Canvas &canvas, const ExportProject &project, const TimeReportOptions &options,
                      MomentTexts &texts)
        : m_canvas(canvas), m_project(project), m_options(options), m_texts(texts)
    {}

    void draw()
    {
        // The gap between the header's rule and the column titles is 20 points.
        const double y = drawHeader(Canvas::kTop) - 20;
        if (m_options.exportMode == 1 || m_options.exportMode == 2)
            drawPeriodTable(y, m_options.exportMode == 2, periodRows(m_options.exportMode == 2));
        else
            drawSessionList(y);
    }

private:
    QString money(qint64 cents, int decimals) const
    {
        // Cents are turned back into an amount with a fixed number of decimals, using the C
        // locale.
        return formatMoney(m_options.currencySymbol, decimals, double(cents) / 100, m_options.symbolPosition,
                           QLocale::c());
    }

    // The rows of the period table in time order: by local day, or by week-based year and week.
    std::map<qint64, PeriodRow> periodRows(bool byWeek) const
    {
        // A std::map keyed by a number that rises with time gives the rows in date order without a
        // separate sort.
        std::map<qint64, PeriodRow> rows;
        for (const ExportSession &session : m_project.sessions) {
            const QDate day = m_texts.date(session.startedAt);
            // The Julian day number grows by one per day, so day rows sort chronologically.
            qint64 key = day.toJulianDay();
            PeriodRow *row = nullptr;
            if (byWeek) {
                const WeekOfYear week = m_options.calendar.weekOf(day);
                // Weeks never reach 100, so year times 100 plus week sorts by year, then week. For
                // example, week 9 of year 5 gives 509 and week 10 gives 510.
                key = qint64(week.year) * 100 + week.week;
                row = &rows[key];
                // operator[] creates the row on its first session; only that session sets the
                // label.
                if (row->key.isEmpty())
                    row->key = QString::number(week.year) + QStringLiteral(" T") + zeroPadded(week.week, 2);
            } else {
                row = &rows[key];
                if (row->key.isEmpty())
                    row->key = m_texts.mediumDate(day);
            }
            // Rows add the raw active duration; the session rounding setting is not applied here.
            row->seconds += session.activeDuration;
        }
        return rows;
    }

    // The colour dot, the name and the sub-line with the period's hours and the project's fee for them;
    // returns the cursor below the rule under them.
    double drawHeader(double y)
    {
        // The dot is drawn only when the project's colour parses.
        if (const std::optional<QColor> color = nsColorFromHex(m_project.color))
            m_canvas.fillEllipse({kMargin, y - 17, 14, 14}, *color);
        const QFont nameFont = Canvas::font(20, true);
        // The text starts 20 points right of the margin, past the 14-point dot. Its width is 595 -
        // 80 - 20 = 495.
        const double textWidth = Canvas::kPageWidth - 2 * kMargin - 20;
        m_canvas.text(m_project.name, nameFont, Qt::black, kMargin + 20, y, textWidth, 11);
        y -= m_canvas.lineHeight(nameFont) + 8;

        const double total = m_project.totalSeconds();
        // The hours and the fee cover the project's whole total, not a per-row sum.
        QString subLine = fixedDecimalText(total / 3600, 1) + QStringLiteral(" hodín celkom");
        if (m_project.hourlyRate)
            subLine += QStringLiteral(" · ") + formatMoneyAmount(m_options.currencySymbol,
                                                                 double(m_project.feeCents(total)) / 100,
                                                                 m_options.symbolPosition, QLocale::c());
        const QFont subFont = Canvas::font(12);
        m_canvas.text(subLine, subFont, Canvas::white(0.45), kMargin + 20, y, textWidth, 8);
        // The rule sits 20 points below the sub-line. Its y is returned as the cursor.
        y -= m_canvas.lineHeight(subFont) + 20;
        m_canvas.rule(y);
        return y;
    }

    // The column titles and the rule under them; returns the cursor at the rule.
    double drawColumnTitles(const QList<Column> &columns, double y)
    {
        const QFont font = Canvas::font(9, true);
        for (const Column &column : columns)
            m_canvas.text(column.title, font, Canvas::white(0.45), column.x, y);
        // The titles take 14 points above their rule.
        y -= 14;
        m_canvas.rule(y);
        return y;
    }

    // A further page of the project's table: its name, then the column titles.
    double continueOnNewPage(const QList<Column> &columns)
    {
        m_canvas.newPage();
        double y = Canvas::kTop;
        const QFont font = Canvas::font(11, true);
        // A long name shrinks down to 7 points to fit between the margins.
        m_canvas.text(m_project.name, font, Canvas::white(0.45), kMargin, y, Canvas::kPageWidth - 2 * kMargin, 7);
        y -= m_canvas.lineHeight(font) + 10;
        return drawColumnTitles(columns, y);
    }

    static QString hoursMinutes(double seconds)
    {
        // The seconds are clamped into a 64-bit integer first; fractions are dropped. For example,
        // 5430 s gives 1 hour and 1830 s left, shown as 1:30.
        const qint64 whole = saturatedInt64(seconds);
        return QString::number(whole / 3600) + u':' + zeroPadded((whole % 3600) / 60, 2);
    }

    void drawPeriodTable(double y, bool byWeek, const std::map<qint64, PeriodRow> &rows)
    {
        const QList<Column> columns{{byWeek ? QStringLiteral("Týždeň") : QStringLiteral("Dátum"), kMargin},
                                    {QStringLiteral("Čas (h:mm)"), 260},
                                    {QStringLiteral("Hodiny"), 350},
                                    {QStringLiteral("Honorár"), 440}};
        y = drawColumnTitles(columns, y);

        const QFont font = Canvas::font(10);
        // The first row's top lies one row step below the rule under the titles.
        double top = y - kRowStep;
        double total = 0;
        for (const auto &[key, row] : rows) {
            // The check runs before drawing, so a row whose top would be at or under the limit
            // goes to the next page.
            if (top <= kLowestRowTop)
                top = continueOnNewPage(columns) - kRowStep;
            // The label column ends 4 points before the time column: 260 - 40 - 4 = 216 points
            // wide.
            m_canvas.text(row.key, font, Qt::black, kMargin, top, 260 - kMargin - 4, 6);
            m_canvas.text(hoursMinutes(row.seconds), font, Qt::black, 260, top);
            m_canvas.text(fixedDecimalText(row.seconds / 3600, 2), font, Qt::black, 350, top);
            // Each row shows the fee for its own seconds, or a dash when the project has no rate.
            m_canvas.text(m_project.hourlyRate ? money(m_project.feeCents(row.seconds), 2) : QStringLiteral("–"), font,
                          Qt::black, 440, top, Canvas::kPageWidth - kMargin - 440, 6);
            total += row.seconds;
            top -= kRowStep;
        }

        // The totals rule lies 4 points under the top of the row that would have followed the last
        // one.
        y = top - 4;
        m_canvas.rule(y);
        y -= 16;
        const QFont bold = Canvas::font(10, true);
        m_canvas.text(QStringLiteral("Spolu"), bold, Qt::black, kMargin, y);
        m_canvas.text(hoursMinutes(total), bold, Qt::black, 260, y);
        m_canvas.text(fixedDecimalText(total / 3600, 2), bold, Qt::black, 350, y);
        // The project's fee for its whole time, as under the name and on the summary; each row above keeps
        // its own.
        if (m_project.hourlyRate)
            m_canvas.text(money(m_project.feeCents(m_project.totalSeconds()), 2), bold, Qt::black, 440, y,
                          Canvas::kPageWidth - kMargin - 440, 6);
    }

    void drawSessionList(double y)
    {
        // The session list uses five columns, with the notes at the right from x 420.
        const QList<Column> columns{{QStringLiteral("Dátum"), kMargin},
                                    {QStringLiteral("Začiatok"), 200},
                                    {QStringLiteral("Koniec"), 270},
                                    {QStringLiteral("Aktívny čas"), 340},
                                    {QStringLiteral("Poznámka"), 420}};
        y = drawColumnTitles(columns, y);
        const QFont font = Canvas::font(10);
        const QFont noteFont = Canvas::font(9);
        for (const ExportSession &session : m_project.sessions) {
            // The cursor steps down before the check, so the first row sits one step below the
            // title rule.
            y -= kRowStep;
            // This uses a strict less-than, so a row exactly on the limit stays on the page,
            // unlike the period table.
            if (y < kLowestRowTop)
                y = continueOnNewPage(columns) - kRowStep;
            m_canvas.text(m_texts.mediumDate(session.startedAt), font, Qt::black, kMargin, y, 200 - kMargin - 4, 6);
            m_canvas.text(m_texts.shortTime(session.startedAt), font, Qt::black, 200, y, 66, 6);
            m_canvas.text(session.endedAt ? m_texts.shortTime(*session.endedAt) : QStringLiteral("–"), font, Qt::black,
                          270, y, 66, 6);
            // Unlike the period table, the shown duration applies the session rounding setting.
            m_canvas.text(durationShortText(roundedSessionSeconds(session.activeDuration, m_options.sessionRounding)),
                          font, Qt::black, 340, y, 76, 6);
            // Notes are cut to 25 graphemes, then fitted into 595 - 40 - 420 = 135 points.
            if (session.notes)
                m_canvas.text(leftGraphemes(*session.notes, 25), noteFont, Canvas::white(0.45), 420, y,
                              Canvas::kPageWidth - kMargin - 420, 6);
        }
    }

    Canvas &m_canvas;
    const ExportProject &m_project;
    const TimeReportOptions &m_options;
    MomentTexts &m_texts;
};

} // namespace

void drawTimeReportProject(TimeReportCanvas &canvas, const ExportProject &project, const TimeReportOptions &options,
                           MomentTexts &texts)
{
    ProjectPageDrawer(canvas, project, options, texts).draw();
}

} // namespace tolm
