/*
 * Provides the shared card: a frame with two pages in a stacked layout, a display page (ring,
 * caption, primary and secondary lines, edit link) and an editor page (caption, field with unit,
 * error line, OK and cancel). Subclasses supply editText, store and refresh. beginEdit fills the
 * field from editText and switches to the editor. commit passes the typed text to store; when
 * store refuses it, the editor stays open with the refusal text shown, and otherwise the card
 * returns to the display page and refreshes. cancel and reset both go back without storing.
 * showBudget and setLines are helpers a subclass uses in refresh to draw the display page.
 */
#include "sessions/EditableCard.h"

#include "model/Formatting.h"
#include "model/KeyText.h"
#include "ui/ProjectSymbolWidget.h"
#include "sessions/BudgetRingWidget.h"
#include "model/BudgetRules.h"
#include "ui/ShellStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tolm {

namespace {
// Plain text format keeps a caption from being read as rich text.
QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Caption));
    label->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::secondaryText())));
    return label;
}
} // namespace

// Over budget maps to red and warning to orange; a normal status keeps the project's own colour.
// The thresholds belong to budgetStatus.
QColor budgetStatusColor(double totalSeconds, double budgetSeconds, const QColor &projectColor)
{
    switch (budgetStatus(totalSeconds, budgetSeconds)) {
    case BudgetStatus::over:
        return style::red();
    case BudgetStatus::warning:
        return style::orange();
    case BudgetStatus::normal:
        break;
    }
    return projectColor;
}

// The colour is taken by value, so the caller's colour keeps its alpha.
QColor faded(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

// m_stack is created without a parent; adding it to the outer layout below gives it an owner.
EditableCard::EditableCard(const QString &caption, QWidget *parent)
    : QFrame(parent), m_stack(new QStackedLayout), m_display(new QWidget(this)), m_editor(new QWidget(this)),
      m_ring(new BudgetRingWidget(m_display)), m_primary(new QLabel(m_display)), m_secondary(new QLabel(m_display)),
      m_edit(new QPushButton(keyText(QT_TRANSLATE_NOOP("keys", "edit_button")), m_display)),
      m_field(new QLineEdit(m_editor)), m_unit(new QLabel(m_editor)), m_error(new QLabel(m_editor)),
      m_ok(new QPushButton(tr("OK"), m_editor))
{
    // In Qt stylesheets "--" stands for the "::" of a namespaced class name, so the border applies
    // to this frame and not to the child widgets.
    setStyleSheet(QStringLiteral("tolm--EditableCard { border: 1px solid %1; border-radius: 10px; }")
                      .arg(style::css(style::separator())));
    setMinimumHeight(86);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(m_stack);
    // The display page is added first, so it is the current page at the start and isEditing starts
    // out false.
    m_stack->addWidget(m_display);
    m_stack->addWidget(m_editor);

    auto *row = new QHBoxLayout(m_display);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(m_ring, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(captionLabel(caption, m_display));
    // Unit, refusal and line texts are shown as plain text.
    for (QLabel *label : {m_primary, m_secondary, m_unit, m_error})
        label->setTextFormat(Qt::PlainText);
    m_primary->setFont(style::font(style::Text::Title3, QFont::Bold));
    m_secondary->setFont(style::font(style::Text::Caption2));
    m_secondary->setWordWrap(true);
    column->addWidget(m_primary);
    column->addWidget(m_secondary);
    m_edit->setObjectName(QStringLiteral("editLink"));
    m_edit->setFlat(true);
    m_edit->setCursor(Qt::PointingHandCursor);
    m_edit->setStyleSheet(style::plainButtonCss(style::blue()));
    column->addWidget(m_edit, 0, Qt::AlignLeft);
    row->addLayout(column, 1);

    auto *edit = new QVBoxLayout(m_editor);
    edit->setContentsMargins(12, 12, 12, 12);
    edit->setSpacing(8);
    edit->addWidget(captionLabel(caption, m_editor));
    auto *fieldRow = new QHBoxLayout;
    fieldRow->setSpacing(6);
    m_field->setFixedWidth(72);
    m_field->setAlignment(Qt::AlignRight);
    fieldRow->addWidget(m_field);
    m_unit->setFont(style::font(style::Text::Subheadline));
    m_unit->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::secondaryText())));
    fieldRow->addWidget(m_unit);
    fieldRow->addStretch();
    edit->addLayout(fieldRow);
    m_error->setObjectName(QStringLiteral("inputError"));
    m_error->setFont(style::font(style::Text::Caption2));
    m_error->setStyleSheet(QStringLiteral("color: %1").arg(style::css(style::red())));
    m_error->setWordWrap(true);
    m_error->hide();
    edit->addWidget(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_ok->setStyleSheet(style::prominentButtonCss());
    buttons->addWidget(m_ok);
    auto *cancelButton = new QPushButton(keyText(QT_TRANSLATE_NOOP("keys", "cancel")), m_editor);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setFlat(true);
    cancelButton->setStyleSheet(style::plainButtonCss(style::secondaryText()));
    buttons->addWidget(cancelButton);
    buttons->addStretch();
    edit->addLayout(buttons);

    connect(m_edit, &QPushButton::clicked, this, &EditableCard::beginEdit);
    connect(m_ok, &QPushButton::clicked, this, &EditableCard::commit);
    connect(m_field, &QLineEdit::returnPressed, this, &EditableCard::commit);
    connect(cancelButton, &QPushButton::clicked, this, &EditableCard::cancel);
    // textEdited fires only for user typing and not for setText, so a stale error disappears as
    // soon as the user changes the field. beginEdit hides the error itself.
    connect(m_field, &QLineEdit::textEdited, m_error, &QWidget::hide);
}

