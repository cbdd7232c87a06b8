/*
 * Draws one card of the document list summary. The constructor lays out a title row with the
 * symbol, and below it the count on the left and the gross and net amounts stacked on the right.
 * setFigures() fills these labels from a SummaryFigures, formatted for the given currency symbol
 * position; it may be called again whenever the totals change. paintEvent() paints only the card's
 * tinted background, and the child labels draw over it.
 */
#include "invoicing/list/SummaryCard.h"

#include "invoicing/list/DocumentStatusBadge.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tolm {

SummaryCard::SummaryCard(const QString &title, const QString &symbol, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_colour(colour)
{
    initDocumentsResources();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(3);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(5);
    titleRow->addWidget(new SymbolWidget(symbol, colour, 12, this));
    m_title = makeLabel(title, style::font(style::Text::Caption2, QFont::Bold), palette().color(QPalette::WindowText),
                        this);
    titleRow->addWidget(m_title);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);

    auto *figures = new QHBoxLayout;
    figures->setSpacing(8);
    m_count = makeLabel(QString(), style::font(style::Text::Caption2), style::secondaryText(), this);
    figures->addWidget(m_count, 0, Qt::AlignBottom);
    figures->addStretch(1);
    auto *amounts = new QVBoxLayout;
    amounts->setSpacing(1);
    // The gross amount is the only text drawn in the card's colour, in bold with monospaced
    // digits.
    m_gross = makeLabel(QString(), style::monospacedDigits(style::Text::Body, QFont::Bold), colour, this);
    m_gross->setAlignment(Qt::AlignRight);
    m_gross->setWordWrap(true);
    m_net = makeLabel(QString(), style::font(style::Text::Caption2), style::secondaryText(), this);
    m_net->setAlignment(Qt::AlignRight);
    // Word wrap lets a long amount take a second line instead of widening the card.
    m_net->setWordWrap(true);
    amounts->addWidget(m_gross);
    amounts->addWidget(m_net);
    figures->addLayout(amounts);
    layout->addLayout(figures);
}

void SummaryCard::setFigures(const SummaryFigures &figures, CurrencySymbolPosition position)
{
    m_count->setText(DocumentSummaryTexts::countText(figures.count));
    m_gross->setText(figures.grossText(position));
    // A missing net text hides the label, so the card does not keep an empty line under the gross
    // figure.
    const std::optional<QString> net = figures.netText(position);
    m_net->setText(net ? DocumentSummaryTexts::netLine(*net) : QString());
    m_net->setVisible(net.has_value());
}

void SummaryCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor fill = m_colour;
    // For example, a card colour of solid blue becomes blue at 7% opacity, a light tint behind the
    // labels.
    fill.setAlphaF(0.07);
    painter.fillRect(rect(), fill);
}

} // namespace tolm
