/*
 * Writes, checks and removes a per-user XDG autostart desktop entry that starts the given command
 * at login. The entry's path comes from the injected environment, so a caller can point it at
 * another configuration folder. registerItem() builds the text with entryText(), which quotes each
 * argument with quotedArgument() and escapes the values with escapedValue(). isRegistered() reads
 * the file back and treats a desktop's switch-off keys as not registered. unregisterItem() deletes
 * the file.
 */
#include "platform/linux/XdgAutostartLoginItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tolm::linux_platform {

namespace {

// Quotes only when needed: "a b" becomes "\"a b\"", "x" stays x, and an empty argument becomes
// "\"\"" so it still counts as an argument.
QString quotedArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString text = argument;
    // '%' is doubled whether or not the argument gets quoted, so "50%" is written unquoted as
    // "50%%".
    text.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (!needsQuotes)
        return text;
    QString quoted = QStringLiteral("\"");
    // Inside double quotes, the four characes '"', '`', '$' and '\\' still need a backslash: say
    // "hi" becomes "\"say \\\"hi\\\"\"".
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

// Escapes of a desktop entry's string values.
QString escapedValue(const QString &value)
{
    QString escaped;
    // One pass over the input means a backslash added here is never escaped a second time.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString desktopExecValue(const QStringList &command)
{
    QStringList arguments;
    for (const QString &argument : command)
        arguments << quotedArgument(argument);
    // The quoting backslashes are escaped once more here, because the whole Exec value is also a
    // string value. For {"prog", "a b"} the result is prog "a b".
    return escapedValue(arguments.join(QLatin1Char(' ')));
}

XdgAutostartLoginItem::XdgAutostartLoginItem(QString entryName, QString displayName, QStringList command,
                                             QProcessEnvironment environment)
    : m_entryName(std::move(entryName)), m_displayName(std::move(displayName)), m_command(std::move(command)),
      m_environment(std::move(environment))
{
}

QString XdgAutostartLoginItem::entryPath() const
{
    // A relative XDG_CONFIG_HOME counts as unset. With XDG_CONFIG_HOME=cfg and HOME=/home/u, the
    // path is /home/u/.config/autostart/<entry>.desktop. HOME itself falls back to
    // QDir::homePath() when it is absent from the environment.
    QString configHome = m_environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = m_environment.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.config");
    return configHome + QStringLiteral("/autostart/") + m_entryName + QStringLiteral(".desktop");
}

QByteArray XdgAutostartLoginItem::entryText() const
{
    // The display name and the command are escaped separately; the other keys are fixed.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(escapedValue(m_displayName), desktopExecValue(m_command));
    return text.toUtf8();
}

bool XdgAutostartLoginItem::isRegistered() const
{
    QFile file(entryPath());
    // A missing or unreadable file counts as not registered.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            // Only keys inside the [Desktop Entry] group count; keys in any other group are
            // skipped.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    // A file without either switch-off key counts as registered, even when its Exec differs from
    // m_command.
    return true;
}

bool XdgAutostartLoginItem::registerItem(QString *error)
{
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the entry only on commit(), so a failed
    // write leaves the old entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool XdgAutostartLoginItem::unregisterItem(QString *error)
{
    QFile file(entryPath());
    // An entry that is already absent counts as removed.
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = QStringLiteral("cannot remove %1: %2").arg(file.fileName(), file.errorString());
    return false;
}

} // namespace tolm::linux_platform