bool EditableCard::isEditing() const
{
    return m_stack->currentWidget() == m_editor;
}

void EditableCard::beginEdit()
{
    // The field is refilled from the stored value each time, so text typed before a cancel is
    // discarded. selectAll makes the next keystroke replace it.
    m_field->setText(editText());
    m_error->hide();
    m_stack->setCurrentWidget(m_editor);
    m_field->setFocus();
    m_field->selectAll();
}

void EditableCard::commit()
{
    // On refusal, the editor page and the typed text stay as they are; only the error line
    // changes.
    if (!store(m_field->text())) {
        m_error->setText(m_refusal);
        m_error->show();
        return;
    }
    // Switching pages before refresh means the display page is redrawn from the value just stored.
    m_stack->setCurrentWidget(m_display);
    refresh();
}

void EditableCard::cancel()
{
    // Unlike reset, cancel leaves the error label's visibility alone; beginEdit hides it the next
    // time.
    m_stack->setCurrentWidget(m_display);
}

void EditableCard::reset()
{
    m_error->hide();
    m_stack->setCurrentWidget(m_display);
}

void EditableCard::setUnit(const QString &unit)
{
    m_unit->setText(unit);
}

void EditableCard::setPlaceholder(const QString &text)
{
    m_field->setPlaceholderText(text);
}

void EditableCard::setRefusal(const QString &text)
{
    m_refusal = text;
}

void EditableCard::showBudget(double hours, double totalSeconds, const QColor &projectColor)
{
    // Hours become seconds, e.g. 2.5 h gives 9000 s, to match totalSeconds.
    const double budgetSeconds = hours * 3600;
    const BudgetStatus status = budgetStatus(totalSeconds, budgetSeconds);
    const QColor statusColour = budgetStatusColor(totalSeconds, budgetSeconds, projectColor);
    BudgetRingWidget::Look look;
    look.base = faded(style::gray(), 0.13);
    // A budget of zero or less gets the dashed ring with a faded clock icon, and no progress,
    // percentage or subtitle.
    if (budgetSeconds > 0) {
        look.progress = budgetProgress(totalSeconds, budgetSeconds);
        look.arc = statusColour;
        look.title = QStringLiteral("%1%").arg(budgetPercent(totalSeconds, budgetSeconds));
        look.titleColor = statusColour;
        look.subtitle = durationShortText(totalSeconds);
    } else {
        look.dashed = true;
        look.icon = projectSymbolIcon(QStringLiteral("clock.arrow.circlepath"), faded(style::gray(), 0.5));
        look.iconSize = 16;
    }
    m_ring->setLook(look);
    // The secondary line follows the status like the arc does, except that a normal status uses
    // the secondary text colour rather than the project colour.
    const QColor line = status == BudgetStatus::over      ? style::red()
                        : status == BudgetStatus::warning ? style::orange()
                                                          : style::secondaryText();
    m_primary->setFont(style::font(style::Text::Title3, QFont::Bold));
    // An invalid primary colour leaves the primary line's default colour. The secondary line is
    // bold only while over budget.
    setLines(budgetHoursText(hours), QColor(), budgetLineText(totalSeconds, budgetSeconds), line,
             status == BudgetStatus::over);
}

void EditableCard::setLines(const QString &primary, const QColor &primaryColor, const QString &secondary,
                            const QColor &secondaryColor, bool secondaryBold)
{
    m_primary->setText(primary);
    // An empty stylesheet drops any colour set earlier, so the label falls back to its inherited
    // colour.
    m_primary->setStyleSheet(primaryColor.isValid() ? QStringLiteral("color: %1").arg(style::css(primaryColor))
                                                    : QString());
    m_secondary->setText(secondary);
    // An empty secondary text hides the label, so no blank line takes up space.
    m_secondary->setVisible(!secondary.isEmpty());
    m_secondary->setFont(style::font(style::Text::Caption2, secondaryBold ? QFont::Bold : QFont::Normal));
    m_secondary->setStyleSheet(QStringLiteral("color: %1").arg(style::css(secondaryColor)));
}

} // namespace tolm
