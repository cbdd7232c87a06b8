/*
 * Builds the finance panel of the reports screen once and lets setReport fill it. The constructor
 * stacks everything in one vertically scrolling column: four stat cards, a currency note with a
 * VAT summary line, and the revenue chart with its legend or a placeholder when there are no
 * documents. Below these come the expected-payments header, an "all paid" note, the overdue and
 * upcoming lists, and a tinted totals block. setReport changes only texts and visibility, and the
 * number of unpaid rows, which showRows grows or shrinks so repeated reports reuse the same
 * widgets. The remaining methods read back what setReport decided, for tests.
 */
#include "reports/FinanceModeView.h"

#include "ui/DividerWidget.h"
#include "ui/ContentUnavailableView.h"
#include "reports/ReportStatCard.h"
#include "reports/ReportSymbols.h"
#include "reports/RevenueBarChartView.h"
#include "reports/UnpaidInvoiceRow.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace tolm {

namespace {

// One colour for the main texts of this view: the expected-payments headline, the unpaid amounts
// and the total in the VAT line.
QColor primaryText()
{
    return QColor(0x1d, 0x1d, 0x1f);
}

// Escaping the text first makes report strings containing "<" or "&" show literally instead of as
// markup. colour.name() is the #rrggbb form, so any alpha is dropped, and weight is a CSS
// font-weight (400 normal; the VAT line's total uses 500).
QString html(const QString &text, const QColor &colour, int weight = 400)
{
    return QStringLiteral("<span style=\"color:%1; font-weight:%2\">%3</span>")
        .arg(colour.name())
        .arg(weight)
        .arg(text.toHtmlEscaped());
}

// A row of a symbol and a text (section headers, the "all paid" note).
QWidget *symbolRow(const QString &symbol, const QColor &tint, int size, QLabel *label, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(new SymbolWidget(symbol, tint, size, row));
    // The caller creates the label and addWidget reparents it into the row, so the caller can keep
    // the pointer and change the text later, as it does for the overdue and upcoming titles.
    layout->addWidget(label);
    return row;
}

// Keeps one row widget per content in `layout`, each followed by a divider, reusing the ones it has.
void showRows(QVBoxLayout *layout, QList<UnpaidInvoiceRow *> &rows, const QList<UnpaidRowContent> &contents,
              QWidget *parent)
{
    // For example, 3 rows and 1 content remove the last two rows with their dividers, while 3 rows
    // and 4 contents add one row at the end.
    while (rows.size() > contents.size()) {
        UnpaidInvoiceRow *row = rows.takeLast();
        // Each row was added directly before its divider, so the divider is the item after it; the
        // index has to be read while the row is still in the layout.
        QLayoutItem *divider = layout->takeAt(layout->indexOf(row) + 1);
        delete divider->widget();
        delete divider;
        // Deleting the row widget also takes it out of the layout.
        delete row;
    }
    while (rows.size() < contents.size()) {
        auto *row = new UnpaidInvoiceRow(parent);
        // New rows go to the end of this list's own layout, so they stay between the list's header
        // and the next section.
        layout->addWidget(row);
        layout->addWidget(new DividerWidget(parent, 16));
        rows.append(row);
    }
    // Every row, reused or new, gets its content here, so no row keeps the text of an earlier
    // report.
    for (qsizetype i = 0; i < contents.size(); ++i)
        rows[i]->setContent(contents[i]);
}

} // namespace

