/*
 * Shows a centred empty state: a large grey symbol, a bold title and a wrapped description, with
 * equal stretch above and below so the group sits in the middle vertically.
 */
#include "invoicing/list/ContentUnavailableWidget.h"

#include "invoicing/list/DocumentStatusBadge.h"
#include "shell/LabelWidget.h"
#include "shell/ShellStyle.h"
#include "shell/SymbolWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

ContentUnavailableWidget::ContentUnavailableWidget(const QString &title, const QString &symbol,
                                                   const QString &description, QWidget *parent)
    : QWidget(parent)
{
    initDocumentsResources();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    // The symbol is drawn at size 40 in the tertiary text colour, horizontally centred.
    layout->addWidget(new SymbolWidget(symbol, style::tertiaryText(), 40, this), 0, Qt::AlignHCenter);
    m_title = makeLabel(title, style::font(style::Text::Title3, QFont::Bold), style::secondaryText(), this);
    m_title->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_title);
    m_description = makeLabel(description, style::font(style::Text::Subheadline), style::secondaryText(), this);
    m_description->setAlignment(Qt::AlignHCenter);
    // Word wrap lets a long description break into lines within the widget's width instead of
    // widening it.
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    layout->addStretch(1);
}

} // namespace tolm
