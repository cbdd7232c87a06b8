#pragma once

#include <QMessageBox>

class QPushButton;

namespace tolm {

// The application's message box. Its texts often carry names, notes, file paths or a server's answer,
// so the text and the informative text are always shown as plain text, never as markup or links.
// A question that destroys something makes its safe answer the default: Enter and Escape both cancel.
class MessageDialog : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

    // A button of the destructive role, in red.
    QPushButton *addDestructiveButton(const QString &text);
    // A button of the reject role that Enter and Escape press.
    QPushButton *addCancelButton(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace tolm
