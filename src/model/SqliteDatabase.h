#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <unordered_map>
#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

namespace tolm {

// One prepared SQLite statement. Values are always bound, never spliced into the SQL text.
// Owned by its database's statement cache or by the caller; finalised on destruction.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, sqlite3_stmt *stmt) : m_db(db), m_stmt(stmt) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isValid() const { return m_stmt != nullptr; }

    // Parameters are numbered from 1, as in SQLite.
    void bindNull(int index);
    void bindInt(int index, qint64 value);
    void bindDouble(int index, double value);
    void bindText(int index, const QString &value);
    void bindBlob(int index, const QByteArray &value);

    // Steps once: true while a row is available. A failure ends the rows; see failed().
    bool next();
    // Runs a statement that returns no rows to its end; false on failure.
    bool exec();
    // Resets for another run and clears the bindings.
    void reset();
    bool failed() const { return m_failed; }

    // Columns are numbered from 0.
    int columnCount() const;
    bool isNull(int column) const;
    qint64 columnInt(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    QByteArray columnBlob(int column) const;
    // The bytes of a blob or text column without copying; valid until the next step.
    const char *columnData(int column, int *size) const;

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    bool m_failed = false;
};

// An open SQLite connection with a cache of prepared statements.
class SqliteDatabase {
public:
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    enum class OpenMode {
        ReadWrite, // created when missing
        ReadOnly,  // an existing file that others may be writing; its write-ahead log is read too
        // A file nobody changes while it is open (a copy being checked): read without locks and
        // without creating "-wal" or "-shm" companions beside it.
        ReadOnlyUnchanging,
    };
    // How long a statement waits for a lock another connection holds before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

    // Opens the database file; null and an error text on failure. Statements wait up to
    // kBusyTimeoutMs for locks held by other connections.
    static std::unique_ptr<SqliteDatabase> open(const QString &path, QString *error,
                                                OpenMode mode = OpenMode::ReadWrite);

    // Runs SQL text without parameters (pragmas, schema, transactions); false on failure.
    bool execute(const char *sql);
    // A statement kept prepared for reuse; reset and unbound before it is returned.
    SqliteStatement &cached(const QString &sql);
    // A fresh statement for one use.
    SqliteStatement prepare(const QString &sql);

    QString lastError() const;
    // The primary result code of the last failure (SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY…).
    int lastErrorCode() const;
    qint64 lastInsertRowId() const;
    bool inTransaction() const;
    sqlite3 *handle() const { return m_db; }

private:
    explicit SqliteDatabase(sqlite3 *db) : m_db(db) {}

    sqlite3 *m_db = nullptr;
    std::unordered_map<QString, std::unique_ptr<SqliteStatement>> m_cache;
};

} // namespace tolm
