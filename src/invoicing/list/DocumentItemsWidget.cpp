/*
 * Draws the item table and totals of a document detail from an already built DocumentBlocks: a
 * caption band, one row per item or heading, then a totals panel at the trailing side.
 * kColumnWidths is shared by the caption cells and the item cells, so the value columns line up,
 * while the description column stretches to take the remaining width. Every text is set once in
 * the constructor. The labels of the totals panel are collected in m_totals in display order, and
 * totalsTexts reads them back.
 */
#include "invoicing/list/DocumentItemsWidget.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace tolm {

namespace {

// Six fixed widths for the value columns, in the order quantity, unit, net price, VAT, gross price
// and total; the description column has no entry because it stretches.
constexpr std::array<int, 6> kColumnWidths{46, 42, 90, 52, 80, 84};

// Returns a copy of the colour with only its alpha replaced.
QColor fillOf(const QColor &colour, qreal alpha)
{
    QColor fill = colour;
    fill.setAlphaF(alpha);
    return fill;
}

QWidget *band(QWidget *parent, const QColor &fill)
{
    auto *widget = new QWidget(parent);
    // Without autoFillBackground, the palette's Window colour would not be painted behind the
    // band.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, fill);
    widget->setPalette(pal);
    return widget;
}

// A one-pixel line; the indent becomes a left margin, so item dividers can start at the row
// content while other dividers span the full width.
QFrame *divider(QWidget *parent, int indent = 0)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: %1; background: %1; margin-left: %2px;")
                            .arg(style::css(style::separator()))
                            .arg(indent));
    return line;
}

// Plain text keeps values from being read as rich text; a fixed width and right alignment keep the
// numbers in their columns.
QLabel *cell(const QString &text, const QFont &font, const QColor &colour, int width, QWidget *parent)
{
    QLabel *label = makeLabel(text, font, colour, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(width);
    return label;
}

} // namespace

QStringList DocumentItemsWidget::columnCaptions()
{
    // Seven captions: the first heads the description, and caption i + 1 pairs with
    // kColumnWidths[i].
    return {tr("Popis"), tr("Mn."), tr("Jed."), tr("Cena bez DPH"), tr("DPH %"), tr("Cena s DPH"), tr("Spolu s DPH")};
}

