/*
 * Keeps the rows of a SQLite store as shared records in memory and writes their changes back. Each
 * record type has one repository. It holds an identity map of loaded rows by key, queues of new,
 * changed and deleted records, and SQL built once from the type's schema. ModelContext routes
 * inserts, removals and change notices to the right repository. Unless writes are already failing,
 * its reads first flush pending changes into an open transaction; when they cannot be written, the
 * read runs over the stored rows with the pending changes laid over them. save() flushes and
 * commits; on failure the transaction is rolled back, each journaled record is queued again, and a
 * timer with a doubling delay retries. The main thread's store operations and
 * writeFromAnotherThread() take one recursive timed mutex.
 */
#include "model/ModelContext.h"

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/Invoice.h"
#include "model/StoreRepository.h"
#include "model/StoreSchema.h"
#include "model/WorkSession.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace tolm {

namespace store {

// Declared ahead because each repository reaches the connection, the journal and the other
// repositories through it.
struct ContextData;

// One per record type: it owns the in-memory identity of that type's rows and its pending inserts,
// updates and deletions, and writes them through the shared connection.
template <class R> class Repository final : public RepositoryBase {
public:
    using Ptr = std::shared_ptr<R>;
    using Fields = typename R::Fields;
    // True for types whose rows carry an owner column; that column then sits right after pk in
    // every read and first among the written columns.
    static constexpr bool kHasParent = HasParent<R>::value;

    // Builds the SQL once from the schema. With owner column p and fields a and b, the select list
    // is pk, "p", "a", "b", the insert binds three ?, and the update sets all three before its
    // final WHERE pk = ?.
    Repository(ModelContext &context, ContextData &data) : m_context(context), m_data(data)
    {
        const auto &table = R::schema();
        QStringList names;
        for (int i = 0; i < table.columnCount; ++i)
            names << quoted(table.columns[i].name);
        QStringList writeNames = names;
        if constexpr (kHasParent)
            writeNames.prepend(quoted(table.parentColumn));
        m_selectList = QStringLiteral("pk, ") + writeNames.join(QStringLiteral(", "));
        m_insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted(table.name), writeNames.join(QStringLiteral(", ")),
                               QStringList(writeNames.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        QStringList assignments;
        for (const QString &name : writeNames)
            assignments << name + QStringLiteral(" = ?");
        m_updateSql = QStringLiteral("UPDATE %1 SET %2 WHERE pk = ?")
                          .arg(quoted(table.name), assignments.join(QStringLiteral(", ")));
        m_deleteSql = QStringLiteral("DELETE FROM %1 WHERE pk = ?").arg(quoted(table.name));
        m_selectByKeySql = QStringLiteral("SELECT %1 FROM %2 WHERE pk = ?").arg(m_selectList, quoted(table.name));
    }

    // Wraps a schema name in double quotes, SQL's identifier quoting.
    static QString quoted(const char *name) { return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"'); }

    SqliteDatabase &db();

    // Prepares every statement once, which also checks that the table has the columns this program needs.
    bool check(QString *error)
    {
        // Stops at the first statement that does not prepare and leaves the connection's last
        // error in error.
        for (const QString &sql : {m_insertSql, m_updateSql, m_deleteSql, m_selectByKeySql}) {
            if (!db().cached(sql).isValid()) {
                if (error)
                    *error = db().lastError();
                return false;
            }
        }
        return true;
    }

    // ---- identity map and loading

    Ptr materialize(SqliteStatement &row)
    {
        // Column 0 is pk, since every select list built here starts with it.
        const qint64 key = row.columnInt(0);
        if (key >= kNewRecordKeys) // a new record in a read over pending changes (see overlayTable())
            return std::size_t(key - kNewRecordKeys) < m_fresh.size() ? m_fresh[std::size_t(key - kNewRecordKeys)]
                                                                      : nullptr;
        // A row already loaded gives back the same object with its in-memory values; the stored
        // values read here do not overwrite unsaved edits.
        if (auto it = m_byKey.find(key); it != m_byKey.end())
            return it->second;
        // A fresh record is filled by the schema's column readers, starting after pk and, when
        // there is one, the owner column.
        auto record = std::make_shared<R>(typename R::Key());
        int column = 1;
        qint64 parentKey = 0;
        if constexpr (kHasParent) {
            // A NULL owner reads as 0, meaning no owner, and such a record is never queued for
            // linking.
            parentKey = row.isNull(1) ? 0 : row.columnInt(1);
            column = 2;
        }
        const auto &table = R::schema();
        for (int i = 0; i < table.columnCount; ++i)
            table.columns[i].read(row, column + i, record->m);
        record->m_context = &m_context;
        record->m_key = key;
        record->m_state = Record::State::Stored;
        // Child lists start unloaded; loadSessions() and loadIdlePeriods() fill them.
        if constexpr (std::is_same_v<R, FCPProject>)
            record->m_sessions.unload();
        if constexpr (std::is_same_v<R, WorkSession>)
            record->m_idlePeriods.unload();
        // Registered before any owner is linked, so a later read of the same key finds this
        // object.
        m_byKey.emplace(key, record);
        if constexpr (kHasParent) {
            if (parentKey)
                m_unlinked.emplace_back(record, parentKey);
        }
        return record;
    }

    // Links the records read since the last call to their owners, reading the owners not loaded yet
    // together.
    void linkOwners()
    {
        if constexpr (kHasParent) {
            if (m_unlinked.empty())
                return;
            // The queue is emptied before the owners are read, so each record is linked once.
            auto unlinked = std::exchange(m_unlinked, {});
            auto &owners = parentRepository();
            std::vector<qint64> missing;
            for (const auto &[record, key] : unlinked) {
                if (!owners.isLoaded(key))
                    missing.push_back(key);
            }
            // One batched read for all owners not yet in memory instead of one query per record.
            owners.load(missing);
            for (const auto &[record, key] : unlinked)
                parentLink(*record) = owners.loaded(key);
        }
    }

    bool isLoaded(qint64 key) const { return m_byKey.count(key) != 0; }
    Ptr loaded(qint64 key) const
    {
        const auto it = m_byKey.find(key);
        return it == m_byKey.end() ? nullptr : it->second;
    }

    // Reads the rows with these keys (those not loaded yet), a batch at a time.
    void load(std::vector<qint64> keys)
    {
        // Sorted and deduplicated so each key is bound once; an empty list runs no query but still
        // links owners.
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        constexpr int kBatch = 64;
        // One statement with exactly 64 placeholders is cached and reused for every batch. For 70
        // keys it runs twice: 64 keys, then 6 keys with 58 slots padded.
        const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE pk IN (%3)")
                                .arg(m_selectList, quoted(R::schema().name),
                                     QStringList(kBatch, QStringLiteral("?")).join(QLatin1Char(',')));
        for (std::size_t first = 0; first < keys.size(); first += kBatch) {
            SqliteStatement &select = db().cached(sql);
            for (int i = 0; i < kBatch; ++i) {
                const std::size_t at = first + std::size_t(i);
                // Unused slots get 0 so the fixed statement shape still works; no row is looked up
                // with pk 0.
                select.bindInt(i + 1, at < keys.size() ? keys[at] : 0);
            }
            while (select.next())
                materialize(select);
            // Reset so the cached statement can be bound again for the next batch or the next
            // call.
            select.reset();
        }
        linkOwners();
    }

    // The records of the rows that match. With `overlay`, the pending changes are not in the file (they
    // cannot be written) and the query runs over the stored rows with them laid over.
    QList<Ptr> fetch(const QueryTerms &terms, bool *ok = nullptr, bool overlay = false)
    {
        QList<Ptr> result;
        // clauses() adds the WHERE conditions, ORDER BY with pk last and, when asked, LIMIT.
        const QString query = QStringLiteral("SELECT ") + m_selectList + QStringLiteral(" FROM ") +
                              quoted(R::schema().name) + clauses(terms, true);
        SqliteStatement once;
        // An overlay query depends on the number of pending rows, so it is prepared just for this
        // call in the local statement; a plain query comes from the connection's statement cache.
        SqliteStatement &select = overlay ? (once = db().prepare(overlayTable() + query)) : db().cached(query);
        // Overlay parameters come first because the WITH clause stands before the query's own
        // placeholders.
        const int next = overlay ? bindOverlayTable(select) : 1;
        bindTerms(select, terms, next, overlay);
        while (select.next()) {
            // materialize() gives null for an overlay key past the new records, and that row is
            // skipped.
            if (Ptr record = materialize(select))
                result.append(std::move(record));
        }
        // A failed step empties the result so callers never get a partial list; ok tells a failure
        // apart from no matches.
        const bool failed = select.failed() || !select.isValid();
        if (failed)
            result.clear();
        if (ok)
            *ok = !failed;
        select.reset();
        // Owners are linked even after a failure, for the rows materialized before it.
        linkOwners();
        return result;
    }

    std::optional<qint64> count(const QueryTerms &terms, bool overlay = false)
    {
        const QString query =
            QStringLiteral("SELECT COUNT(*) FROM ") + quoted(R::schema().name) + clauses(terms, false);
        SqliteStatement once;
        SqliteStatement &select = overlay ? (once = db().prepare(overlayTable() + query)) : db().cached(query);
        const int next = overlay ? bindOverlayTable(select) : 1;
        bindTerms(select, terms, next, overlay);
        // No row from the step, as when the query fails, gives no value; ModelContext::count()
        // turns that into 0.
        const std::optional<qint64> n = select.next() ? std::optional<qint64>(select.columnInt(0)) : std::nullopt;
        select.reset();
        return n;
    }

    // All children of one owner, in the order they were stored.
    template <class Owner> QList<Ptr> childrenOf(const Owner &owner, bool overlay)
    {
        QueryTerms terms;
        // Column -1 makes clauses() use the owner column, and the last field sets parentGiven so
        // the test is = ? rather than IS NULL.
        QueryTerms::Condition condition{-1, QueryTerms::Test::Parent, Compare::Equal, {}, {}, true};
        // shared_from_this() recovers the owning pointer the condition keeps, and the casts
        // restore the concrete, non-const owner type.
        condition.parent =
            std::const_pointer_cast<Owner>(std::static_pointer_cast<const Owner>(owner.shared_from_this()));
        terms.conditions.push_back(std::move(condition));
        return fetch(terms, nullptr, overlay);
    }

    // Every record of the type, stored ones in store order followed by new ones.
    QList<Ptr> all(bool overlay)
    {
        QList<Ptr> result = fetch(QueryTerms(), nullptr, overlay);
        // In an overlay read the new records are already rows of the overlay table, so appending
        // m_fresh again would list them twice.
        if (!overlay) {
            for (const Ptr &record : m_fresh)
                result.append(record);
        }
        return result;
    }

    // ---- reading while pending changes cannot be written

    // New records take keys from here on in such a read, after every stored row (as they will once
    // written); the number is beyond any row a store will ever have.
    static constexpr qint64 kNewRecordKeys = qint64(1) << 62;

    // The key a record has in a read over pending changes: its row, or its place among the new records.
    qint64 overlayKey(const R &record) const
    {
        if (record.m_state == Record::State::Stored)
            return record.m_key;
        for (std::size_t i = 0; i < m_fresh.size(); ++i) {
            if (m_fresh[i].get() == &record)
                return kNewRecordKeys + qint64(i);
        }
        // 0 when the record is neither stored nor queued as new in this repository.
        return 0;
    }

    // The rows deleted by pending changes, as a JSON array of keys (bound as one parameter).
    QString deletedKeys() const { return keysJson({m_deleted}); }
    // The rows changed or deleted by pending changes.
    QString replacedKeys() const { return keysJson({changedRows(), m_deleted}); }

    // Stored records with pending changes, then new records: the rows a read over pending changes adds.
    std::vector<Ptr> pendingRows() const
    {
        // Changed rows come first, then new ones; bindOverlayTable() binds in this order, so both
        // must keep it.
        std::vector<Ptr> rows = changedRows();
        rows.insert(rows.end(), m_fresh.begin(), m_fresh.end());
        return rows;
    }

    // Stands in for the table in a query: a common table expression of the table's name that holds the
    // stored rows the pending changes leave as they are, the rows they change (with their new values),
    // and the new records; rows deleted, also with their owner, are left out. Its parameters are bound
    // by bindOverlayTable().
    QString overlayTable() const
    {
        const auto &table = R::schema();
        const QString name = quoted(table.name);
        // The common table expression takes the table's own name, so the query after it reads it
        // in place of the table, which the expression itself reaches as main.name. Its first ?
        // holds the stored keys that pending changes replace or delete.
        QString sql = QStringLiteral("WITH %1(%2) AS (SELECT %2 FROM main.%1 WHERE pk NOT IN (SELECT value FROM "
                                     "json_each(?))")
                          .arg(name, m_selectList);
        if constexpr (kHasParent) {
            using Owner = typename R::Parent;
            const QString owner = quoted(table.parentColumn);
            // Rows whose owner is deleted are dropped too; a NULL owner keeps the row.
            sql += QStringLiteral(" AND (%1 IS NULL OR (%1 NOT IN (SELECT value FROM json_each(?))").arg(owner);
            if constexpr (HasParent<Owner>::value) {
                const auto &ownerTable = Owner::schema();
                // For a type whose owner has an owner too, such as idle periods under sessions,
                // rows whose owner belongs to a deleted grand-owner are dropped as well.
                sql += QStringLiteral(" AND %1 NOT IN (SELECT pk FROM main.%2 WHERE %3 IN (SELECT value FROM "
                                      "json_each(?)))")
                           .arg(owner, quoted(ownerTable.name), quoted(ownerTable.parentColumn));
            }
            sql += QStringLiteral("))");
        }
        // Each pending row adds one VALUES tuple.
        const qsizetype rows = pendingRows().size();
        if (rows > 0) {
            // The column count is the select list's commas plus one. pk, "p", "a", "b" has 3
            // commas and so gives 4 ? per tuple.
            const int columns = int(m_selectList.count(QLatin1Char(','))) + 1;
            const QString row = QLatin1Char('(') + QStringList(columns, QStringLiteral("?")).join(QLatin1Char(',')) +
                                QLatin1Char(')');
            // UNION ALL adds the changed rows back with their new values, after their stored
            // copies were left out above, and the new records under their overlay keys.
            sql += QStringLiteral(" UNION ALL VALUES ") + QStringList(rows, row).join(QLatin1Char(','));
        }
        return sql + QStringLiteral(") ");
    }

    // Binds the parameters of overlayTable(); returns the next parameter number.
    int bindOverlayTable(SqliteStatement &statement)
    {
        // Binds in the order overlayTable() writes its placeholders: replaced keys, deleted
        // owners, deleted grand-owners, then one tuple per row of pendingRows().
        int index = 1;
        statement.bindText(index++, replacedKeys());
        if constexpr (kHasParent) {
            using Owner = typename R::Parent;
            statement.bindText(index++, parentRepository().deletedKeys());
            if constexpr (HasParent<Owner>::value)
                statement.bindText(index++, repositoryOf<typename Owner::Parent>().deletedKeys());
        }
        for (const Ptr &record : pendingRows()) {
            // Each tuple's pk is the stored key of a changed row, or kNewRecordKeys plus the
            // record's place in m_fresh, which materialize() maps back to the record.
            statement.bindInt(index++, overlayKey(*record));
            // true, so a new owner in this context is named by its overlay key rather than NULL.
            index = bindRecord(statement, *record, index, true);
        }
        return index;
    }

    // Visits loaded stored records and new ones; removed records have left both containers and are
    // not visited.
    template <class F> void forEachAttached(F &&f)
    {
        for (const auto &[key, record] : m_byKey)
            f(record);
        for (const Ptr &record : m_fresh)
            f(record);
    }

    // ---- changes in memory

    void insert(const Ptr &record)
    {
        // A record already in this context is left as it is, so inserting it twice is harmless.
        if (record->m_context == &m_context)
            return;
        if (record->m_context || record->m_state == Record::State::Deleted) {
            qCWarning(lcStore) << "refusing to insert a record that belongs to another context or was deleted";
            return;
        }
        record->m_context = &m_context;
        record->m_state = Record::State::New;
        // Key 0 until the insert is written; flushInserts() then sets the row id.
        record->m_key = 0;
        record->m_dirty = false;
        m_fresh.push_back(record);
        if constexpr (kHasParent) {
            // A detached, undeleted owner is inserted along with the record, so it gets a row
            // before the record's owner column is written.
            const auto parent = parentLink(*record).lock();
            if (parent && !parent->context() && !parent->isDeleted())
                m_context.insert(parent);
        }
        // Insertion spreads to detached children that are not deleted, so a whole project with its
        // sessions and their idle periods can go in with one call.
        if constexpr (std::is_same_v<R, FCPProject>)
            insertDetachedChildren(record->m_sessions);
        if constexpr (std::is_same_v<R, WorkSession>)
            insertDetachedChildren(record->m_idlePeriods);
    }

    void markChanged(R &record)
    {
        // Only stored rows are queued: a new record is written whole by its insert. m_dirty keeps
        // a record from being queued twice.
        if (record.m_state != Record::State::Stored || record.m_dirty)
            return;
        record.m_dirty = true;
        m_dirty.push_back(std::static_pointer_cast<R>(record.shared_from_this()));
    }

    void remove(const Ptr &record)
    {
        // A record of another context, or a detached one, is ignored.
        if (record->m_context != &m_context)
            return;
        // What the record owns goes with it.
        if constexpr (std::is_same_v<R, FCPProject>)
            removeChildren<WorkSession>(record.get());
        if constexpr (std::is_same_v<R, WorkSession>)
            removeChildren<IdlePeriod>(record.get());
        if constexpr (kHasParent) {
            // The record also leaves its owner's child list: a session leaves its project's
            // sessions, and any other owned type leaves its session's idle periods.
            if (const auto parent = parentLink(*record).lock()) {
                if constexpr (std::is_same_v<R, WorkSession>)
                    parent->m_sessions.remove(record.get());
                else
                    parent->m_idlePeriods.remove(record.get());
            }
        }
        // A record that was never written just leaves the insert queue; a stored one is queued for
        // a DELETE. If it is still in m_dirty, flushUpdates() and changedRows() skip it because it
        // is no longer stored.
        if (record->m_state == Record::State::New) {
            if (const auto it = std::find(m_fresh.begin(), m_fresh.end(), record); it != m_fresh.end())
                m_fresh.erase(it);
        } else {
            m_byKey.erase(record->m_key);
            m_deleted.push_back(record);
        }
        record->m_state = Record::State::Deleted;
        record->m_dirty = false;
        record->m_context = nullptr;
    }

    // ---- writing

    bool hasPending() const override { return !m_fresh.empty() || !m_dirty.empty() || !m_deleted.empty(); }

    bool flushInserts() override
    {
        // Each row id is read right after its insert; the journal entry lets requeue() turn the
        // record back into a new one if the transaction is rolled back.
        return drain(m_fresh, [this](const Ptr &record) {
            SqliteStatement &insert = db().cached(m_insertSql);
            bindRecord(insert, *record);
            if (!insert.exec())
                return false;
            record->m_key = db().lastInsertRowId();
            record->m_state = Record::State::Stored;
            m_byKey.emplace(record->m_key, record);
            journal(record).inserted = true;
            return true;
        });
    }

    bool flushUpdates() override
    {
        return drain(m_dirty, [this](const Ptr &record) {
            // A record removed or already written after it was queued is simply taken off the
            // queue.
            if (record->m_state == Record::State::Stored && record->m_dirty) {
                SqliteStatement &update = db().cached(m_updateSql);
                // The key is bound after the fields, matching the WHERE pk = ? that ends the
                // update.
                update.bindInt(bindRecord(update, *record), record->m_key);
                if (!update.exec())
                    return false;
                journal(record).updated = true;
            }
            record->m_dirty = false;
            return true;
        });
    }

    bool flushDeletes() override
    {
        return drain(m_deleted, [this](const Ptr &record) {
            SqliteStatement &remove = db().cached(m_deleteSql);
            remove.bindInt(1, record->m_key);
            if (!remove.exec())
                return false;
            // A journal entry with neither flag set: after a rollback, requeue() queues the
            // deletion again unless the same transaction also inserted the row.
            journal(record);
            return true;
        });
    }

    void requeue(const JournalEntry &entry) override
    {
        const auto record = std::static_pointer_cast<R>(entry.record);
        if (record->m_state == Record::State::Deleted) {
            // A row that the rolled-back transaction had also created never existed; any other
            // deletion has to be written again.
            if (!entry.inserted)
                m_deleted.push_back(record);
        } else if (entry.inserted) {
            // Its row id came from the rolled-back insert and no longer exists, so the record
            // becomes new again and is inserted afresh on the next flush.
            m_byKey.erase(record->m_key);
            record->m_key = 0;
            record->m_state = Record::State::New;
            record->m_dirty = false;
            m_fresh.push_back(record);
        } else if (entry.updated && !record->m_dirty) {
            record->m_dirty = true;
            m_dirty.push_back(record);
        }
    }

    // saveBeforeClosing() logs these lines for the changes that are lost.
    QStringList describePending() const override
    {
        QStringList lines;
        for (const Ptr &record : m_fresh)
            lines << QStringLiteral("new ") + describe(*record);
        for (const Ptr &record : changedRows())
            lines << QStringLiteral("changed ") + describe(*record);
        for (const Ptr &record : m_deleted)
            lines << QStringLiteral("deleted ") + describe(*record);
        return lines;
    }

    static QString describe(const R &record)
    {
        // For example, a session line gives the table name, the id without braces, the project
        // name and the ISO start and end times, or (running) when it has no end.
        QString text = QLatin1String(R::schema().name) + QLatin1Char(' ') + record.id().toString(QUuid::WithoutBraces);
        if constexpr (std::is_same_v<R, WorkSession>) {
            const auto project = record.project();
            text += QStringLiteral(" of \"%1\" from %2 to %3")
                        .arg(project ? project->name() : QString(), record.startedAt().toString(Qt::ISODate),
                             record.endedAt() ? record.endedAt()->toString(Qt::ISODate) : QStringLiteral("(running)"));
        } else if constexpr (std::is_same_v<R, FCPProject> || std::is_same_v<R, Client>) {
            text += QStringLiteral(" \"%1\"").arg(record.name());
        } else if constexpr (std::is_same_v<R, Invoice>) {
            text += QStringLiteral(" number %1").arg(record.number());
        }
        return text;
    }

    void detachAll() override
    {
        // Only the records attached here lose their context; removed ones have none already.
        forEachAttached([](const Ptr &record) { record->m_context = nullptr; });
        m_byKey.clear();
        m_fresh.clear();
        m_dirty.clear();
        m_deleted.clear();
        m_unlinked.clear();
    }

    // Links the children read by a full load to their owners, replacing the lists loaded so far.
    template <class Child> void relinkChildren(const QList<std::shared_ptr<Child>> &children)
    {
        // Each loaded owner's list is emptied first, so children no longer among the rows read
        // drop out of it.
        forEachAttached([](const Ptr &record) { childList(*record).assign({}); });
        for (const auto &child : children) {
            if (const auto parent = Repository<Child>::parentLink(*child).lock())
                childList(*parent).add(child);
        }
    }

    // Used only with types that have an owner: a WorkSession links to its project, any other such
    // type to its session.
    static auto &parentLink(R &record)
    {
        if constexpr (std::is_same_v<R, WorkSession>)
            return record.m_project;
        else
            return record.m_session;
    }

    // Used only with owner types: projects list their sessions, sessions their idle periods.
    static auto &childList(R &record)
    {
        if constexpr (std::is_same_v<R, FCPProject>)
            return record.m_sessions;
        else
            return record.m_idlePeriods;
    }

private:
    auto &parentRepository();
    template <class T> Repository<T> &repositoryOf();

    // Leaves out entries removed or already written after they were queued.
    std::vector<Ptr> changedRows() const
    {
        std::vector<Ptr> rows;
        for (const Ptr &record : m_dirty) {
            if (record->m_state == Record::State::Stored && record->m_dirty)
                rows.push_back(record);
        }
        return rows;
    }

    // Joins the keys of all lists: keys 3 and 7 give "[3,7]", no records give "[]".
    static QString keysJson(std::initializer_list<std::vector<Ptr>> lists)
    {
        QStringList keys;
        for (const auto &list : lists) {
            for (const Ptr &record : list)
                keys << QString::number(record->m_key);
        }
        return QLatin1Char('[') + keys.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    JournalEntry &journal(const Ptr &record);

    // Writes the queued records in order, taking each off the queue once written; stops at the first
    // failure, which stays queued with the rest.
    template <class Write> static bool drain(std::vector<Ptr> &queue, Write &&write)
    {
        // With three records queued and the second failing, the first is erased and two stay
        // queued.
        std::size_t done = 0;
        while (done < queue.size() && write(queue[done]))
            ++done;
        const bool ok = done == queue.size();
        queue.erase(queue.begin(), queue.begin() + std::ptrdiff_t(done));
        return ok;
    }

    template <class List> void insertDetachedChildren(const List &children)
    {
        // Skips children already attached and deleted ones.
        for (const auto &child : children.items()) {
            if (!child->context() && !child->isDeleted())
                m_context.insert(child);
        }
    }

    template <class Child> void removeChildren(const R *owner);

    // Binds the parent column and the fields from parameter `index` on; returns the next parameter
    // number. In a read over pending changes (`overlay`), a new owner is named by its overlay key.
    int bindRecord(SqliteStatement &statement, const R &record, int index = 1, bool overlay = false)
    {
        // A stored owner binds its row key. A new owner of this context binds its overlay key, in
        // an overlay read only; anything else binds NULL. flush() inserts owners' types first, so
        // when rows are written an owner of this context has a key.
        if constexpr (kHasParent) {
            const auto parent = parentLink(const_cast<R &>(record)).lock();
            const qint64 key = !parent                                             ? 0
                               : parent->m_state == Record::State::Stored          ? parent->m_key
                               : overlay && parent->m_context == &m_context ? parentRepository().overlayKey(*parent)
                                                                                   : 0;
            if (key)
                statement.bindInt(index, key);
            else
                statement.bindNull(index);
            ++index;
        }
        const auto &table = R::schema();
        for (int i = 0; i < table.columnCount; ++i)
            table.columns[i].bind(statement, index++, record.m);
        return index;
    }

    QString clauses(const QueryTerms &terms, bool withOrder) const
    {
        const auto &table = R::schema();
        // The operator is picked by int(condition.compare).
        static const char *const operators[] = {" = ?", " <> ?", " < ?", " <= ?", " > ?", " >= ?"};
        QStringList conditions;
        for (const auto &condition : terms.conditions) {
            const QString column =
                condition.column < 0 ? quoted(table.parentColumn) : quoted(table.columns[condition.column].name);
            switch (condition.test) {
            case QueryTerms::Test::Compare:
                conditions << column + QLatin1String(operators[int(condition.compare)]);
                break;
            case QueryTerms::Test::IsNull:
                conditions << column + QStringLiteral(" IS NULL");
                break;
            case QueryTerms::Test::IsNotNull:
                conditions << column + QStringLiteral(" IS NOT NULL");
                break;
            case QueryTerms::Test::In:
                // An empty IN list becomes 0, a condition no row meets, because SQL has no empty
                // IN ().
                conditions << (condition.values.empty()
                                   ? QStringLiteral("0")
                                   : column + QStringLiteral(" IN (") +
                                         QStringList(qsizetype(condition.values.size()), QStringLiteral("?"))
                                             .join(QLatin1Char(',')) +
                                         QLatin1Char(')'));
                break;
            case QueryTerms::Test::Parent:
                // Without a given owner the test selects rows with no owner.
                conditions << column + (condition.parentGiven ? QStringLiteral(" = ?") : QStringLiteral(" IS NULL"));
                break;
            }
        }
        QString sql;
        if (!conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
        if (withOrder) {
            QStringList order;
            for (const auto &sort : terms.sorts) {
                order << quoted(table.columns[sort.column].name) +
                             (sort.order == SortOrder::Ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
            }
            // pk last keeps ties in store order, so repeated reads list rows the same way.
            order << QStringLiteral("pk");
            sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
            // A negative limit means no LIMIT clause and no parameter for it.
            if (terms.limit >= 0)
                sql += QStringLiteral(" LIMIT ?");
        }
        return sql;
    }

    // Text compared with a column flagged normalizedText is bound in NFC; other types go through
    // the column type's own binder.
    static void bindValue(SqliteStatement &statement, int index, const QueryValue &value, bool normalizedText)
    {
        std::visit(
            [&](const auto &v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, bool>)
                    statement.bindInt(index, v ? 1 : 0);
                else if constexpr (std::is_same_v<V, qint64>)
                    statement.bindInt(index, v);
                else if constexpr (std::is_same_v<V, double>)
                    statement.bindDouble(index, v);
                else if constexpr (std::is_same_v<V, QString>)
                    statement.bindText(index, normalizedText ? toNfc(v) : v);
                else
                    ColumnType<V>::bind(statement, index, v);
            },
            value.value());
    }

    void bindTerms(SqliteStatement &statement, const QueryTerms &terms, int index = 1, bool overlay = false)
    {
        const auto &table = R::schema();
        for (const auto &condition : terms.conditions) {
            // A Parent test takes one parameter only when an owner was given; otherwise clauses()
            // wrote IS NULL with no placeholder.
            if (condition.test == QueryTerms::Test::Parent) {
                if (condition.parentGiven) {
                    const auto parent = condition.parent.lock();
                    qint64 key = 0;
                    // An owner that is gone or belongs to another context binds 0.
                    if (parent && parent->context() == &m_context) {
                        key = parent->storeKey();
                        if constexpr (kHasParent) {
                            // A new owner has no row key yet, so in an overlay read it is named by
                            // the overlay key its new row has in the owner's table.
                            if (overlay && parent->isNew())
                                key = parentRepository().overlayKey(
                                    static_cast<const typename R::Parent &>(*parent));
                        }
                    }
                    statement.bindInt(index++, key);
                }
                continue;
            }
            const bool nfc = table.columns[condition.column].normalizedText;
            for (const QueryValue &value : condition.values)
                bindValue(statement, index++, value, nfc);
        }
        // Bound last, matching the LIMIT ? that ends the clauses.
        if (terms.limit >= 0)
            statement.bindInt(index, terms.limit);
    }

    ModelContext &m_context;
    ContextData &m_data;
    QString m_selectList, m_insertSql, m_updateSql, m_deleteSql, m_selectByKeySql;
    // Stored records by row key: the identity map that materialize() consults.
    std::unordered_map<qint64, Ptr> m_byKey;
    // New records in insertion order, which is both their write order and the order of their
    // overlay keys.
    std::vector<Ptr> m_fresh;
    // Stored records with unwritten changes; it may still hold records since removed or written,
    // which the writers and changedRows() skip.
    std::vector<Ptr> m_dirty;
    // Stored records removed in memory, awaiting their DELETE.
    std::vector<Ptr> m_deleted;
    // Records read whose owner is not linked yet, with the owner's key.
    std::vector<std::pair<Ptr, qint64>> m_unlinked;
};

// Holds the connection and the five repositories; each repository keeps a reference to this
// object, which ModelContext owns through a unique_ptr.
struct ContextData {
    // path and db are declared before the repositories, so they are set before any repository is
    // built.
    explicit ContextData(ModelContext &context, QString filePath, std::unique_ptr<SqliteDatabase> database)
        : path(std::move(filePath)), db(std::move(database)), projects(context, *this), sessions(context, *this),
          idlePeriods(context, *this), clients(context, *this), invoices(context, *this)
    {
    }

    // Invoice is the result for any type not named before it.
    template <class R> Repository<R> &repository()
    {
        if constexpr (std::is_same_v<R, FCPProject>)
            return projects;
        else if constexpr (std::is_same_v<R, WorkSession>)
            return sessions;
        else if constexpr (std::is_same_v<R, IdlePeriod>)
            return idlePeriods;
        else if constexpr (std::is_same_v<R, Client>)
            return clients;
        else
            return invoices;
    }

    // Owners before what they own: inserts run in this order, deletions in reverse.
    std::vector<RepositoryBase *> inOrder() { return {&projects, &sessions, &idlePeriods, &clients, &invoices}; }

    // Calls f with the repository and the record cast to its concrete type, chosen by kind().
    template <class F> void dispatch(const std::shared_ptr<Record> &record, F &&f)
    {
        switch (record->kind()) {
        case RecordKind::Project:
            f(projects, std::static_pointer_cast<FCPProject>(record));
            break;
        case RecordKind::Session:
            f(sessions, std::static_pointer_cast<WorkSession>(record));
            break;
        case RecordKind::IdlePeriod:
            f(idlePeriods, std::static_pointer_cast<IdlePeriod>(record));
            break;
        case RecordKind::Client:
            f(clients, std::static_pointer_cast<Client>(record));
            break;
        case RecordKind::Invoice:
            f(invoices, std::static_pointer_cast<Invoice>(record));
            break;
        }
    }

    QString path;
    std::unique_ptr<SqliteDatabase> db;
    Repository<FCPProject> projects;
    Repository<WorkSession> sessions;
    Repository<IdlePeriod> idlePeriods;
    Repository<Client> clients;
    Repository<Invoice> invoices;
    // Records written by the open transaction.
    std::unordered_map<const Record *, JournalEntry> journal;
    // The kinds changed since the last changed() signal, collected by noteChange().
    RecordKinds changedKinds;
    // True while a queued changed() emission is waiting, so a burst of changes gives one signal.
    bool changePosted = false;
    // Counts every noted change and is never reset.
    quint64 changeCount = 0;

    // Writing: the last failure, kept until a save succeeds, and the retry of the failed save.
    bool writesFailing = false;
    // The last failure's message and code, kept until a save succeeds.
    QString writeError;
    int writeErrorCode = 0;
    // Single-shot; writeFailed() starts it only when it is not already running.
    QTimer retry;
    // Delay of the next retry start; it doubles after each start, up to kLongestRetryMs.
    int retryMs = ModelContext::kFirstRetryMs;

    // Held while the main thread uses the connection; writeFromAnotherThread() takes it too.
    std::recursive_timed_mutex access;
};

// The main thread's hold on the connection, for one operation.
using StoreAccess = std::lock_guard<std::recursive_timed_mutex>;

template <class R> SqliteDatabase &Repository<R>::db() { return *m_data.db; }

template <class R> auto &Repository<R>::parentRepository() { return m_data.template repository<typename R::Parent>(); }

template <class R> template <class T> Repository<T> &Repository<R>::repositoryOf()
{
    return m_data.template repository<T>();
}

template <class R> JournalEntry &Repository<R>::journal(const Ptr &record)
{
    // One entry per record per transaction, so an insert followed by an update keeps both flags.
    JournalEntry &entry = m_data.journal[record.get()];
    entry.record = record;
    return entry;
}

template <class R> template <class Child> void Repository<R>::removeChildren(const R *owner)
{
    // Collected first because remove() changes the containers that forEachAttached() walks.
    std::vector<std::shared_ptr<Child>> owned;
    m_data.template repository<Child>().forEachAttached([&](const std::shared_ptr<Child> &child) {
        if (Repository<Child>::parentLink(*child).lock().get() == owner)
            owned.push_back(child);
    });
    for (const auto &child : owned)
        m_data.template repository<Child>().remove(child);
}

} // namespace store

using store::ContextData;
using store::StoreAccess;

std::unique_ptr<ModelContext> ModelContext::open(const QString &path, QString *error)
{
    // A file that cannot be opened leaves error to the open call.
    auto db = SqliteDatabase::open(path, error);
    if (!db)
        return nullptr;
    const auto failWith = [&](const QString &message) -> std::unique_ptr<ModelContext> {
        if (error)
            *error = message;
        return nullptr;
    };
    // A file that cannot serve is refused before anything is written to it.
    QString schemaError;
    if (!store::checkSchema(*db, &schemaError))
        return failWith(schemaError);
    {
        // journal_mode answers with the mode now in effect; any answer other than wal means the
        // request was not granted.
        SqliteStatement wal = db->prepare(QStringLiteral("PRAGMA journal_mode = WAL"));
        if (!wal.next())
            return failWith(db->lastError());
        if (wal.columnText(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return failWith(QStringLiteral("the store cannot use a write-ahead log"));
    }
    // SQLite turns foreign keys off on each new connection, so every open turns them on.
    if (!db->execute("PRAGMA foreign_keys = ON") || !db->execute("PRAGMA synchronous = NORMAL"))
        return failWith(db->lastError());
    if (!store::prepareSchema(*db, &schemaError))
        return failWith(schemaError);

    std::unique_ptr<ModelContext> context(new ModelContext(path, std::move(db)));
    QString checkError;
    // Stops at the first repository whose statements do not prepare; the context then is destroyed
    // on return.
    if (!context->d->projects.check(&checkError) || !context->d->sessions.check(&checkError) ||
        !context->d->idlePeriods.check(&checkError) || !context->d->clients.check(&checkError) ||
        !context->d->invoices.check(&checkError))
        return failWith(checkError);
    return context;
}

ModelContext::ModelContext(const QString &path, std::unique_ptr<SqliteDatabase> db)
    : d(std::make_unique<ContextData>(*this, path, std::move(db)))
{
    // Single-shot: each failure starts the retry anew, with its own delay.
    d->retry.setSingleShot(true);
    connect(&d->retry, &QTimer::timeout, this, &ModelContext::retrySave);
}

ModelContext::~ModelContext()
{
    d->retry.stop();
    // Unsaved changes get a last save attempt; saveBeforeClosing() logs what could not be written.
    if (hasChanges())
        saveBeforeClosing();
    // Detached so records that outlive the context no longer point to it.
    for (auto *repository : d->inOrder())
        repository->detachAll();
}

QString ModelContext::filePath() const { return d->path; }

void ModelContext::insert(const std::shared_ptr<Record> &record)
{
    if (!record || record->context() == this)
        return;
    d->dispatch(record, [](auto &repository, const auto &typed) { repository.insert(typed); });
    // Only a record the repository took in counts as a change; a refused one stays unattached and
    // nothing is noted.
    if (record->context() == this)
        noteChange(record->kind());
}

void ModelContext::remove(const std::shared_ptr<Record> &record)
{
    if (!record || record->context() != this)
        return;
    // Read before removing, while the record still has all its links.
    const RecordKind kind = record->kind();
    d->dispatch(record, [](auto &repository, const auto &typed) { repository.remove(typed); });
    noteChange(kind);
    // Removing a project removes its sessions too, so sessions are reported as changed as well.
    if (kind == RecordKind::Project)
        noteChange(RecordKind::Session);
}

void ModelContext::recordDidChange(Record &record)
{
    // Noted as a change even when the record is new and markChanged() queues nothing.
    d->dispatch(record.shared_from_this(), [](auto &repository, const auto &typed) { repository.markChanged(*typed); });
    noteChange(record.kind());
}

quint64 ModelContext::changeCount() const { return d->changeCount; }

void ModelContext::noteChange(RecordKind kind)
{
    ++d->changeCount;
    d->changedKinds |= kind;
    if (d->changePosted)
        return;
    d->changePosted = true;
    // Queued to the event loop, so the changes of one pass are reported together in one changed()
    // carrying all their kinds.
    QMetaObject::invokeMethod(
        this,
        [this] {
            d->changePosted = false;
            const RecordKinds kinds = std::exchange(d->changedKinds, RecordKinds());
            emit changed(kinds);
        },
        Qt::QueuedConnection);
}

template <class R> QList<std::shared_ptr<R>> ModelContext::fetch(const Query<R> &query)
{
    // A failed read gives an empty list; tryFetch() tells a failure apart from no matches.
    return tryFetch(query).value_or(QList<std::shared_ptr<R>>());
}

template <class R> std::optional<QList<std::shared_ptr<R>>> ModelContext::tryFetch(const Query<R> &query)
{
    const StoreAccess access(d->access);
    // Flushes pending changes first so the query sees them; if they cannot be written the read
    // lays them over the stored rows instead.
    const bool overlay = pendingOnlyInMemory();
    bool ok = true;
    QList<std::shared_ptr<R>> found = d->repository<R>().fetch(query.terms(), &ok, overlay);
    if (!ok)
        return std::nullopt;
    return found;
}

template <class R> qint64 ModelContext::count(const Query<R> &query)
{
    const StoreAccess access(d->access);
    const bool overlay = pendingOnlyInMemory();
    // A failed count reads as 0.
    return d->repository<R>().count(query.terms(), overlay).value_or(0);
}

// The query templates are defined in this file, so each record type used with them is instantiated
// here.
#define TOLM_INSTANTIATE_QUERIES(R)                                                                                    \
    template QList<std::shared_ptr<R>> ModelContext::fetch(const Query<R> &);                                          \
    template std::optional<QList<std::shared_ptr<R>>> ModelContext::tryFetch(const Query<R> &);                        \
    template qint64 ModelContext::count(const Query<R> &);
TOLM_INSTANTIATE_QUERIES(FCPProject)
TOLM_INSTANTIATE_QUERIES(WorkSession)
TOLM_INSTANTIATE_QUERIES(IdlePeriod)
TOLM_INSTANTIATE_QUERIES(Client)
TOLM_INSTANTIATE_QUERIES(Invoice)
#undef TOLM_INSTANTIATE_QUERIES

void ModelContext::loadSessions(const FCPProject &project)
{
    // A record without a row has no stored children to read; its list is left as it is.
    if (project.m_state != Record::State::Stored)
        return;
    const StoreAccess access(d->access);
    const bool overlay = pendingOnlyInMemory();
    project.m_sessions.assign(d->sessions.childrenOf(project, overlay));
}

void ModelContext::loadIdlePeriods(const WorkSession &session)
{
    if (session.m_state != Record::State::Stored)
        return;
    const StoreAccess access(d->access);
    const bool overlay = pendingOnlyInMemory();
    session.m_idlePeriods.assign(d->idlePeriods.childrenOf(session, overlay));
}

void ModelContext::loadAll()
{
    const StoreAccess access(d->access);
    const bool overlay = pendingOnlyInMemory();
    // Projects, clients and invoices are read only to fill the identity maps; the lists returned
    // are dropped.
    d->projects.all(overlay);
    const QList<SessionPtr> sessions = d->sessions.all(overlay);
    const QList<IdlePeriodPtr> idlePeriods = d->idlePeriods.all(overlay);
    d->clients.all(overlay);
    d->invoices.all(overlay);
    // Relinked after every type is read, so each owner's list holds exactly the children just
    // loaded.
    d->projects.relinkChildren(sessions);
    d->sessions.relinkChildren(idlePeriods);
}

bool ModelContext::hasChanges() const
{
    // Changes written into a transaction that is not yet committed count as changes too.
    if (!d->journal.empty())
        return true;
    for (auto *repository : d->inOrder()) {
        if (repository->hasPending())
            return true;
    }
    return false;
}

// Writes the pending changes into the open transaction (starting one when needed). On failure the
// transaction is rolled back and every change it held is queued again.
bool ModelContext::flush()
{
    const auto repositories = d->inOrder();
    // With nothing queued no transaction is begun, though one opened earlier stays open.
    if (std::none_of(repositories.begin(), repositories.end(), [](auto *r) { return r->hasPending(); }))
        return true;
    // BEGIN IMMEDIATE takes the write lock at once, so a busy store fails here rather than in the
    // middle of the writes.
    if (!d->db->inTransaction() && !d->db->execute("BEGIN IMMEDIATE")) {
        writeFailed();
        return false;
    }
    bool ok = true;
    // Inserts run owners first, so an owner has a row key before its children's owner columns are
    // bound; deletions run in reverse, children before owners. The && stops at the first failure.
    for (auto *repository : repositories)
        ok = ok && repository->flushInserts();
    for (auto *repository : repositories)
        ok = ok && repository->flushUpdates();
    for (auto it = repositories.rbegin(); it != repositories.rend(); ++it)
        ok = ok && (*it)->flushDeletes();
    if (!ok)
        rollBack();
    return ok;
}

void ModelContext::rollBack()
{
    // Called before ROLLBACK so the message and code recorded are the ones of the failed write.
    writeFailed();
    d->db->execute("ROLLBACK");
    // Taken out whole, so every record written by the transaction is queued again exactly once.
    const auto journal = std::exchange(d->journal, {});
    for (const auto &[record, entry] : journal)
        d->dispatch(entry.record, [&entry](auto &repository, const auto &) { repository.requeue(entry); });
}

// While writes fail, a query does not try them again (a failing write can take long, and the retry
// timer is there for that): it reads the stored rows with the pending changes laid over them.
bool ModelContext::pendingOnlyInMemory()
{
    if (d->writesFailing)
        return true;
    // A failed flush rolls back and sets writesFailing, so later reads take the overlay path at
    // once.
    return !flush();
}

void ModelContext::writeFailed()
{
    const QString message = d->db->lastError();
    const int code = d->db->lastErrorCode();
    qCWarning(lcStore) << "the store cannot be written:" << message;
    // writeStateChanged() is emitted only when failing starts or its message or code changes.
    const bool changed = !d->writesFailing || d->writeError != message || d->writeErrorCode != code;
    d->writesFailing = true;
    d->writeError = message;
    d->writeErrorCode = code;
    // A running retry is not restarted. From kFirstRetryMs, later starts wait twice as long, then
    // four times, and so on, capped at kLongestRetryMs.
    if (!d->retry.isActive()) {
        d->retry.start(d->retryMs);
        d->retryMs = std::min(d->retryMs * 2, kLongestRetryMs);
    }
    if (changed)
        emit writeStateChanged();
}

void ModelContext::writeSucceeded()
{
    // Any success resets the retry delay, even when no failure was recorded.
    d->retry.stop();
    d->retryMs = kFirstRetryMs;
    if (!d->writesFailing)
        return;
    d->writesFailing = false;
    d->writeError.clear();
    d->writeErrorCode = 0;
    qCInfo(lcStore) << "the store can be written again";
    emit writeStateChanged();
}

void ModelContext::retrySave()
{
    // With nothing left to write, the failure is over.
    if (hasChanges())
        save();
    else
        writeSucceeded();
}

bool ModelContext::writesFailing() const { return d->writesFailing; }
QString ModelContext::writeError() const { return d->writeError; }
int ModelContext::writeErrorCode() const { return d->writeErrorCode; }

bool ModelContext::save()
{
    const StoreAccess access(d->access);
    // A failed flush has already rolled back, or failed to begin, and recorded the failure.
    if (!flush())
        return false;
    // Nothing pending and no transaction open: the store is current.
    if (!d->db->inTransaction()) {
        writeSucceeded();
        return true;
    }
    // A refused commit rolls back and queues every written record again.
    if (!d->db->execute("COMMIT")) {
        rollBack();
        return false;
    }
    RecordKinds kinds;
    // The kinds reported are those of the records the committed transaction wrote.
    for (const auto &[record, entry] : d->journal)
        kinds |= entry.record->kind();
    d->journal.clear();
    writeSucceeded();
    emit saved(kinds);
    return true;
}

bool ModelContext::saveBeforeClosing()
{
    // Nothing to save, or the save succeeded.
    if (!hasChanges() || save())
        return true;
    QStringList lost;
    for (auto *repository : d->inOrder())
        lost << repository->describePending();
    qCCritical(lcStore).noquote() << "the store could not be written before closing (" + d->writeError
                                         + "); these changes are lost:\n  " + lost.join(QStringLiteral("\n  "));
    return false;
}

bool ModelContext::writeFromAnotherThread(int waitMs, const std::function<bool(SqliteDatabase &)> &write)
{
    // Waits at most waitMs for the main thread to finish its operation.
    std::unique_lock access(d->access, std::chrono::milliseconds(waitMs));
    if (!access.owns_lock()) {
        qCWarning(lcStore) << "the store stayed in use; nothing written from another thread";
        return false;
    }
    SqliteDatabase &db = *d->db;
    // Outside its operations the main thread leaves whole sets of changes in the open transaction (see
    // flush()): they go in with this write, as its next save would have written them, and also when
    // this write fails (a failed statement takes back only itself).
    if (db.inTransaction()) {
        const bool written = write(db);
        // Whatever the callback returned, the commit decides; on success the callback's own result
        // is returned.
        if (db.execute("COMMIT"))
            return written;
        if (db.inTransaction())
            return false; // the store refuses the commit: nothing of it is taken back from here
        // The store ended the transaction itself (a full disk): this write alone.
    }
    // With no transaction open, the callback runs by itself.
    return write(db);
}

} // namespace tolm
