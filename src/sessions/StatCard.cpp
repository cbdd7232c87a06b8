/*
 * A bordered frame with an icon and caption row above a bold value label. The icon name is kept so
 * that setValue can redraw the icon in a new colour each time the value changes. Until setValue is
 * first called, the icon label holds no pixmap.
 */
#include "sessions/StatCard.h"

#include "ui/ProjectSymbolWidget.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

StatCard::StatCard(const QString &title, const QString &icon, QWidget *parent)
    : QFrame(parent), m_icon(icon), m_iconLabel(new QLabel(this)), m_value(new QLabel(this))
{
    setObjectName(QStringLiteral("statCard"));
    // The selector is scoped to the object name so the border does not cascade to the child
    // labels.
    setStyleSheet(
        QStringLiteral("#statCard { border: 1px solid %1; border-radius: 10px; }").arg(style::css(style::separator())));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_iconLabel);
    auto *caption = new QLabel(title, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(style::font(style::Text::Caption));
    caption->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::secondaryText())));
    row->addWidget(caption, 1);
    column->addLayout(row);
    m_value->setObjectName(QStringLiteral("statValue"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setFont(style::font(style::Text::Title3, QFont::Bold));
    column->addWidget(m_value);
}

void StatCard::setValue(const QString &value, const QColor &iconColor)
{
    m_value->setText(value);
    // The icon is rendered at 12 at the widget's device pixel ratio, so it stays sharp on
    // high-density screens.
    m_iconLabel->setPixmap(projectSymbolPixmap(m_icon, iconColor, 12, devicePixelRatioF()));
}

QString StatCard::value() const
{
    return m_value->text();
}

} // namespace tolm
