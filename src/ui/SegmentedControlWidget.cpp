/*
 * Builds a row of checkable push buttons in an exclusive QButtonGroup, where each button's id is
 * its index. The group's signals become currentIndexChanged, for any choice, and activated, for
 * clicks only. setCaptions rebuilds every segment, which clears the choice, so setSymbols and
 * setCurrentIndex must come after it.
 */
#include "ui/SegmentedControlWidget.h"

#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace tolm {

namespace {

// Only the outer corners are rounded, by 6px. Each segment after the first drops its left border
// so that neighbours share a single 1px line.
QString segmentCss(bool first, bool last)
{
    const QString radius = QStringLiteral("border-top-left-radius: %1px; border-bottom-left-radius: %1px; "
                                          "border-top-right-radius: %2px; border-bottom-right-radius: %2px;")
                               .arg(first ? 6 : 0)
                               .arg(last ? 6 : 0);
    return QStringLiteral("QPushButton { background: #ffffff; color: #1d1d1f; border: 1px solid %1; %2 "
                          "%3 padding: 4px 10px; font-size: 12px; }"
                          "QPushButton:hover { background: #f2f2f4; }"
                          "QPushButton:checked { background: %4; color: white; border-color: %4; }"
                          "QPushButton:disabled { color: %5; }")
        .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), radius, first ? QString() : QStringLiteral("border-left: none;"),
             style::css(style::blue()), style::css(style::tertiaryText()));
}

} // namespace

SegmentedControlWidget::SegmentedControlWidget(const QStringList &captions, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // An exclusive switch toggles the old segment off and the new one on; only the switch on is
    // sent.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit currentIndexChanged(id);
    });
    // idClicked comes only from user clicks, not from setChecked, so activated skips programmatic
    // choices.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControlWidget::activated);
    setCaptions(captions);
}

void SegmentedControlWidget::setCaptions(const QStringList &captions)
{
    // The old buttons are removed and deleted, which also takes them out of the layout, so none is
    // chosen afterwards.
    for (QPushButton *segment : std::as_const(m_segments)) {
        m_group->removeButton(segment);
        delete segment;
    }
    m_segments.clear();
    for (int i = 0; i < captions.size(); ++i) {
        auto *segment = new QPushButton(captions.at(i), this);
        segment->setCheckable(true);
        segment->setCursor(Qt::PointingHandCursor);
        segment->setStyleSheet(segmentCss(i == 0, i == captions.size() - 1));
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The id is the index, so checkedId and the signals report indices, and -1 means no
        // segment is chosen.
        m_group->addButton(segment, i);
        layout()->addWidget(segment);
        m_segments.append(segment);
    }
}

void SegmentedControlWidget::setSymbols(const QStringList &symbols)
{
    initShellResources();
    // Extra symbols beyond the segment count are ignored, and segments beyond the symbol count
    // keep no icon.
    for (qsizetype i = 0; i < m_segments.size() && i < symbols.size(); ++i) {
        QIcon icon;
        for (const int size : {16, 24, 32}) {
            icon.addPixmap(symbolPixmap(symbols[i], QColor(0x3A, 0x3A, 0x3C), size), QIcon::Normal, QIcon::Off);
            // The On state is drawn in white so the symbol stays visible on the blue of the chosen
            // segment; three sizes serve different pixel ratios.
            icon.addPixmap(symbolPixmap(symbols[i], Qt::white, size), QIcon::Normal, QIcon::On);
        }
        m_segments[i]->setIcon(icon);
        m_segments[i]->setIconSize(QSize(13, 13));
    }
}

int SegmentedControlWidget::count() const
{
    return int(m_segments.size());
}

QPushButton *SegmentedControlWidget::segment(int index) const
{
    // value gives nullptr for an index out of range.
    return m_segments.value(index);
}

int SegmentedControlWidget::currentIndex() const
{
    return m_group->checkedId();
}

void SegmentedControlWidget::setCurrentIndex(int index)
{
    // Choosing a segment through the group unchecks the previous one and emits
    // currentIndexChanged.
    if (QPushButton *segment = m_segments.value(index)) {
        segment->setChecked(true);
        return;
    }
    if (QAbstractButton *checked = m_group->checkedButton()) {
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted for the
        // moment; only an uncheck is sent, so currentIndexChanged does not fire.
        m_group->setExclusive(false);
        checked->setChecked(false);
        m_group->setExclusive(true);
    }
}

} // namespace tolm
