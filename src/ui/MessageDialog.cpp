#include "ui/MessageDialog.h"

#include "ui/ShellStyle.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace tolm {

QPushButton *MessageDialog::addDestructiveButton(const QString &text)
{
    QPushButton *button = addButton(text, QMessageBox::DestructiveRole);
    button->setObjectName(QStringLiteral("destructive"));
    button->setStyleSheet(QStringLiteral("QPushButton { color: %1; font-weight: 600; }").arg(style::css(style::red())));
    return button;
}

QPushButton *MessageDialog::addCancelButton(const QString &text)
{
    QPushButton *button = addButton(text, QMessageBox::RejectRole);
    setDefaultButton(button);
    setEscapeButton(button);
    return button;
}

void MessageDialog::showEvent(QShowEvent *event)
{
    // The informative label is made when its text is first set, so the format is settled here, as
    // the box comes up, whatever order its texts were given in.
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto *label = findChild<QLabel *>(QLatin1String(name))) {
            label->setTextFormat(Qt::PlainText);
            label->setOpenExternalLinks(false);
            label->setWordWrap(true);
        }
    }
    // With an explanation below it, the message reads as the box's heading.
    if (auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont font = label->font();
        font.setBold(!informativeText().isEmpty());
        label->setFont(font);
    }
    QMessageBox::showEvent(event);
}

} // namespace tolm
