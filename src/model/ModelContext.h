#pragma once

#include "model/Record.h"
#include "model/StoreQuery.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tolm {

class FCPProject;
class WorkSession;
class IdlePeriod;
class SqliteDatabase;
namespace store {
struct ContextData;
}

// The one way to read and write the store, on the main thread (writeFromAnotherThread() aside).
//
// - fetch() runs a query and gives the records of the matching rows; a row already loaded gives the
//   object loaded before, so every fetch of one row yields the same object.
// - insert() and remove() take effect in memory at once; remove() also removes what the record owns
//   (a project's sessions, a session's idle periods).
// - save() writes every change since the last save in one transaction: new rows, the rows of changed
//   records (and only those) and deletions.
// Unsaved changes are visible to fetches: before a query runs, they are written into the open
// transaction that the next save commits.
//
// When changes cannot be written (a full disk, an I/O error, a file that has become read-only), nothing
// is lost and reading goes on: queries answer from the stored rows with the pending changes laid over
// them, the failed save is retried on a timer, and writesFailing() with writeError() say why, until a
// save succeeds.
class ModelContext : public QObject {
    Q_OBJECT

public:
    // Opens or creates the store file (SQLite in write-ahead-log mode) and its tables; null and a
    // description of the failure when the file cannot be used as a store.
    static std::unique_ptr<ModelContext> open(const QString &path, QString *error);
    ~ModelContext() override;

    QString filePath() const;

    // Inserts a new record (and the new records it is linked to). A record of another context is refused.
    void insert(const std::shared_ptr<Record> &record);
    // Deletes a record and what it owns.
    void remove(const std::shared_ptr<Record> &record);

    template <class R> QList<std::shared_ptr<R>> fetch(const Query<R> &query);
    // The same, telling a store that cannot answer apart from one that has no match: absent when the
    // query (or writing the pending changes before it) failed.
    template <class R> std::optional<QList<std::shared_ptr<R>>> tryFetch(const Query<R> &query);
    template <class R> std::shared_ptr<R> fetchFirst(Query<R> query)
    {
        const auto found = fetch(query.limit(1));
        return found.isEmpty() ? nullptr : found.first();
    }
    template <class R> qint64 count(const Query<R> &query);

    // Reads every row of every table and links every relationship, so that totals over all projects
    // need no further reads.
    void loadAll();

    // True when there are changes that the next save writes.
    bool hasChanges() const;
    // Counts every insertion, deletion and change of a record, as it happens: a figure computed from
    // records is still right while this has not moved.
    quint64 changeCount() const;
    // Writes all changes in one transaction. On failure nothing is written and the changes stay pending.
    bool save();

    // The last attempt to write pending changes before the store closes (at quit, and when the context
    // goes away); what still cannot be written is logged record by record. True when nothing is lost.
    bool saveBeforeClosing();

    // The one use of the store from a thread other than the main thread, for the last moments of a
    // process whose main thread does not come back (stuck waiting for a display that froze): waits up to
    // `waitMs` for the main thread to leave the store, then runs `write` on the connection and commits
    // it together with what the open transaction holds. True when that was written. The records in
    // memory do not learn of it: the process is to end.
    bool writeFromAnotherThread(int waitMs, const std::function<bool(SqliteDatabase &)> &write);

    // True from a failed write until a save succeeds.
    bool writesFailing() const;
    // Why the last write failed: the store's message and its primary result code (SQLITE_FULL…).
    QString writeError() const;
    int writeErrorCode() const;
    // The time before the next retry of a failed save: 2 s, doubling up to a minute.
    static constexpr int kFirstRetryMs = 2000;
    static constexpr int kLongestRetryMs = 60000;

signals:
    // Records of these kinds were inserted, deleted or changed in memory. Sent once per turn of the
    // event loop, however many changes there were.
    void changed(tolm::RecordKinds kinds);
    // A save wrote changes to records of these kinds.
    void saved(tolm::RecordKinds kinds);
    // Writing began to fail, or works again (see writesFailing()).
    void writeStateChanged();

private:
    friend class Record;
    friend class FCPProject;
    friend class WorkSession;
    template <class R> friend class store::Repository;

    ModelContext(const QString &path, std::unique_ptr<SqliteDatabase> db);

    void recordDidChange(Record &record);
    void noteChange(RecordKind kind);
    void loadSessions(const FCPProject &project);
    void loadIdlePeriods(const WorkSession &session);
    bool flush();
    void rollBack();
    // Before a query: false when the pending changes are in the open transaction, true when the query
    // has to lay them over the stored rows because they cannot be written.
    bool pendingOnlyInMemory();
    void writeFailed();
    void writeSucceeded();
    void retrySave();

    std::unique_ptr<store::ContextData> d;
};

} // namespace tolm
