#pragma once

#include <QPlainTextEdit>

namespace tolm {

// A multi-line note field with a placeholder that grows from three to five lines. With submit on
// Return, Return sends `submitted` and Shift+Return starts a new line.
class NoteFieldWidget : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NoteFieldWidget(const QString &placeholder, QWidget *parent = nullptr);
    void setSubmitOnReturn(bool submit) { m_submitOnReturn = submit; }

signals:
    void submitted();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitHeight();
    bool m_submitOnReturn = false;
};

} // namespace tolm
