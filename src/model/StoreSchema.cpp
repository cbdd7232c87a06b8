/*
 * Checks and creates the store's SQLite layout from each record type's TableSchema. createTableSql
 * turns a schema into CREATE TABLE text: an integer pk, an optional parent column that references
 * the parent table's pk with a cascading delete, then each column's declaration and constraint.
 * checkSchema only reads: the user_version and the columns of each existing table. prepareSchema
 * then creates whatever is missing and sets the version, all inside one immediate transaction.
 * Failures reach the caller through the optional `error` out-parameter.
 */
#include "model/StoreSchema.h"

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/IdlePeriod.h"
#include "model/WorkSession.h"

#include <QStringList>

#include <optional>

namespace tolm::store {

namespace {

template <class Fields> QByteArray createTableSql(const TableSchema<Fields> &table)
{
    // Names are written as double-quoted identifiers. For WorkSession the text starts with
    // "WorkSession" (pk INTEGER PRIMARY KEY, "project" INTEGER REFERENCES "FCPProject"(pk) ON
    // DELETE CASCADE, and the data columns follow.
    QByteArray sql = "CREATE TABLE IF NOT EXISTS \"" + QByteArray(table.name) + "\" (pk INTEGER PRIMARY KEY";
    if (table.parentColumn) {
        sql += ", \"" + QByteArray(table.parentColumn) + "\" INTEGER REFERENCES \"" + QByteArray(table.parentTable) +
               "\"(pk) ON DELETE CASCADE";
    }
    for (int i = 0; i < table.columnCount; ++i) {
        const auto &column = table.columns[i];
        sql += ", \"" + QByteArray(column.name) + "\" " + column.declaration;
        // A column without a constraint has an empty string, whose first character is '\0', so
        // nothing is appended. isManual, for example, gets "DEFAULT 0".
        if (*column.constraint)
            sql += QByteArray(" ") + column.constraint;
    }
    return sql + ")";
}

// The queries that screens and the engine make: sessions by project and by start, running sessions,
// projects by name and application, documents by type and issue date, look-ups by identifier.
constexpr const char *kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS WorkSession_project ON WorkSession(project, startedAt)",
    "CREATE INDEX IF NOT EXISTS WorkSession_startedAt ON WorkSession(startedAt)",
    "CREATE INDEX IF NOT EXISTS WorkSession_running ON WorkSession(startedAt) WHERE endedAt IS NULL",
    "CREATE INDEX IF NOT EXISTS WorkSession_id ON WorkSession(id)",
    "CREATE INDEX IF NOT EXISTS IdlePeriod_session ON IdlePeriod(session)",
    "CREATE INDEX IF NOT EXISTS FCPProject_name ON FCPProject(name, appSource)",
    "CREATE INDEX IF NOT EXISTS FCPProject_id ON FCPProject(id)",
    "CREATE INDEX IF NOT EXISTS Client_id ON Client(id)",
    "CREATE INDEX IF NOT EXISTS Client_name ON Client(name)",
    "CREATE INDEX IF NOT EXISTS Invoice_type ON Invoice(typeRaw, issueDate)",
    "CREATE INDEX IF NOT EXISTS Invoice_issueDate ON Invoice(issueDate)",
    "CREATE INDEX IF NOT EXISTS Invoice_number ON Invoice(number)",
    "CREATE INDEX IF NOT EXISTS Invoice_client ON Invoice(clientIdString)",
    "CREATE INDEX IF NOT EXISTS Invoice_id ON Invoice(id)",
};

// Copies the database's last error into `error` when one is given and returns false, so callers
// can write `return fail(db, error);`.
bool fail(SqliteDatabase &db, QString *error)
{
    if (error)
        *error = db.lastError();
    return false;
}

// The columns a table of the file has; empty when the file has no such table.
std::optional<QStringList> columnsOf(SqliteDatabase &db, const char *table, QString *error)
{
    // The table-valued form of table_info lets the table name be bound as a parameter. A table the
    // file lacks yields no rows, which gives the empty list.
    SqliteStatement info = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    if (!info.isValid()) {
        fail(db, error);
        return std::nullopt;
    }
    info.bindText(1, QString::fromLatin1(table));
    QStringList names;
    while (info.next())
        names << info.columnText(0);
    // next() returns false both at the end and on an error, so failed() is what tells them apart.
    if (info.failed()) {
        fail(db, error);
        return std::nullopt;
    }
    return names;
}

template <class Fields> bool checkColumns(SqliteDatabase &db, const TableSchema<Fields> &table, QString *error)
{
    const std::optional<QStringList> present = columnsOf(db, table.name, error);
    if (!present)
        return false;
    // The table is absent, so prepareSchema() will create it and there is nothing to compare.
    if (present->isEmpty())
        return true; // made when the store is prepared
    // pk and the parent column are added by createTableSql outside the column list, so they are
    // checked here too. Extra columns in the file are accepted; only a missing one fails.
    QStringList needed{QStringLiteral("pk")};
    if (table.parentColumn)
        needed << QString::fromLatin1(table.parentColumn);
    for (int i = 0; i < table.columnCount; ++i)
        needed << QString::fromLatin1(table.columns[i].name);
    for (const QString &column : needed) {
        if (!present->contains(column)) {
            if (error)
                *error = QStringLiteral("table %1 has no column %2").arg(QLatin1String(table.name), column);
            return false;
        }
    }
    return true;
}

} // namespace

bool checkSchema(SqliteDatabase &db, QString *error)
{
    qint64 version = 0;
    {
        SqliteStatement pragma = db.prepare(QStringLiteral("PRAGMA user_version"));
        if (!pragma.next())
            return fail(db, error);
        version = pragma.columnInt(0);
    }
    // An older or equal layout passes. With kSchemaVersion 1, a file at 0 or 1 is accepted and a
    // file at 2 is refused.
    if (version > kSchemaVersion) {
        if (error)
            *error = QStringLiteral("the store was written by a newer version (schema %1)").arg(version);
        return false;
    }
    // && stops at the first table that fails, so `error` describes that table.
    return checkColumns(db, FCPProject::schema(), error) && checkColumns(db, WorkSession::schema(), error)
        && checkColumns(db, IdlePeriod::schema(), error) && checkColumns(db, Client::schema(), error)
        && checkColumns(db, Invoice::schema(), error);
}

bool prepareSchema(SqliteDatabase &db, QString *error)
{
    // The write lock is taken up front, so the tables, the indexes and the version are written
    // together or not at all.
    if (!db.execute("BEGIN IMMEDIATE"))
        return fail(db, error);
    const QByteArray tables[] = {
        createTableSql(FCPProject::schema()),
        createTableSql(WorkSession::schema()),
        createTableSql(IdlePeriod::schema()),
        createTableSql(Client::schema()),
        createTableSql(Invoice::schema()),
    };
    bool ok = true;
    // Once a statement fails, `ok &&` skips the rest, so lastError() still holds that failure's
    // message.
    for (const QByteArray &sql : tables)
        ok = ok && db.execute(sql.constData());
    for (const char *sql : kIndexes)
        ok = ok && db.execute(sql);
    // The version is set inside the same transaction, so a file gets it only together with its
    // tables.
    ok = ok && db.execute(("PRAGMA user_version = " + QByteArray::number(kSchemaVersion)).constData());
    if (!ok) {
        // The message is read before ROLLBACK, because ROLLBACK could replace the last error.
        const QString message = db.lastError();
        db.execute("ROLLBACK");
        if (error)
            *error = message;
        return false;
    }
    if (!db.execute("COMMIT"))
        return fail(db, error);
    return true;
}

} // namespace tolm::store
