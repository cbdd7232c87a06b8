/*
 * Builds a fixed-width colour dialog: a heading, a swatch row seeded with the current colour, and
 * cancel and confirm buttons. The swatch row's picked signal keeps m_selected up to date. Confirm
 * passes m_selected to the stored callback before accepting, so the callback runs while the dialog
 * is still open; cancel only rejects.
 */
#include "projects/ColorPickerSheet.h"

#include "projects/ColorSwatchRowWidget.h"
#include "projects/ProjectListSettings.h"
#include "ui/SheetButtonBar.h"
#include "ui/LabelWidget.h"
#include "ui/ShellStyle.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace tolm {

ColorPickerSheet::ColorPickerSheet(const QString &title, const QString &currentHex,
                                   std::function<void(const QString &)> onConfirm, QWidget *parent)
    : QDialog(parent), m_onConfirm(std::move(onConfirm)), m_selected(currentHex)
{
    setObjectName(QStringLiteral("colorPickerSheet"));
    setWindowTitle(title);
    setFixedWidth(360);
    setMinimumHeight(160);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(20);

    QLabel *heading = makeLabel(title, style::font(style::Text::Headline, QFont::DemiBold),
                                palette().color(QPalette::WindowText), this);
    heading->setObjectName(QStringLiteral("colorPickerTitle"));
    heading->setWordWrap(true);
    // At most two lines.
    heading->setMaximumHeight(heading->fontMetrics().lineSpacing() * 2 + 2);
    column->addWidget(heading);

    m_swatches = new ColorSwatchRowWidget(ProjectListSettings::colorPalette(), 28, 10, this);
    m_swatches->setSelected(currentHex);
    column->addWidget(m_swatches);
    column->addStretch(1);

    m_buttons = new SheetButtonBar(tr("Zrušiť"), tr("Uložiť"), this);
    // As the dialog's default button, confirm also fires on Return.
    m_buttons->confirmButton()->setDefault(true);
    column->addWidget(m_buttons);

    connect(m_swatches, &ColorSwatchRowWidget::picked, this, [this](const QString &hex) { m_selected = hex; });
    connect(m_buttons->confirmButton(), &QPushButton::clicked, this, [this] {
        // An empty callback is skipped, but the dialog still accepts.
        if (m_onConfirm)
            m_onConfirm(m_selected);
        accept();
    });
    connect(m_buttons->cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace tolm
