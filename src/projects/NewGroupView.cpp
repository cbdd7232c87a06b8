/*
 * Shows a fixed-width sheet with a name field, a colour swatch row preset to the default group
 * colour, and cancel and create buttons. Create is enabled only while the trimmed name is
 * non-empty. Confirm passes the name and colour to the callback before accepting.
 */
#include "projects/NewGroupView.h"

#include "model/BlankTrimming.h"
#include "projects/ColorSwatchRowWidget.h"
#include "projects/ProjectListSettings.h"
#include "ui/SheetButtonBar.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

NewGroupView::NewGroupView(Confirm onConfirm, QWidget *parent) : QDialog(parent), m_onConfirm(std::move(onConfirm))
{
    setObjectName(QStringLiteral("newGroupSheet"));
    setWindowTitle(tr("Nová zákazka"));
    setFixedWidth(360);
    setMinimumHeight(220);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(4);
    heading->addWidget(makeLabel(tr("Nová zákazka"), style::font(style::Text::Title2, QFont::Bold),
                                 palette().color(QPalette::WindowText), this));
    QLabel *line = makeLabel(tr("Zákazka zoskupuje viacero projektov pod jedného zákazníka."),
                             style::font(style::Text::Caption), style::secondaryText(), this);
    line->setWordWrap(true);
    heading->addWidget(line);
    column->addLayout(heading);

    m_name = SheetButtonBar::textField(tr("Názov"), this);
    column->addWidget(m_name);

    auto *colors = new QVBoxLayout;
    colors->setSpacing(8);
    colors->addWidget(SheetButtonBar::caption(tr("Farba zákazky"), this));
    m_swatches = new ColorSwatchRowWidget(ProjectListSettings::colorPalette(), 28, 10, this);
    m_swatches->setSelected(QString::fromLatin1(ProjectListSettings::kDefaultGroupColor));
    colors->addWidget(m_swatches);
    column->addLayout(colors);
    column->addStretch(1);

    m_buttons = new SheetButtonBar(tr("Zrušiť"), tr("Vytvoriť"), this);
    column->addWidget(m_buttons);

    // Recomputes the create button's state from the trimmed text on each edit, so a name of only
    // spaces keeps it disabled.
    const auto enable = [this] { m_buttons->confirmButton()->setEnabled(!trimBlanks(m_name->text()).isEmpty()); };
    connect(m_name, &QLineEdit::textChanged, this, enable);
    connect(m_name, &QLineEdit::returnPressed, this, &NewGroupView::confirm);
    connect(m_buttons->confirmButton(), &QPushButton::clicked, this, &NewGroupView::confirm);
    connect(m_buttons->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
    // textChanged does not fire for the initial empty field, so this call is what starts the
    // button disabled.
    enable();
    m_name->setFocus();
}

void NewGroupView::confirm()
{
    // Return in the field reaches here even while the button is disabled, so the blank check is
    // repeated rather than left to the button state.
    const QString name = trimBlanks(m_name->text());
    if (name.isEmpty())
        return;
    // An empty callback is allowed; the sheet still closes with accept.
    if (m_onConfirm)
        m_onConfirm(name, m_swatches->selected());
    accept();
}

} // namespace tolm
