#pragma once

#include <QFileDialog>

namespace tolm {

// The save dialog of exports: the file name always ends in `suffix` ("csv", "pdf"; compared without
// case), added to whatever the user typed, and the dialog asks before it replaces an existing file of
// that final name.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter,
                   const QString &suffix);

    // Shows the dialog and returns the chosen path, or an empty text when the user cancelled.
    static QString choose(QWidget *parent, const QString &title, const QString &proposedPath, const QString &filter,
                          const QString &suffix);

    void accept() override;

private:
    QString m_suffix;
};

} // namespace tolm
