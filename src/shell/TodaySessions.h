#pragma once

#include "model/WorkSession.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

// The sessions begun today (at or after the start of the current day), in the given order.
QList<SessionPtr> todaySessions(const QList<SessionPtr> &sessions, const QDateTime &now);

// What one row of today's list shows.
struct SessionRowText {
    QString projectName; // "Unknown" without a project
    QColor dot;          // the project's colour, grey without a project
    QStringList badges;  // the project's application code, then "Web" for a project with a URL pattern
    QString timeText;    // "09:15 – 10:40", "09:15 – now" while it runs
    QString duration;    // "1h 25m"
};
SessionRowText sessionRowText(const WorkSession &session, const QLocale &locale = QLocale());

// The time span of a session in the short time format of the locale.
QString sessionTimeText(const WorkSession &session, const QLocale &locale = QLocale());

// The note the row's editor stores: the text as typed, or none for an empty field.
std::optional<QString> editedSessionNote(const QString &text);

// The quick note to store: the text without blanks and tabs at both ends (line breaks stay), or none
// when nothing is left — then nothing is written.
std::optional<QString> quickNoteToStore(const QString &text);

// The quick-note sheet's texts.
QString quickNoteProjectName(const WorkSession &session); // the project's name, or "session"
QString quickNotePrompt(const WorkSession &session);      // "Čo si robil v <name>?"
QString quickNoteTrackedText(const WorkSession &session); // "<duration> odsledovaného času"

} // namespace tolm
