#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

class QMessageBox;

namespace tolm {

// What a copy that cannot start says on screen before it ends, besides the line on standard error:
// started from a menu or at login, nobody would see that line and nothing would run.
class StartFailureDialog {
    Q_DECLARE_TR_FUNCTIONS(tolm::StartFailureDialog)
public:
    enum class Reason {
        StoreCannotOpen, // the store cannot be opened
        StoreHeld        // another copy holds the store and does not answer, or the lock cannot be made
    };

    // The message for the reason, in the interface language.
    static QString text(Reason reason);
    // The message box: the message, and below it `detail` (the technical reason) as plain text.
    static std::unique_ptr<QMessageBox> make(Reason reason, const QString &detail);
    // Shows the message box and runs the event loop until the user closes it or the application is
    // asked to quit. Nothing shows where no user can see a screen (the offscreen platform).
    static void show(Reason reason, const QString &detail);
};

} // namespace tolm
