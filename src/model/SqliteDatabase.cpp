/*
 * Wraps the SQLite C API. SqliteDatabase opens a connection and hands out statements, either
 * freshly prepared or kept in a cache keyed by SQL text. SqliteStatement owns one prepared
 * statement and binds parameters, steps through rows and reads columns. A statement keeps its
 * connection handle only to report errors. A failure sets a flag that stays set until reset().
 * Cached statements are finalised before the connection is closed.
 */
#include "model/SqliteDatabase.h"

#include "model/StoreLog.h"

#include <QUrl>

#include <sqlite3.h>

#include <utility>

namespace tolm {

SqliteStatement::~SqliteStatement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// The moved-from object keeps null handles, so its destructor finalises nothing and its next()
// reports failure.
SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_stmt(std::exchange(other.m_stmt, nullptr)),
      m_failed(other.m_failed)
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Without this check, a self-move would finalise the statement and then keep the finalised
    // pointer.
    if (this != &other) {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_db = std::exchange(other.m_db, nullptr);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_failed = other.m_failed;
    }
    return *this;
}

void SqliteStatement::bindNull(int index) { sqlite3_bind_null(m_stmt, index); }

void SqliteStatement::bindInt(int index, qint64 value) { sqlite3_bind_int64(m_stmt, index, value); }

void SqliteStatement::bindDouble(int index, double value) { sqlite3_bind_double(m_stmt, index, value); }

void SqliteStatement::bindText(int index, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the utf8 buffer is destroyed when this
    // function returns.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindBlob(int index, const QByteArray &value)
{
    // A null pointer would bind SQL NULL; an empty blob stays an empty blob.
    static const char empty = 0;
    sqlite3_bind_blob(m_stmt, index, value.isEmpty() ? &empty : value.constData(), int(value.size()),
                      SQLITE_TRANSIENT);
}

bool SqliteStatement::next()
{
    // A statement whose prepare failed counts as failed, so exec() returns false and failed() is
    // set.
    if (!m_stmt) {
        m_failed = true;
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    // SQLITE_DONE ends the rows cleanly; any other code, a busy timeout included, sets the failure
    // flag and logs the message with the SQL.
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        qCWarning(lcStore) << "statement failed:" << sqlite3_errmsg(m_db) << "in" << sqlite3_sql(m_stmt);
    }
    return false;
}

bool SqliteStatement::exec()
{
    // Rows are discarded. The failure flag is only cleared by reset(), so a failure left from an
    // earlier unreset run also makes this return false.
    while (next()) {
    }
    return !m_failed;
}

void SqliteStatement::reset()
{
    if (!m_stmt)
        return;
    // Bindings survive sqlite3_reset, so they are cleared separately; otherwise a parameter left
    // unbound in the next run would keep the previous value.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_failed = false;
}

int SqliteStatement::columnCount() const { return sqlite3_column_count(m_stmt); }

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

qint64 SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(m_stmt, column); }

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(m_stmt, column); }

QString SqliteStatement::columnText(int column) const
{
    // The text is fetched before the byte count so that the count is of the UTF-8 form; a NULL
    // column gives a null pointer and zero bytes, hence an empty string.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
}

QByteArray SqliteStatement::columnBlob(int column) const
{
    // A NULL or zero-length blob yields a null pointer and size 0, which gives an empty array.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    return QByteArray(data, sqlite3_column_bytes(m_stmt, column));
}

const char *SqliteStatement::columnData(int column, int *size) const
{
    const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    *size = sqlite3_column_bytes(m_stmt, column);
    return data;
}

SqliteDatabase::~SqliteDatabase()
{
    // The cached statements are finalised first; otherwise sqlite3_close_v2 would leave the
    // connection half-closed until they were.
    m_cache.clear();
    sqlite3_close_v2(m_db);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString &path, QString *error, OpenMode mode)
{
    QByteArray name = path.toUtf8();
    // NOMUTEX drops SQLite's per-connection locking, so one connection must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::ReadOnlyUnchanging:
        // A URI, so that the parameters can be given; the path is percent-encoded in it.
        name = QUrl::fromLocalFile(path).toEncoded() + "?mode=ro&immutable=1";
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        break;
    }
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 usually returns a handle even on failure, and its message is more
        // specific than the generic text of the code; closing a null handle does nothing.
        if (error)
            *error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Error codes carry their extended detail from here on; lastErrorCode() masks them back to the
    // primary code.
    sqlite3_extended_result_codes(db, 1);
    // From the first statement on (the schema check of an opening store included), a file another
    // connection holds locked is waited for: a copy that is quitting closes it a moment later.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

bool SqliteDatabase::execute(const char *sql)
{
    char *message = nullptr;
    // sqlite3_exec runs each statement of the text in turn and stops at the first failure; the
    // message it allocates is freed with sqlite3_free.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    qCWarning(lcStore) << "SQL failed:" << (message ? message : "") << "in" << sql;
    sqlite3_free(message);
    return false;
}

SqliteStatement SqliteDatabase::prepare(const QString &sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    // PERSISTENT tells SQLite the statement will be reused for a long time, as cached() does. On
    // failure the returned statement is invalid and its next() fails.
    if (sqlite3_prepare_v3(m_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
        qCWarning(lcStore) << "prepare failed:" << sqlite3_errmsg(m_db) << "in" << sql;
        sqlite3_finalize(stmt);
        return SqliteStatement();
    }
    return SqliteStatement(m_db, stmt);
}

SqliteStatement &SqliteDatabase::cached(const QString &sql)
{
    // A failed prepare is cached as an invalid statement, so the same SQL keeps failing without
    // being prepared again.
    auto it = m_cache.find(sql);
    if (it == m_cache.end()) {
        // Queries are built from a fixed set of fragments, so the cache stays small. Entries are never
        // evicted: a statement may still be stepping while another one is looked up.
        it = m_cache.emplace(sql, std::make_unique<SqliteStatement>(prepare(sql))).first;
    } else {
        // The one shared instance is rewound here, so a caller still stepping an earlier use of
        // the same SQL loses its position.
        it->second->reset();
    }
    return *it->second;
}

QString SqliteDatabase::lastError() const { return QString::fromUtf8(sqlite3_errmsg(m_db)); }

// With extended codes on, the low 8 bits hold the primary code: SQLITE_IOERR_READ (266) becomes
// SQLITE_IOERR (10).
int SqliteDatabase::lastErrorCode() const { return sqlite3_errcode(m_db) & 0xff; }

qint64 SqliteDatabase::lastInsertRowId() const { return sqlite3_last_insert_rowid(m_db); }

// Autocommit is off only while an explicit transaction is open.
bool SqliteDatabase::inTransaction() const { return sqlite3_get_autocommit(m_db) == 0; }

} // namespace tolm
