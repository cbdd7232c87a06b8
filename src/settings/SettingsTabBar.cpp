/*
 * Paints the settings window's tab bar: each button draws its own symbol and title, and the bar
 * lays out one button per entry of settingsTabs(). The bar keeps exactly one button checked by
 * itself rather than through a QButtonGroup. A click runs setSelected before emitting tabClicked,
 * so listeners find the bar already updated. Clicking a checked button toggles it off, and
 * setSelected checks it again. A call to setSelected from outside changes the checked state
 * without emitting anything.
 */
#include "settings/SettingsTabBar.h"

#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace tolm {

namespace {
constexpr int kSymbolSize = 18;
constexpr int kSpacing = 4;
constexpr int kVerticalPadding = 8;
} // namespace

SettingsTabButton::SettingsTabButton(SettingsTab tab, QWidget *parent) : QAbstractButton(parent), m_tab(tab)
{
    // The icon is looked up in the shared table; for a tab missing from it m_icon stays empty.
    for (const SettingsTabInfo &info : settingsTabs()) {
        if (info.tab == tab)
            m_icon = QString::fromLatin1(info.icon);
    }
    setText(settingsTabTitle(tab));
    setAccessibleName(text());
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(style::font(style::Text::Caption2));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SettingsTabButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // The width is the title's advance plus 8, but never below 56. The height stacks padding,
    // symbol, spacing, text and padding. For example, a font 14 pixels high gives 8+18+4+14+8 =
    // 52.
    return {qMax(fm.horizontalAdvance(text()) + 8, 56), kVerticalPadding * 2 + kSymbolSize + kSpacing + fm.height()};
}

QSize SettingsTabButton::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    // The minimum width drops the 56 floor and the extra margin, so the buttons can shrink to
    // their titles when the row is narrow. The height is the same as the size hint's.
    return {fm.horizontalAdvance(text()) + 4, sizeHint().height()};
}

void SettingsTabButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool selected = isChecked();
    // A selected button is filled with the accent colour. A hovered, unselected one gets a faint
    // black (alpha 12). Any other button is left unfilled.
    if (selected) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(path, style::blue());
    } else if (underMouse()) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        p.fillPath(path, QColor(0, 0, 0, 12));
    }
    const QColor tint = selected ? QColor(Qt::white) : style::secondaryText();
    const QPixmap symbol = symbolPixmap(m_icon, tint, kSymbolSize, devicePixelRatioF());
    // The symbol is centred horizontally at the top padding. It is drawn from a pixmap made at the
    // device pixel ratio, so it stays sharp on high-density screens.
    p.drawPixmap(QPoint((width() - kSymbolSize) / 2, kVerticalPadding), symbol);
    p.setPen(tint);
    p.setFont(font());
    const int textTop = kVerticalPadding + kSymbolSize + kSpacing;
    // The text box starts under the symbol and spacing, at y = 30. It reaches to 2 pixels into the
    // bottom padding, so descenders are not clipped.
    p.drawText(QRect(0, textTop, width(), height() - textTop - kVerticalPadding + 2), Qt::AlignHCenter | Qt::AlignTop,
               text());
}

SettingsTabBar::SettingsTabBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("settingsTabBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(4);
    for (const SettingsTabInfo &info : settingsTabs()) {
        auto *b = new SettingsTabButton(info.tab, this);
        b->setObjectName(QStringLiteral("settingsTab%1").arg(int(info.tab)));
        // The lambda captures the tab by value; the click first updates the checked states and
        // then reports the tab.
        connect(b, &QAbstractButton::clicked, this, [this, tab = info.tab] {
            setSelected(tab);
            emit tabClicked(tab);
        });
        row->addWidget(b, 1);
        m_buttons << b;
    }
    // The initial selection is set without emitting tabClicked.
    setSelected(SettingsTab::general);
}

void SettingsTabBar::setSelected(SettingsTab tab)
{
    m_selected = tab;
    for (SettingsTabButton *b : m_buttons)
        b->setChecked(b->tab() == tab);
}

SettingsTabButton *SettingsTabBar::button(SettingsTab tab) const
{
    for (SettingsTabButton *b : m_buttons) {
        if (b->tab() == tab)
            return b;
    }
    // A tab without a button yields null.
    return nullptr;
}

void SettingsTabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), style::windowBackground());
}

} // namespace tolm
