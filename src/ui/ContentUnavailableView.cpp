/*
 * Lays out a centred column with a large symbol in the tertiary colour, a bold title and a
 * description in the secondary colour. Equal stretches above and below keep the group in the
 * vertical middle however tall the view is. The constructor builds the labels empty and then hands
 * the texts to setTexts, the same path later changes take. setTexts also hides the description
 * whenever it is empty.
 */
#include "ui/ContentUnavailableView.h"

#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tolm {

ContentUnavailableView::ContentUnavailableView(const QString &symbol, const QString &title,
                                               const QString &description, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new SymbolWidget(symbol, style::tertiaryText(), 40, this), 0, Qt::AlignHCenter);
    column->addSpacing(4);
    // The title's colour is read from the palette once, here, so later palette changes do not
    // reach it.
    m_title = makeLabel(QString(), style::font(style::Text::Title2, QFont::Bold), palette().color(QPalette::WindowText),
                        this);
    // Object names let style sheets and tests find the two labels.
    m_title->setObjectName(QStringLiteral("unavailableTitle"));
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setWordWrap(true);
    column->addWidget(m_title);
    m_description = makeLabel(QString(), style::font(style::Text::Body), style::secondaryText(), this);
    m_description->setObjectName(QStringLiteral("unavailableDescription"));
    m_description->setAlignment(Qt::AlignHCenter);
    m_description->setWordWrap(true);
    column->addWidget(m_description);
    column->addStretch(1);
    // Sending the first texts through setTexts means the constructor also hides an empty
    // description.
    setTexts(title, description);
}

void ContentUnavailableView::setTexts(const QString &title, const QString &description)
{
    m_title->setText(title);
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
}

QString ContentUnavailableView::title() const { return m_title->text(); }
QString ContentUnavailableView::description() const { return m_description->text(); }

} // namespace tolm
