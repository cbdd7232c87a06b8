/*
 * Builds a row of checkable push buttons, one per caption, held in an exclusive QButtonGroup whose
 * ids are the caption indices. A click goes through setSelected and then emits chosen with that
 * index. Calling setSelected directly emits nothing, and an out-of-range index clears every
 * button.
 */
#include "invoicing/forms/SegmentedControlWidget.h"

#include "shell/ShellStyle.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace tolm {

namespace {

QString segmentCss(bool first, bool last)
{
    // Only the outer corners are rounded and every segment but the first drops its left border, so
    // neighbouring borders join into one line; a single caption is both first and last.
    const QString left = first ? QStringLiteral("6px") : QStringLiteral("0px");
    const QString right = last ? QStringLiteral("6px") : QStringLiteral("0px");
    return QStringLiteral("QPushButton { background: #ffffff; color: #1d1d1f; border: 1px solid #c7c7cc; "
                          "%1 border-top-left-radius: %2; border-bottom-left-radius: %2; "
                          "border-top-right-radius: %3; border-bottom-right-radius: %3; padding: 3px 10px; "
                          "font-size: 12px; }"
                          "QPushButton:hover { background: #f2f2f4; }"
                          "QPushButton:checked { background: %4; color: white; border-color: %4; }")
        .arg(first ? QString() : QStringLiteral("border-left: none;"), left, right, style::css(style::blue()));
}

} // namespace

SegmentedControlWidget::SegmentedControlWidget(const QStringList &captions, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        auto *button = new QPushButton(captions.at(i), this);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(segmentCss(i == 0, i == captions.size() - 1));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The id is the caption's index, which selected, setSelected and segment all use.
        m_group->addButton(button, static_cast<int>(i));
        row->addWidget(button);
    }
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        setSelected(id);
        emit chosen(id);
    });
}

int SegmentedControlWidget::selected() const
{
    // -1 while no button is checked, as after construction or a cleared selection.
    return m_group->checkedId();
}

void SegmentedControlWidget::setSelected(int segment)
{
    if (segment < 0 || segment >= count()) {
        // An exclusive group keeps one button checked; lift that for a moment to clear it.
        m_group->setExclusive(false);
        for (QAbstractButton *button : m_group->buttons())
            button->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    m_group->button(segment)->setChecked(true);
}

QPushButton *SegmentedControlWidget::segment(int index) const
{
    // An unknown index gives no button, and so nullptr.
    return qobject_cast<QPushButton *>(m_group->button(index));
}

int SegmentedControlWidget::count() const
{
    return static_cast<int>(m_group->buttons().size());
}

} // namespace tolm
