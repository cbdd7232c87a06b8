/*
 * Draws the report's opening pages. The title block sits on the left and the logo and names on the
 * right, above a column header. Below come the projects, grouped under coloured job bands or as
 * one flat list, then the totals and a footer. One drawer holds the y cursor and the running hour
 * and fee totals that every project row updates, so draw runs its steps in a fixed order. Whenever
 * the cursor drops below a reserve that depends on what comes next, the page gets its footer. The
 * table then resumes on a new page under a repeated column header.
 */
#include "reports/TimeReportSummary.h"

#include "pdf/DocumentImages.h"
#include "pdf/GraphemeText.h"
#include "model/Formatting.h"
#include "model/Numbers.h"
#include "model/SourceBadgeRules.h"
#include "reports/MomentTexts.h"
#include "reports/ReportColors.h"
#include "reports/ReportGroups.h"
#include "reports/TimeReportCanvas.h"
#include "reports/TimeReportOptions.h"

#include <QHash>

namespace tolm {

namespace {

using Canvas = TimeReportCanvas;

constexpr double kMargin = Canvas::kMargin;
// These are the left x positions of the hours, rate and fee columns, shared by the header, the
// rows and the totals.
constexpr double kHoursX = 300;
constexpr double kRateX = 390;
constexpr double kFeeX = 470;

// Lives for a single draw call: the cursor and the totals start at zero and are filled as the rows
// are drawn.
class SummaryDrawer {
public:
    SummaryDrawer(Canvas &canvas, const TimeReportOptions &options, MomentTexts &texts)
        : m_canvas(canvas), m_options(options), m_texts(texts)
    {}

    void draw()
    {
        // The right column counts its own y down from the page top; it does not move the cursor
        // used by the table.
        drawRightColumn();
        double y = drawTitleBlock();
        // Grouping must come before the column header, because m_showJobs sets the header's indent
        // and picks the table.
        groupProjects();
        // The header's top sits 24 points below the title block's rule, and the first row 18
        // points below that.
        m_cursor = y - 24;
        drawColumnHeader(m_cursor);
        m_cursor -= 18;
        if (m_showJobs)
            drawJobTable();
        else
            drawFlatTable();
        drawTotals();
    }

private:
    // Rates and fees to the cent, with cents where there are any ("38.50 Kč", "120 Kč").
    QString money(double amount) const
    {
        // This uses the C locale, so the decimal separator does not depend on the user's settings.
        return formatMoneyAmount(m_options.currencySymbol, amount, m_options.symbolPosition, QLocale::c());
    }
    QString moneyOfCents(qint64 cents) const { return money(double(cents) / 100); }
    static QString hoursText(double hours) { return fixedDecimalText(hours, 1) + QStringLiteral(" h"); }

    // The seconds a project adds to the summary: its sessions in the period, each rounded as the
    // settings ask.
    double roundedSeconds(const ExportProject &project) const
    {
        // Each session is rounded on its own before adding. With rounding, the sum can differ from
        // the rounded total.
        double total = 0;
        for (const ExportSession &session : project.sessions)
            total += roundedSessionSeconds(session.activeDuration, m_options.sessionRounding);
        return total;
    }

    void drawRightColumn()
    {
        double y = Canvas::kTop;
        const double right = Canvas::kPageWidth - kMargin;
        if (m_options.logoData) {
            // The logo is decoded and fitted into a box at most 120 by 36 points. A logo that does
            // not decode is skipped, and so is its gap.
            const FittedImage logo = fitDocumentImage(decodeDocumentImage(*m_options.logoData), 120, 36);
            if (!logo.image.isNull()) {
                m_canvas.drawImage(logo.image, {right - logo.width, y - logo.height, logo.width, logo.height});
                // The names start 5 points below the logo.
                y -= logo.height + 5;
            }
        }
        // The names share the top with the title: they keep to the right half.
        const double namesWidth = 250;
        if (!m_options.companyName.isEmpty()) {
            const QFont font = Canvas::font(10, true);
            m_canvas.textRight(m_options.companyName, font, Canvas::white(0.2), right, y, namesWidth, 6);
            // The glyph height leaves out the leading, so the editor's line follows the company
            // name closely, 4 points below it.
            y -= m_canvas.glyphHeight(font) + 4;
        }
        if (!m_options.editorName.isEmpty())
            m_canvas.textRight(m_options.editorName, Canvas::font(9), Canvas::white(0.45), right, y, namesWidth, 6);
    }

