#include "projects/ContentUnavailableView.h"

#include "projects/ProjectSymbolWidget.h"
#include "shell/LabelWidget.h"
#include "shell/ShellStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

ContentUnavailableView::ContentUnavailableView(const QString &symbol, const QString &title,
                                               const QString &description, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(8);
    column->addStretch(1);
    auto *icon = new ProjectSymbolWidget(symbol, style::tertiaryText(), 44, this);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(4);
    m_title = makeLabel(title, style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText),
                        this);
    m_title->setObjectName(QStringLiteral("unavailableTitle"));
    m_title->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_title);
    m_description = makeLabel(description, style::font(style::Text::Body), style::secondaryText(), this);
    m_description->setObjectName(QStringLiteral("unavailableDescription"));
    m_description->setAlignment(Qt::AlignHCenter);
    m_description->setWordWrap(true);
    column->addWidget(m_description);
    column->addStretch(1);
}

QString ContentUnavailableView::title() const { return m_title->text(); }
QString ContentUnavailableView::description() const { return m_description->text(); }

} // namespace tolm
