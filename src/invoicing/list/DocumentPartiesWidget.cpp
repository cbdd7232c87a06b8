/*
 * Builds the detail's band from DocumentBlocks: a seller column, a buyer column and a dates
 * column, parted by one-pixel vertical lines. Each column is a padded vertical layout with stretch
 * 1, so all three share the width equally. Party texts and values are plain-text, word-wrapped
 * labels the mouse can select; captions are not selectable. labelValueRow serves both the party
 * identifier rows and the date and payment rows. paintEvent tints the whole band with a faint gray
 * behind the labels.
 */
#include "invoicing/list/DocumentPartiesWidget.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tolm {

namespace {

QLabel *selectable(QLabel *label)
{
    // Plain text, so stored texts are shown exactly as typed and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QVBoxLayout *column(QWidget *parent, QHBoxLayout *band)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);
    // Equal stretch for every column keeps the three widths equal whatever their contents.
    band->addWidget(holder, 1);
    return layout;
}

void addDivider(QWidget *parent, QHBoxLayout *band)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    // The pen and the background both take the separator colour, so the line is drawn in it.
    line->setStyleSheet(QStringLiteral("color: %1; background: %1;").arg(style::css(style::separator())));
    band->addWidget(line);
}

void addParty(QVBoxLayout *layout, const PartyColumn &party, QWidget *parent)
{
    layout->addWidget(makeLabel(party.caption, style::font(style::Text::Caption), style::secondaryText(), parent));
    layout->addWidget(selectable(makeLabel(party.headline, style::font(style::Text::Headline),
                                           parent->palette().color(QPalette::WindowText), parent)));
    // An empty subheadline adds no label, so it leaves no gap in the column.
    if (!party.subheadline.isEmpty())
        layout->addWidget(selectable(
            makeLabel(party.subheadline, style::font(style::Text::Subheadline), style::secondaryText(), parent)));
    for (const QString &line : party.captionLines)
        layout->addWidget(selectable(makeLabel(line, style::font(style::Text::Caption),
                                               parent->palette().color(QPalette::WindowText), parent)));
    for (const LabelValue &row : party.rows)
        layout->addWidget(DocumentPartiesWidget::labelValueRow(row, parent));
    // The trailing stretch keeps a shorter column's contents at the top, level with its
    // neighbours.
    layout->addStretch(1);
}

} // namespace

QWidget *DocumentPartiesWidget::labelValueRow(const LabelValue &row, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QFont font = style::font(style::Text::Caption2);
    // The label gets a colon and no stretch, so it keeps its width while the value, with stretch
    // 1, takes the rest and wraps; top alignment lines a wrapped value up with its label's first
    // line.
    layout->addWidget(makeLabel(row.label + u':', font, style::secondaryText(), holder), 0, Qt::AlignTop);
    QLabel *value = selectable(makeLabel(row.value, font, parent->palette().color(QPalette::WindowText), holder));
    layout->addWidget(value, 1, Qt::AlignTop);
    return holder;
}

DocumentPartiesWidget::DocumentPartiesWidget(const DocumentBlocks &blocks, QWidget *parent) : QWidget(parent)
{
    auto *band = new QHBoxLayout(this);
    band->setContentsMargins(0, 0, 0, 0);
    band->setSpacing(0);
    addParty(column(this, band), blocks.seller, this);
    addDivider(this, band);
    addParty(column(this, band), blocks.buyer, this);
    // No divider follows the dates column, the last one.
    addDivider(this, band);

    QVBoxLayout *dates = column(this, band);
    dates->addWidget(makeLabel(blocks.dates.title, style::font(style::Text::Caption), style::secondaryText(), this));
    for (const LabelValue &row : blocks.dates.dates)
        dates->addWidget(labelValueRow(row, this));
    // An 8-pixel gap parts the dates group from the payment group.
    dates->addSpacing(8);
    dates->addWidget(
        makeLabel(blocks.dates.paymentTitle, style::font(style::Text::Caption), style::secondaryText(), this));
    for (const LabelValue &row : blocks.dates.paymentRows)
        dates->addWidget(labelValueRow(row, this));
    dates->addStretch(1);
}

void DocumentPartiesWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = style::gray();
    // The gray is drawn at 0.18 × 0.4 = 0.072 opacity.
    fill.setAlphaF(0.18 * 0.4);
    painter.fillRect(rect(), fill);
}

} // namespace tolm