    double drawTitleBlock()
    {
        double y = Canvas::kTop;
        const QFont title = Canvas::font(24, true);
        m_canvas.text(QStringLiteral("Time Report"), title, Qt::black, kMargin, y);
        // Each block moves the cursor down by its line height plus a gap: 10 points after the
        // title, 4 after the period.
        y -= m_canvas.lineHeight(title) + 10;

        const QFont period = Canvas::font(12);
        m_canvas.text(m_texts.mediumDate(m_options.startDate) + QStringLiteral(" – ") +
                          m_texts.mediumDate(m_options.endDate),
                      period, Canvas::white(0.45), kMargin, y);
        y -= m_canvas.lineHeight(period) + 4;

        // Only filters 1 and 2 get a badge; any other value leaves the block without one.
        if (m_options.paymentFilter == 1 || m_options.paymentFilter == 2) {
            const bool unpaid = m_options.paymentFilter == 1;
            const QString text =
                (unpaid ? QStringLiteral("Neuhradené projekty") : QStringLiteral("Uhradené projekty")).toUpper();
            const QColor fill = unpaid ? reportColors::orange() : reportColors::green();
            const QFont font = Canvas::font(8, true);
            y -= 4;
            // The badge is 13 points tall and 10 points wider than its text, leaving 5 points on
            // each side. The text's baseline sits 9 points below the cursor.
            m_canvas.fillRoundedRect({kMargin, y - 12, m_canvas.textWidth(text, font) + 10, 13}, 3, fill);
            m_canvas.textAtBaseline(text, font, Qt::white, kMargin + 5, y - 9);
            y -= 18;
        }
        y -= 16;
        m_canvas.rule(y);
        return y;
    }

    void groupProjects()
    {
        // Projects with no event name and those with an empty one share the empty key.
        QHash<QString, QList<const ExportProject *>> byName;
        for (const ExportProject &project : m_options.projects) {
            const QString name = project.eventName.value_or(QString());
            auto found = byName.find(name);
            if (found == byName.end()) {
                // Each name is recorded once, when first seen, and then sorted.
                m_jobNames.append(name);
                found = byName.insert(name, {});
            }
            found->append(&project);
        }
        // The lists are filled only after sorting, so index i of m_jobs matches m_jobNames[i].
        sortJobNames(m_jobNames);
        for (const QString &name : std::as_const(m_jobNames))
            m_jobs.append(byName.value(name));
        // The job bands are left out when there are no projects, or when every project's event
        // name is missing or empty.
        m_showJobs = !(m_jobNames.isEmpty() || (m_jobNames.size() == 1 && m_jobNames.first().isEmpty()));
    }

    void drawColumnHeader(double top)
    {
        const QFont font = Canvas::font(10, true);
        const QColor color = Canvas::white(0.45);
        // The project title moves right past the dot and badge: 32 points with job bands, 16
        // without.
        m_canvas.text(QStringLiteral("Projekt"), font, color, kMargin + (m_showJobs ? 32 : 16), top);
        m_canvas.text(QStringLiteral("Hodiny"), font, color, kHoursX, top);
        m_canvas.text(QStringLiteral("Sadzba"), font, color, kRateX, top);
        m_canvas.text(QStringLiteral("Honorár"), font, color, kFeeX, top);
    }

    void drawFooter()
    {
        // The footer's top lies at y 44, 4 points above the bottom margin.
        m_canvas.text(QStringLiteral("FENNRO Tolm · ") + m_texts.mediumDate(m_options.printed), Canvas::font(8),
                      Canvas::white(0.65), kMargin, kMargin + 4);
    }

