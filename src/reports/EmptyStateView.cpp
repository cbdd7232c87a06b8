/*
 * Builds a centred column of a symbol and a wrapping title between two equal stretches, so the
 * pair stays in the middle of whatever height the view gets.
 */
#include "reports/EmptyStateView.h"

#include "reports/ReportSymbols.h"
#include "shell/LabelWidget.h"
#include "shell/ShellStyle.h"
#include "shell/SymbolWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

EmptyStateView::EmptyStateView(const QString &symbol, const QString &title, QWidget *parent) : QWidget(parent)
{
    // Registers the reports and shell resource files before any symbol is loaded from them.
    initReportsResources();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolWidget(symbol, style::tertiaryText(), 36, this), 0, Qt::AlignHCenter);
    m_title = makeLabel(title, style::font(style::Text::Title3, QFont::Bold), style::secondaryText(), this);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    column->addStretch(1);
}

QString EmptyStateView::title() const
{
    return m_title->text();
}

} // namespace tolm