FinanceModeView::FinanceModeView(QWidget *parent) : QWidget(parent)
{
    // Runs before the first :/reports/ icon path below is loaded.
    initReportsResources();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // A resizable widget follows the viewport's width, and with the horizontal bar off the column
    // only ever scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("financeContent"));
    // The id selector keeps the transparent background to this widget alone, since a plain type
    // selector would also reach its child labels and cards.
    content->setStyleSheet(QStringLiteral("#financeContent { background: transparent; }"));
    scroll->setWidget(content);
    // With the viewport not filling its background either, the panel shows whatever lies behind
    // the view.
    scroll->viewport()->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The cards.
    auto *cards = new QHBoxLayout;
    cards->setContentsMargins(16, 10, 16, 10);
    cards->setSpacing(10);
    // The order of these looks must match the order of the texts in setReport (invoiced, paid,
    // unpaid, VAT), so the clock card shows report.unpaid.
    const struct {
        const char *symbol;
        QColor accent;
    } cardLooks[] = {{":/reports/icons/doc-text-fill.svg", style::blue()},
                     {":/shell/icons/check-circle.svg", style::green()},
                     {":/reports/icons/clock-fill.svg", style::orange()},
                     {":/reports/icons/percent.svg", QColor(0xAF, 0x52, 0xDE)}};
    for (const auto &look : cardLooks) {
        auto *card = new ReportStatCard(QString::fromLatin1(look.symbol), look.accent, content);
        cards->addWidget(card);
        m_cards.append(card);
    }
    column->addLayout(cards);

    // The currency of the amounts, and the VAT line.
    auto *sums = new QHBoxLayout;
    sums->setContentsMargins(16, 0, 16, 8);
    sums->setSpacing(6);
    m_currencyNote = makeLabel(QString(), style::font(style::Text::Caption2), style::tertiaryText(), content);
    m_vatLine = new QLabel(content);
    m_vatLine->setFont(style::monospacedDigits(style::Text::Caption2));
    // Rich text because setReport builds this line from coloured spans.
    m_vatLine->setTextFormat(Qt::RichText);
    sums->addWidget(m_currencyNote);
    // The stretch pushes the VAT line to the right edge, opposite the currency note.
    sums->addStretch(1);
    sums->addWidget(m_vatLine);
    column->addLayout(sums);
    column->addWidget(new DividerWidget(content));

    // The revenue of the period.
    auto *revenue = new QVBoxLayout;
    revenue->setContentsMargins(0, 0, 0, 12);
    revenue->setSpacing(4);
    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(16, 10, 16, 0);
    titleRow->setSpacing(6);
    titleRow->addWidget(makeLabel(tr("Tržby — uhradené vs. neuhradené"), style::font(style::Text::Caption, QFont::Bold),
                                  style::secondaryText(), content));
    titleRow->addStretch(1);
    // The legend of the two parts of the bars.
    for (const auto &[text, colour] : {std::pair{tr("Uhradené"), RevenueBarChartView::paidColour()},
                                       std::pair{tr("Neuhradené"), RevenueBarChartView::unpaidColour()}}) {
        auto *swatch = new QLabel(content);
        swatch->setFixedSize(8, 8);
        // An 8 by 8 square with a 4 px corner radius paints as a round dot.
        swatch->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(style::css(colour)));
        titleRow->addSpacing(6);
        titleRow->addWidget(swatch);
        titleRow->addWidget(makeLabel(text, style::font(style::Text::Caption2), style::secondaryText(), content));
    }
    revenue->addLayout(titleRow);
    // The chart sits in a box carrying its side margins; setReport hides the box, so the margins
    // disappear together with the chart.
    m_chartBox = new QWidget(content);
    auto *chartLayout = new QVBoxLayout(m_chartBox);
    chartLayout->setContentsMargins(16, 0, 16, 0);
    m_chart = new RevenueBarChartView(QColor::fromRgbF(1.0f, 0.72f, 0.08f), m_chartBox);
    chartLayout->addWidget(m_chart);
    revenue->addWidget(m_chartBox);
    m_noDocuments = new ContentUnavailableView(QStringLiteral(":/reports/icons/doc-text.svg"),
                                               tr("Žiadne faktúry v období"), QString(), content);
    // The placeholder takes the chart's place; after setReport exactly one of the two is visible.
    m_noDocuments->setFixedHeight(120);
    revenue->addWidget(m_noDocuments);
    column->addLayout(revenue);
    column->addWidget(new DividerWidget(content));

    // The expected payments.
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 14, 16, 8);
    header->addWidget(makeLabel(tr("Očakávané platby"), style::font(style::Text::Headline), primaryText(), content));
    header->addStretch(1);
    // Empty until setReport, and shown only while some document is unpaid.
    m_documentCount = makeLabel(QString(), style::font(style::Text::Caption), style::secondaryText(), content);
    header->addWidget(m_documentCount);
    column->addLayout(header);

    auto *allPaidLabel = makeLabel(tr("Všetky faktúry sú uhradené"), style::font(style::Text::Subheadline),
                                   style::green(), content);
    m_allPaid = new QWidget(content);
    auto *allPaidLayout = new QHBoxLayout(m_allPaid);
    allPaidLayout->setContentsMargins(16, 24, 16, 24);
    // The stretches on both sides centre the note horizontally.
    allPaidLayout->addStretch(1);
    allPaidLayout->addWidget(
        symbolRow(QStringLiteral(":/reports/icons/checkmark-seal-fill.svg"), style::green(), 14, allPaidLabel, m_allPaid));
    allPaidLayout->addStretch(1);
    column->addWidget(m_allPaid);

    m_overdueTitle = makeLabel(QString(), style::font(style::Text::Caption, QFont::Bold), style::red(), content);
    m_overdueHeader = symbolRow(QStringLiteral(":/shell/icons/warning.svg"), style::red(), 11, m_overdueTitle, content);
    // symbolRow leaves its layout without margins, so these widget margins give the header its
    // inset.
    m_overdueHeader->setContentsMargins(16, 0, 16, 4);
    column->addWidget(m_overdueHeader);
    // Each list is its own sub-layout placed right after its header, so rows that showRows appends
    // later still land in the right section.
    m_overdueList = new QVBoxLayout;
    m_overdueList->setSpacing(0);
    column->addLayout(m_overdueList);

    m_upcomingTitle =
        makeLabel(QString(), style::font(style::Text::Caption, QFont::Bold), style::secondaryText(), content);
    m_upcomingHeader =
        symbolRow(QStringLiteral(":/reports/icons/calendar.svg"), style::secondaryText(), 11, m_upcomingTitle, content);
    m_upcomingHeader->setContentsMargins(16, 10, 16, 4);
    column->addWidget(m_upcomingHeader);
    m_upcomingList = new QVBoxLayout;
    m_upcomingList->setSpacing(0);
    column->addLayout(m_upcomingList);

    // The totals of what waits for payment.
    m_totals = new QWidget(content);
    m_totals->setObjectName(QStringLiteral("unpaidTotals"));
    QColor totalsGround = style::orange();
    totalsGround.setAlphaF(0.06f);
    m_totals->setStyleSheet(QStringLiteral("#unpaidTotals { background: %1; }").arg(style::css(totalsGround)));
    // A plain QWidget paints a stylesheet background only with this attribute; without it the
    // orange tint would not show.
    m_totals->setAttribute(Qt::WA_StyledBackground);
    auto *totals = new QVBoxLayout(m_totals);
    totals->setContentsMargins(16, 16, 16, 16);
    totals->setSpacing(4);
    const QFont subheadline = style::font(style::Text::Subheadline);
    // The captions are parented to m_totals, the block whose layout ends up holding these rows.
    const auto amountRow = [&](const QString &caption, QLabel *amount, const QFont &captionFont,
                               const QColor &captionColour) {
        auto *row = new QHBoxLayout;
        row->addWidget(makeLabel(caption, captionFont, captionColour, m_totals));
        row->addStretch(1);
        row->addWidget(amount);
        return row;
    };
    // Base, VAT and their divider share one container, so setReport can hide all three at once
    // through showsUnpaidVat.
    m_totalsVat = new QWidget(m_totals);
    auto *vatRows = new QVBoxLayout(m_totalsVat);
    vatRows->setContentsMargins(0, 0, 0, 0);
    vatRows->setSpacing(4);
    m_totalsBase = makeLabel(QString(), style::monospacedDigits(style::Text::Subheadline), primaryText(), m_totals);
    m_totalsVatAmount = makeLabel(QString(), style::monospacedDigits(style::Text::Subheadline), primaryText(), m_totals);
    vatRows->addLayout(amountRow(tr("Základ:"), m_totalsBase, subheadline, style::secondaryText()));
    vatRows->addLayout(amountRow(tr("DPH:"), m_totalsVatAmount, subheadline, style::secondaryText()));
    vatRows->addWidget(new DividerWidget(m_totalsVat));
    totals->addWidget(m_totalsVat);
    m_totalsTotal = makeLabel(QString(), style::monospacedDigits(style::Text::Title3, QFont::Bold), style::orange(),
                              m_totals);
    totals->addLayout(amountRow(tr("Celkom čaká na úhradu:"), m_totalsTotal,
                                style::font(style::Text::Subheadline, QFont::Bold), primaryText()));
    column->addWidget(m_totals);
    // With content shorter than the viewport, the final stretch keeps the sections packed at the
    // top.
    column->addStretch(1);
}