    // Ends a summary page with its footer and continues the table on a new one.
    void breakPage()
    {
        drawFooter();
        m_canvas.newPage();
        drawColumnHeader(Canvas::kTop);
        // The first row after a break sits 18 points under the repeated header, as on the first
        // page.
        m_cursor = Canvas::kTop - 18;
    }

    void drawBadge(const QString &code, double x)
    {
        const QFont font = Canvas::font(7, true);
        // The badge is 6 points wider than its code and 9 tall, with its baseline 8 points under
        // the cursor.
        m_canvas.fillRoundedRect({x, m_cursor - 10, m_canvas.textWidth(code, font) + 6, 9}, 2, sourceBadgeColor(code));
        m_canvas.textAtBaseline(code, font, Qt::white, x + 3, m_cursor - 8);
    }

    // The texts of a project's row from the hours column on; adds the row to the totals. The fee is the
    // project's fee for its time in the period; the job fees and the total add these.
    void drawFigures(const ExportProject &project, double seconds, const QFont &font)
    {
        const double hours = seconds / 3600;
        // The hours cell is 300 points wide less 4 points before the rate column: 390 - 300 - 4 =
        // 86.
        m_canvas.text(hoursText(hours), font, Qt::black, kHoursX, m_cursor, kRateX - kHoursX - 4, 6);
        if (project.hourlyRate) {
            const qint64 fee = project.feeCents(seconds);
            m_canvas.text(money(*project.hourlyRate) + QStringLiteral("/h"), font, Qt::black, kRateX, m_cursor,
                          kFeeX - kRateX - 4, 6);
            m_canvas.text(moneyOfCents(fee), font, Qt::black, kFeeX, m_cursor, Canvas::kPageWidth - kMargin - kFeeX, 6);
            // The total adds the same whole cents each row prints, so it equals the sum of the
            // shown fees.
            m_totalFeeCents += fee;
        } else {
            m_canvas.text(QStringLiteral("–"), font, Qt::black, kRateX, m_cursor);
            m_canvas.text(QStringLiteral("–"), font, Qt::black, kFeeX, m_cursor);
        }
        // Hours are added for every drawn project, with or without a rate.
        m_totalHours += hours;
    }

    void drawJobTable()
    {
        for (qsizetype i = 0; i < m_jobs.size(); ++i) {
            const QString &name = m_jobNames[i];
            const QList<const ExportProject *> &projects = m_jobs[i];
            // A band needs 2 × 40 + 36 = 116 points of room, or the job starts on a new page.
            if (m_cursor < 2 * kMargin + 36)
                breakPage();
            const std::optional<QColor> color =
                m_options.groupColors.contains(name) ? nsColorFromHex(m_options.groupColors.value(name)) : std::nullopt;
            const double bandWidth = Canvas::kPageWidth - 2 * kMargin;
            if (color) {
                QColor pale = *color;
                // A colour gives a 10% tinted band with a solid 3-point strip at its left edge;
                // otherwise the band is plain grey.
                pale.setAlphaF(0.1f);
                m_canvas.fillRect({kMargin, m_cursor - 13, bandWidth, 16}, pale);
                m_canvas.fillRect({kMargin, m_cursor - 13, 3, 16}, *color);
            } else {
                m_canvas.fillRect({kMargin, m_cursor - 13, bandWidth, 16}, Canvas::white(0.93));
            }
            const QFont bold = Canvas::font(10, true);
            // The name is drawn in the job's colour if it has one. Projects without a job name get
            // a band with a fixed label.
            m_canvas.text(name.isEmpty() ? QStringLiteral("Ostatné") : name, bold, color.value_or(Canvas::white(0.25)),
                          kMargin + 8, m_cursor, kHoursX - kMargin - 12, 6);
            double jobSeconds = 0;
            qint64 jobFee = 0;
            for (const ExportProject *project : projects) {
                const double seconds = roundedSeconds(*project);
                jobSeconds += seconds;
                // The band's time and fee sum the project figures below it, including projects
                // with zero seconds, which add nothing.
                jobFee += project->feeCents(seconds);
            }
            m_canvas.text(hoursText(jobSeconds / 3600), bold, Canvas::white(0.3), kHoursX, m_cursor);
            // The job's fee is shown only when its projects earn more than zero cents.
            if (jobFee > 0)
                m_canvas.text(moneyOfCents(jobFee), bold, Canvas::white(0.3), kFeeX, m_cursor,
                              Canvas::kPageWidth - kMargin - kFeeX, 6);
            m_cursor -= 20;

            const QFont font = Canvas::font(10);
            for (const ExportProject *project : projects) {
                // Each project row needs 2 × 40 + 16 = 96 points, checked before a zero-time
                // project is skipped.
                if (m_cursor < 2 * kMargin + 16)
                    breakPage();
                const double seconds = roundedSeconds(*project);
                // Projects with no rounded time are neither drawn nor counted.
                if (seconds == 0)
                    continue;
                // The job's colour, when set, overrides the project's own colour for the dot.
                const std::optional<QColor> dot = color ? color : nsColorFromHex(project->color);
                if (dot)
                    m_canvas.fillEllipse({kMargin + 16, m_cursor - 10, 8, 8}, *dot);
                drawBadge(project->appSource, kMargin + 27);
                m_canvas.text(leftGraphemes(project->name, 26), font, Qt::black, kMargin + 50, m_cursor,
                              kHoursX - kMargin - 54, 6);
                drawFigures(*project, seconds, font);
                m_cursor -= 16;
            }
            // 6 extra points separate the last row of one job from the next band.
            m_cursor -= 6;
        }
    }

