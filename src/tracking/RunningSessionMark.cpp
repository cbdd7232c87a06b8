/*
 * Shares the running session between threads as a mutex-guarded copy, and ends that session
 * straight in the store when the main thread cannot. set and get copy the whole optional under the
 * lock, so a reader never sees half of an update. endSessionFromAnotherThread builds its SQL from
 * the WorkSession schema instead of going through the context's objects.
 */
#include "tracking/RunningSessionMark.h"

#include "model/ModelContext.h"
#include "model/SqliteDatabase.h"
#include "model/WorkSession.h"

namespace tolm {

void RunningSessionMark::set(const std::optional<Session> &session)
{
    const std::lock_guard lock(m_mutex);
    m_session = session;
}

std::optional<RunningSessionMark::Session> RunningSessionMark::get() const
{
    const std::lock_guard lock(m_mutex);
    return m_session;
}

bool endSessionFromAnotherThread(ModelContext &context, const RunningSessionMark::Session &session,
                                 const QDateTime &end, double minimumSeconds, int waitMs)
{
    using Column = WorkSession::Column;
    const auto &table = WorkSession::schema();
    const auto name = [&table](Column column) { return QString::fromLatin1(table.columns[int(column)].name); };

    WorkSession::Fields fields;
    fields.id = session.id;
    fields.endedAt = end;
    // Example: a span of 300 s with 40 s idle gives 260 s; idle larger than the span gives a
    // negative value, stored as 0.
    const double active = double(session.startedAt.msecsTo(end)) / 1000.0 - session.idleSeconds;
    fields.activeDuration = active > 0 ? active : 0.0;
    const bool tooShort = fields.activeDuration < minimumSeconds;

    // The IS NULL condition makes either statement change nothing when the end is already stored.
    const QString where = QStringLiteral(" WHERE \"%1\" = ? AND \"%2\" IS NULL").arg(name(Column::id), name(Column::endedAt));
    const QString sql = tooShort ? QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table.name)) + where
                                 : QStringLiteral("UPDATE \"%1\" SET \"%2\" = ?, \"%3\" = ?")
                                           .arg(QLatin1String(table.name), name(Column::endedAt),
                                                name(Column::activeDuration))
                                       + where;
    return context.writeFromAnotherThread(waitMs, [&](SqliteDatabase &db) {
        SqliteStatement statement = db.prepare(sql);
        // Binding follows the placeholders: the two SET values first, then the id; a DELETE has
        // only the id, at index 1.
        int index = 1;
        if (!tooShort) {
            table.columns[int(Column::endedAt)].bind(statement, index++, fields);
            table.columns[int(Column::activeDuration)].bind(statement, index++, fields);
        }
        table.columns[int(Column::id)].bind(statement, index, fields);
        return statement.exec();
    });
}

} // namespace tolm