DocumentItemsWidget::DocumentItemsWidget(const DocumentBlocks &blocks, QWidget *parent) : QWidget(parent)
{
    const QColor primary = palette().color(QPalette::WindowText);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Column captions.
    const QStringList captions = columnCaptions();
    QWidget *header = band(this, fillOf(style::gray(), 0.18 * 0.6));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 8, 20, 8);
    const QFont caption = style::font(style::Text::Caption);
    // Stretch factor 1 lets the description caption absorb the width left over by the fixed cells.
    headerRow->addWidget(makeLabel(captions.first(), caption, style::secondaryText(), header), 1);
    for (size_t i = 0; i < kColumnWidths.size(); ++i)
        headerRow->addWidget(cell(captions.at(qsizetype(i) + 1), caption, style::secondaryText(), kColumnWidths[i], header));
    layout->addWidget(header);
    layout->addWidget(divider(this));

    // Lines.
    const QFont body = style::font(style::Text::Subheadline);
    for (const ItemRow &item : blocks.items) {
        // A heading gets a tinted full-width band with bold wrapped text, no value cells and a
        // divider that is not indented.
        if (item.isHeading) {
            QWidget *heading = band(this, fillOf(style::secondaryText(), 0.08));
            auto *row = new QHBoxLayout(heading);
            row->setContentsMargins(20, 7, 20, 7);
            QLabel *text = makeLabel(item.description, style::font(style::Text::Subheadline, QFont::Bold), primary, heading);
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            row->addWidget(text, 1);
            layout->addWidget(heading);
            layout->addWidget(divider(this));
            continue;
        }
        auto *line = new QWidget(this);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(20, 10, 20, 10);
        QLabel *description = makeLabel(item.description, body, primary, line);
        description->setTextFormat(Qt::PlainText);
        description->setWordWrap(true);
        // The description wraps to at most two lines (plus 2 px); anything longer is clipped.
        description->setMaximumHeight(2 * QFontMetrics(body).lineSpacing() + 2);
        description->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(description, 1);
        const std::array<QString, 6> texts{item.quantity,       item.unit, item.unitPrice, item.vat,
                                           item.grossUnitPrice, item.total};
        for (size_t i = 0; i < texts.size(); ++i) {
            // Only the last column, the line total, is bold and in the primary colour; the other
            // cells use secondary text.
            const bool total = i + 1 == texts.size();
            QFont font = body;
            font.setBold(total);
            row->addWidget(cell(texts[i], font, total ? primary : style::secondaryText(), kColumnWidths[i], line));
        }
        layout->addWidget(line);
        // Indented by 20 to match the row's left margin.
        layout->addWidget(divider(this, 20));
    }

    // Totals at the trailing side.
    auto *totalsHolder = new QHBoxLayout;
    totalsHolder->setContentsMargins(20, 16, 20, 16);
    // The stretch pushes the totals panel to the trailing side, where it stays between 280 and 400
    // px wide.
    totalsHolder->addStretch(1);
    auto *totalsWidget = new QWidget(this);
    totalsWidget->setMaximumWidth(400);
    totalsWidget->setMinimumWidth(280);
    auto *totals = new QVBoxLayout(totalsWidget);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(6);
    // Each row appends its label and value to m_totals in that order, so totalsTexts returns them
    // as pairs.
    const auto addRow = [&](const QString &label, const QFont &labelFont, const QString &value,
                            const QFont &valueFont, const QColor &valueColour) {
        auto *row = new QHBoxLayout;
        QLabel *left = makeLabel(label, labelFont, primary, totalsWidget);
        QLabel *right = makeLabel(value, valueFont, valueColour, totalsWidget);
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        right->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(left, 1);
        row->addWidget(right);
        totals->addLayout(row);
        m_totals << left << right;
    };
    const TotalsBlock &t = blocks.totals;
    // Only the tax base value is bold; the VAT rows below it use regular body text for both sides.
    addRow(t.taxBase.label, style::font(style::Text::Body), t.taxBase.value, style::font(style::Text::Body, QFont::Bold),
           primary);
    for (const LabelValue &vat : t.vatRows)
        addRow(vat.label, style::font(style::Text::Body), vat.value, style::font(style::Text::Body), primary);
    // A divider separates the tax base and VAT rows from the grand total.
    totals->addWidget(divider(totalsWidget));
    addRow(t.total.label, style::font(style::Text::Headline), t.total.value,
           style::font(style::Text::Title3, QFont::Bold), primary);
    // The VAT note is shown and recorded only when non-empty, so totalsTexts has no empty entry
    // for it.
    if (!t.vatNote.isEmpty()) {
        QLabel *note = makeLabel(t.vatNote, style::font(style::Text::Caption), style::secondaryText(),
                                 totalsWidget);
        note->setWordWrap(true);
        totals->addWidget(note);
        m_totals << note;
    }
    // For a deposit, the amount-due label and its note are stacked on the left, and the zero value
    // is shown in green, aligned to the bottom.
    if (t.deposit) {
        totals->addWidget(divider(totalsWidget));
        auto *row = new QHBoxLayout;
        auto *texts = new QVBoxLayout;
        texts->setSpacing(2);
        QLabel *label = makeLabel(t.deposit->label, style::font(style::Text::Headline), primary, totalsWidget);
        QLabel *note = makeLabel(t.deposit->note, style::font(style::Text::Caption2), style::secondaryText(),
                                 totalsWidget);
        texts->addWidget(label);
        texts->addWidget(note);
        row->addLayout(texts, 1);
        QLabel *value = makeLabel(t.deposit->value, style::monospacedDigits(style::Text::Title2, QFont::Bold),
                                  style::green(), totalsWidget);
        value->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        row->addWidget(value, 0, Qt::AlignBottom);
        totals->addLayout(row);
        // Recorded as three texts in the order label, note, value.
        m_totals << label << note << value;
    }
    // The credited row follows its own divider and uses a large monospaced value like the deposit.
    if (t.credited) {
        totals->addWidget(divider(totalsWidget));
        addRow(t.credited->label, style::font(style::Text::Headline), t.credited->value,
               style::monospacedDigits(style::Text::Title2, QFont::Bold), primary);
    }
    totalsHolder->addWidget(totalsWidget);
    layout->addLayout(totalsHolder);
}

QStringList DocumentItemsWidget::totalsTexts() const
{
    // The order matches construction: tax base, VAT rows, total, then the note, deposit and
    // credited texts when present.
    QStringList texts;
    for (const QLabel *label : m_totals)
        texts.append(label->text());
    return texts;
}

} // namespace tolm
