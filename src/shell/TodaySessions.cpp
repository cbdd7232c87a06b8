/*
 * Helpers for the popover's today list and quick-note sheet. They filter sessions to the current
 * day, turn a session into its row's texts, colour and badges, and decide which typed notes get
 * stored. TodaySessionsModel reads sessionRowText() for its display role.
 */
#include "shell/TodaySessions.h"

#include "model/BlankTrimming.h"
#include "model/Formatting.h"
#include "model/SourceBadgeRules.h"

#include <QCoreApplication>

namespace tolm {

QList<SessionPtr> todaySessions(const QList<SessionPtr> &sessions, const QDateTime &now)
{
    // The start of now's date in now's time spec; sessions begun before it are left out even if
    // still running, and null entries are dropped.
    const QDateTime startOfDay = now.date().startOfDay();
    QList<SessionPtr> today;
    for (const SessionPtr &session : sessions) {
        if (session && session->startedAt() >= startOfDay)
            today << session;
    }
    return today;
}

QString sessionTimeText(const WorkSession &session, const QLocale &locale)
{
    const auto shortTime = [&locale](const QDateTime &at) {
        // Times are shown in local time, whatever zone they were stored in.
        return locale.toString(at.toLocalTime().time(), QLocale::ShortFormat);
    };
    return shortTime(session.startedAt()) + QStringLiteral(" – ") +
           (session.endedAt() ? shortTime(*session.endedAt()) : QStringLiteral("now"));
}

SessionRowText sessionRowText(const WorkSession &session, const QLocale &locale)
{
    SessionRowText row;
    const ProjectPtr &project = session.project();
    row.projectName = project ? project->name() : QStringLiteral("Unknown");
    // The fallback grey goes through the same hex parser as the project colours.
    row.dot = colorFromHex(project ? project->color() : QStringLiteral("#888888"));
    if (project) {
        if (!project->appSource().isEmpty())
            row.badges << project->appSource();
        // webBadgeCode() gives an empty string when the project has no web badge, and then nothing
        // is appended after the app code.
        if (const QString web = webBadgeCode(*project); !web.isEmpty())
            row.badges << web;
    }
    row.timeText = sessionTimeText(session, locale);
    row.duration = durationShortText(session.activeDuration());
    return row;
}

std::optional<QString> editedSessionNote(const QString &text)
{
    // Unlike a quick note, the text is not trimmed: whitespace-only text is stored as typed, and
    // only an empty field clears the note.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> quickNoteToStore(const QString &text)
{
    // Trimmed first, so text made only of blanks stores nothing.
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString quickNoteProjectName(const WorkSession &session)
{
    return session.project() ? session.project()->name() : QStringLiteral("session");
}

QString quickNotePrompt(const WorkSession &session)
{
    return QCoreApplication::translate("QuickNote", "Čo si robil v %1?").arg(quickNoteProjectName(session));
}

QString quickNoteTrackedText(const WorkSession &session)
{
    return QCoreApplication::translate("QuickNote", "%1 odsledovaného času")
        .arg(durationShortText(session.activeDuration()));
}

} // namespace tolm