    void drawFlatTable()
    {
        const QFont font = Canvas::font(11);
        for (const ExportProject &project : m_options.projects) {
            // Flat rows use an 11-point font and need 2 × 40 + 18 = 98 points of room.
            if (m_cursor < 2 * kMargin + 18)
                breakPage();
            const double seconds = roundedSeconds(project);
            // As in the job table, projects with zero rounded time are skipped and leave the
            // totals unchanged.
            if (seconds == 0)
                continue;
            if (const std::optional<QColor> dot = nsColorFromHex(project.color))
                m_canvas.fillEllipse({kMargin, m_cursor - 10, 8, 8}, *dot);
            drawBadge(project.appSource, kMargin + 11);
            m_canvas.text(leftGraphemes(project.name, 28), font, Qt::black, kMargin + 34, m_cursor,
                          kHoursX - kMargin - 38, 6);
            drawFigures(project, seconds, font);
            m_cursor -= 18;
        }
    }

    void drawTotals()
    {
        // The totals need 140 points for the rule, the line and the footer, or they move to a new
        // page.
        if (m_cursor < 2 * kMargin + 60)
            breakPage();
        m_cursor -= 8;
        m_canvas.rule(m_cursor);
        m_cursor -= 20;
        const QFont bold = Canvas::font(11, true);
        m_canvas.text(QStringLiteral("Spolu"), bold, Qt::black, kMargin + 8, m_cursor);
        m_canvas.text(hoursText(m_totalHours), bold, Qt::black, kHoursX, m_cursor);
        // The total fee is shown only when it is positive, in a larger 12-point font.
        if (m_totalFeeCents > 0)
            m_canvas.text(moneyOfCents(m_totalFeeCents), Canvas::font(12, true), Qt::black, kFeeX, m_cursor,
                          Canvas::kPageWidth - kMargin - kFeeX, 6);
        // Earlier summary pages got their footers from breakPage; this one is the last.
        drawFooter();
    }

    Canvas &m_canvas;
    const TimeReportOptions &m_options;
    MomentTexts &m_texts;
    // Job names in sorted order, in step with m_jobs.
    QStringList m_jobNames;
    QList<QList<const ExportProject *>> m_jobs;
    bool m_showJobs = false;
    // The top of the next row, moved down by each row and reset by breakPage.
    double m_cursor = 0;
    double m_totalHours = 0;
    qint64 m_totalFeeCents = 0;
};

} // namespace

void drawTimeReportSummary(TimeReportCanvas &canvas, const TimeReportOptions &options, MomentTexts &texts)
{
    SummaryDrawer(canvas, options, texts).draw();
}

} // namespace tolm
