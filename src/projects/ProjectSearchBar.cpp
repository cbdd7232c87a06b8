/*
 * Builds the search bar as a rounded box holding a magnifier icon, a frameless line edit and a
 * clear button. Every change of the field's text is forwarded as the bar's own textChanged signal.
 * The clear button only empties the field, and the resulting text change both hides the button and
 * reaches listeners, so clearing and typing take the same path.
 */
#include "projects/ProjectSearchBar.h"

#include "ui/ProjectSymbolWidget.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace tolm {

ProjectSearchBar::ProjectSearchBar(QWidget *parent) : QWidget(parent), m_field(new QLineEdit), m_clear(new QToolButton)
{
    // Loads the project symbol resources before the icons below ask for them.
    initProjectResources();
    setObjectName(QStringLiteral("projectSearchBar"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("searchBox"));
    // WA_StyledBackground makes the plain QWidget paint the stylesheet's background and rounded
    // corners.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#searchBox { background: rgba(0, 0, 0, 0.055); border-radius: 8px; }"));
    outer->addWidget(box);

    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(10, 5, 6, 5);
    row->setSpacing(6);
    row->addWidget(new ProjectSymbolWidget(QStringLiteral("magnifyingglass"), style::secondaryText(), 12, box));
    m_field->setObjectName(QStringLiteral("projectSearchField"));
    m_field->setPlaceholderText(tr("Hľadať projekt…"));
    m_field->setFrame(false);
    m_field->setFont(style::font(style::Text::Subheadline));
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    row->addWidget(m_field, 1);
    m_clear->setObjectName(QStringLiteral("clearSearch"));
    m_clear->setIcon(projectSymbolIcon(QStringLiteral("xmark.circle.fill"), style::tertiaryText()));
    m_clear->setIconSize(QSize(13, 13));
    m_clear->setAutoRaise(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setToolTip(tr("Vymazať hľadanie"));
    m_clear->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    // The button starts hidden because the field starts empty. The textChanged handler shows it
    // from then on.
    m_clear->setVisible(false);
    row->addWidget(m_clear);

    connect(m_field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clear->setVisible(!text.isEmpty());
        emit textChanged(text);
    });
    // Clearing goes through the field, so the handler above hides the button and emits the empty
    // text.
    connect(m_clear, &QToolButton::clicked, this, [this] { m_field->clear(); });
}

QString ProjectSearchBar::text() const { return m_field->text(); }

// QLineEdit emits textChanged only when the new text differs, so setting the same text sends no
// signal.
void ProjectSearchBar::setText(const QString &text) { m_field->setText(text); }

} // namespace tolm
