/*
 * Builds a strip of checkable push buttons in an exclusive QButtonGroup, and each button's id is
 * its option index. The styling rounds only the outer ends of the strip. The group's signals
 * become the widget's own two signals: currentIndexChanged for any change of the checked button,
 * and activated for a user's click.
 */
#include "reports/SegmentedPickerWidget.h"

#include "shell/ShellStyle.h"
#include "shell/SymbolIcon.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace tolm {

namespace {

QString segmentCss(bool first, bool last)
{
    // Only the outer corners round: the first segment gets 6px on the left, the last gets 6px on
    // the right, and middle ones get none. A lone option is both first and last, so both of its
    // sides round.
    const QString left = first ? QStringLiteral("6px") : QStringLiteral("0px");
    const QString right = last ? QStringLiteral("6px") : QStringLiteral("0px");
    return QStringLiteral("QPushButton { background: #ffffff; color: #1d1d1f; border: 1px solid %1; %2"
                          "border-top-left-radius: %3; border-bottom-left-radius: %3; "
                          "border-top-right-radius: %4; border-bottom-right-radius: %4; "
                          "padding: 4px 10px; font-size: 12px; }"
                          "QPushButton:hover { background: #f2f2f4; }"
                          "QPushButton:checked { background: %5; color: white; border-color: %5; }")
        .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), first ? QString() : QStringLiteral("border-left: none; "), left,
             right, style::css(style::blue()));
}

} // namespace

SegmentedPickerWidget::SegmentedPickerWidget(const QStringList &options, QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_group->setExclusive(true);
    for (qsizetype i = 0; i < options.size(); ++i) {
        auto *button = new QPushButton(options[i], this);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(segmentCss(i == 0, i == options.size() - 1));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_group->addButton(button, int(i));
        layout->addWidget(button);
        m_buttons.append(button);
    }
    // The first segment is checked before the connections below exist, so this initial choice
    // sends no currentIndexChanged.
    if (!m_buttons.isEmpty())
        m_buttons.first()->setChecked(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // idToggled also fires for the button that loses its check. Passing on only the checked
        // one gives exactly one signal per change.
        if (checked)
            emit currentIndexChanged(id);
    });
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedPickerWidget::activated);
}

int SegmentedPickerWidget::currentIndex() const
{
    return m_group->checkedId();
}

void SegmentedPickerWidget::setCurrentIndex(int index)
{
    // QList::value gives nullptr for an index out of range, so such an index leaves the choice as
    // it was.
    if (QPushButton *button = m_buttons.value(index))
        button->setChecked(true);
}

void SegmentedPickerWidget::setSymbols(const QStringList &symbols)
{
    initShellResources();
    for (qsizetype i = 0; i < m_buttons.size() && i < symbols.size(); ++i) {
        QIcon icon;
        // Each size gets a dark grey pixmap for the unchecked state and a white one for the
        // checked state, to match the white caption on the blue checked background.
        for (const int size : {16, 24, 32}) {
            icon.addPixmap(symbolPixmap(symbols[i], QColor(0x3A, 0x3A, 0x3C), size), QIcon::Normal, QIcon::Off);
            icon.addPixmap(symbolPixmap(symbols[i], Qt::white, size), QIcon::Normal, QIcon::On);
        }
        m_buttons[i]->setIcon(icon);
        m_buttons[i]->setIconSize(QSize(13, 13));
    }
}

} // namespace tolm
