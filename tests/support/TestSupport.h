#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tolm::test {

// The project's source folder.
QString sourceDir();
// The folder of the official e-invoice schemas and rule sets: TOLM_VALIDATORS (a relative path is taken
// from the source folder), by default ../shared/validators beside the project.
QString validatorsDir();
// A folder under <build>/test-artifacts/ where tests leave the documents they produce, made on demand.
QString artifactsDir(const QString &subfolder);
// Runs a program with an argument list; returns its exit code (-1 when it could not start or timed out).
int runProgram(const QString &program, const QStringList &arguments, QByteArray *output = nullptr,
               int timeoutMs = 120000, const QByteArray &input = {});
// True when the program can be found on the PATH.
bool haveProgram(const QString &program);
// Runs `f` and returns the warnings (and worse) logged meanwhile; they are not printed.
QStringList capturedWarnings(const std::function<void()> &f);
// A picture as the bytes of a PNG file (a logo or stamp as the user's file would hold it).
QByteArray pngBytes(const QImage &image);
// Types `text` into the widget key by key as a user does, letters with accents too (QTest's key
// clicks take only what a US keyboard has).
void typeText(QWidget *widget, const QString &text);
// Runs the event loop until `condition` holds or `timeoutMs` has passed; returns the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

// Sets the process's time zone (the TZ variable, "Europe/Bratislava", "UTC") for the life of the
// object and puts the previous one back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    QByteArray m_previous;
};

} // namespace tolm::test
