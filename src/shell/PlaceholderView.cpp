/*
 * Builds a page holding only a bold, plain-text title label, kept at the top by a stretch beneath
 * it.
 */
#include "shell/PlaceholderView.h"

#include "ui/ShellStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

PlaceholderView::PlaceholderView(const QString &title, QWidget *parent) : QWidget(parent), m_title(title)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setObjectName(QStringLiteral("placeholderTitle"));
    heading->setFont(style::font(style::Text::Title, QFont::Bold));
    layout->addWidget(heading);
    // The stretch takes all spare height, so the heading stays pinned to the top edge.
    layout->addStretch(1);
}

} // namespace tolm
