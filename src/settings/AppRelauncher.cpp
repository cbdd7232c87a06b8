/*
 * Runs the relaunch steps in a fixed order: prepare, start the new process, then either quit or
 * undo the preparation and report why. The constructor fills in startDetached as the launcher when
 * Setup gives none.
 */
#include "settings/AppRelauncher.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QProcess>

Q_LOGGING_CATEGORY(lcRelaunch, "tolm.settings.relaunch")

namespace tolm {

AppRelauncher::AppRelauncher(Setup setup) : m_setup(std::move(setup))
{
    if (!m_setup.launch)
        m_setup.launch = &AppRelauncher::startDetached;
}

QString AppRelauncher::relaunch()
{
    const QString program = m_setup.program.isEmpty() ? QCoreApplication::applicationFilePath() : m_setup.program;
    if (m_setup.beforeLaunch)
        m_setup.beforeLaunch();
    QString error;
    // On failure quit is never called, so the running copy stays, and launchFailed can reverse
    // what beforeLaunch did.
    if (!m_setup.launch(program, m_setup.arguments, &error)) {
        if (error.isEmpty())
            error = QStringLiteral("%1 could not be started").arg(program);
        qCWarning(lcRelaunch) << "cannot start a new copy:" << error;
        if (m_setup.launchFailed)
            m_setup.launchFailed();
        return error;
    }
    qCInfo(lcRelaunch) << "started a new copy of" << program << "; quitting";
    if (m_setup.quit)
        m_setup.quit();
    return QString();
}

bool AppRelauncher::startDetached(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The detached copy reads no input from this process.
    process.setStandardInputFile(QProcess::nullDevice());
    if (process.startDetached())
        return true;
    if (error)
        *error = process.errorString();
    return false;
}

} // namespace tolm