void FinanceModeView::setReport(const FinanceReport &report)
{
    // The texts follow the card order of the constructor; the loop runs over m_cards, which the
    // constructor filled with the same four entries.
    const StatCardText *texts[] = {&report.invoiced, &report.paid, &report.unpaid, &report.vat};
    for (qsizetype i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setTexts(texts[i]->label, texts[i]->value);

    m_currencyNote->setText(report.currencyNote);
    m_vatLine->setVisible(report.showsVatLine);
    const QString dot = html(QStringLiteral("·"), style::tertiaryText());
    // With base "100 €", VAT "20 €" and total "120 €", the line reads "100 €  ·  20 €  ·  120 €",
    // the total slightly bolder; the &nbsp; entities keep the double spaces that rich text would
    // otherwise collapse.
    m_vatLine->setText(html(report.baseText, style::secondaryText()) + QStringLiteral("&nbsp;&nbsp;") + dot +
                       QStringLiteral("&nbsp;&nbsp;") + html(report.vatText, style::secondaryText()) +
                       QStringLiteral("&nbsp;&nbsp;") + dot + QStringLiteral("&nbsp;&nbsp;") +
                       html(report.totalText, primaryText(), 500));

    m_chartBox->setVisible(report.hasDocuments);
    m_noDocuments->setVisible(!report.hasDocuments);
    // Without documents the chart keeps its previous buckets, but its box is hidden.
    if (report.hasDocuments)
        m_chart->setBuckets(report.buckets, report.currencySymbol, report.position);

    // This one flag chooses between the count with the totals block and the "all paid" note.
    const bool anyUnpaid = !report.overdue.isEmpty() || !report.upcoming.isEmpty();
    m_documentCount->setText(report.documentCountText);
    m_documentCount->setVisible(anyUnpaid);
    m_allPaid->setVisible(!anyUnpaid);
    m_overdueHeader->setVisible(!report.overdue.isEmpty());
    m_overdueTitle->setText(report.overdueHeader);
    // Both headers' parent is the content widget, so new rows get the same parent as the rest of
    // the column.
    showRows(m_overdueList, m_overdueRows, report.overdue, m_overdueHeader->parentWidget());
    // Upcoming rows get a header only to set them apart from overdue ones; with nothing overdue
    // they follow the section header directly.
    m_upcomingHeader->setVisible(!report.overdue.isEmpty() && !report.upcoming.isEmpty());
    m_upcomingTitle->setText(report.upcomingHeader);
    showRows(m_upcomingList, m_upcomingRows, report.upcoming, m_upcomingHeader->parentWidget());
    m_totals->setVisible(anyUnpaid);
    // The amount texts are set even while the block is hidden, so showing it later needs no
    // further update.
    m_totalsVat->setVisible(report.showsUnpaidVat);
    m_totalsBase->setText(report.unpaidBaseText);
    m_totalsVatAmount->setText(report.unpaidVatText);
    m_totalsTotal->setText(report.unpaidTotalText);
}

bool FinanceModeView::showsChart() const
{
    // isHidden reflects what setReport decided even while the view itself or its window is not
    // shown, where isVisible would answer false.
    return !m_chartBox->isHidden();
}

QString FinanceModeView::vatLineText() const
{
    if (m_vatLine->isHidden())
        return {};
    // Reading through a text fragment strips the spans and entities, so callers get the words and
    // amounts alone.
    return QTextDocumentFragment::fromHtml(m_vatLine->text()).toPlainText();
}

QString FinanceModeView::currencyNote() const
{
    return m_currencyNote->text();
}

QStringList FinanceModeView::visibleTexts() const
{
    QStringList texts;
    for (const QLabel *label : findChildren<QLabel *>()) {
        // isVisibleTo(this) judges visibility up to this view only; labels without text, such as
        // the legend swatches, are left out.
        if (label->isVisibleTo(this) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

} // namespace tolm
