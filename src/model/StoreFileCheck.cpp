/*
 * Vets a database file from outside before it may become the store, cheapest questions first. The
 * checks run in this order: the 16-byte SQLite header, opening it read-only and immutable with
 * defences on, the schema version, the absence of triggers and views, that every table and column
 * the program reads can be selected, and last SQLite's full integrity check. The first problem
 * found ends the check, and its reason goes into the optional detail.
 */
#include "model/StoreFileCheck.h"

#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/Invoice.h"
#include "model/SqliteDatabase.h"
#include "model/StoreSchema.h"
#include "model/WorkSession.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace tolm {

namespace {

// The 16 bytes every SQLite file starts with, trailing NUL included; the explicit size keeps that
// NUL in the view.
constexpr QByteArrayView kSqliteHeader("SQLite format 3\0", 16);
// Lines of the integrity check's report that are kept for the message.
constexpr int kReportedProblems = 3;

// Every column the program reads of one table, selected so that preparing the statement proves they
// are all there.
template <class Fields> QString probeSql(const store::TableSchema<Fields> &table)
{
    // Every name is double-quoted, and hardening turns off double-quoted literals, so a missing
    // column fails preparation. For example, fields a and b of table t give: SELECT pk, "a", "b"
    // FROM "t" LIMIT 0.
    QStringList columns{QStringLiteral("pk")};
    if (table.parentColumn)
        columns << QLatin1Char('"') + QLatin1String(table.parentColumn) + QLatin1Char('"');
    for (int i = 0; i < table.columnCount; ++i)
        columns << QLatin1Char('"') + QLatin1String(table.columns[i].name) + QLatin1Char('"');
    // LIMIT 0 reads no rows; only the preparation matters.
    return QStringLiteral("SELECT %1 FROM \"%2\" LIMIT 0").arg(columns.join(QStringLiteral(", ")),
                                                               QLatin1String(table.name));
}

// The defences SQLite recommends for a database file of unknown origin.
bool harden(SqliteDatabase &db)
{
    sqlite3 *handle = db.handle();
    // The && chain stops at the first setting SQLite refuses. With triggers and views disabled,
    // none from the file can run during the later checks.
    return sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK &&
           sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK &&
           sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK &&
           sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr) == SQLITE_OK &&
           // A double-quoted name must name a column, never pass as a text literal.
           sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr) == SQLITE_OK &&
           sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr) == SQLITE_OK &&
           db.execute("PRAGMA cell_size_check = ON") && db.execute("PRAGMA mmap_size = 0");
}

StoreFileProblem failWith(StoreFileProblem problem, const QString &why, QString *detail)
{
    if (detail)
        *detail = why;
    return problem;
}

} // namespace

StoreFileProblem checkStoreFile(const QString &path, QString *detail)
{
    {
        // The header is read with QFile first, so a file that is not SQLite is told apart from one
        // SQLite cannot open. The inner scope closes the file before SQLite opens it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failWith(StoreFileProblem::Unreadable, file.errorString(), detail);
        if (file.read(kSqliteHeader.size()) != kSqliteHeader)
            return failWith(StoreFileProblem::NotSQLite, QStringLiteral("no SQLite header"), detail);
    }
    QString error;
    auto db = SqliteDatabase::open(path, &error, SqliteDatabase::OpenMode::ReadOnlyUnchanging);
    if (!db)
        return failWith(StoreFileProblem::Unreadable, error, detail);
    if (!harden(*db))
        return failWith(StoreFileProblem::Damaged, db->lastError(), detail);

    // The cheap questions first: a file of another program is refused before it is read through.
    qint64 version = 0;
    {
        SqliteStatement pragma = db->prepare(QStringLiteral("PRAGMA user_version"));
        if (!pragma.next())
            return failWith(StoreFileProblem::Damaged, db->lastError(), detail);
        version = pragma.columnInt(0);
    }
    if (version > store::kSchemaVersion)
        return failWith(StoreFileProblem::Newer, QStringLiteral("schema version %1").arg(version), detail);
    // SQLite gives 0 to a file that never set a version, so such a file, or one with a negative
    // value, counts as foreign.
    if (version < 1)
        return failWith(StoreFileProblem::Foreign, QStringLiteral("no schema version"), detail);
    {
        // One trigger or view is enough to refuse the file, and the first one found is named in
        // the detail.
        SqliteStatement code = db->prepare(
            QStringLiteral("SELECT type, name FROM sqlite_schema WHERE type IN ('trigger', 'view') LIMIT 1"));
        if (code.next())
            return failWith(StoreFileProblem::Foreign,
                            QStringLiteral("holds the %1 %2").arg(code.columnText(0), code.columnText(1)), detail);
        // No row means either that none exist or that the read failed; failed() tells the two
        // apart.
        if (code.failed())
            return failWith(StoreFileProblem::Damaged, db->lastError(), detail);
    }
    for (const QString &sql : {probeSql(FCPProject::schema()), probeSql(WorkSession::schema()),
                               probeSql(IdlePeriod::schema()), probeSql(Client::schema()),
                               probeSql(Invoice::schema())}) {
        // Preparing fails when a table or column is missing, and lastError() then names it.
        if (!db->prepare(sql).isValid())
            return failWith(StoreFileProblem::Foreign, db->lastError(), detail);
    }

    SqliteStatement integrity = db->prepare(QStringLiteral("PRAGMA integrity_check"));
    QStringList report;
    // Each report line is stepped through, but only the first three are kept; a sound file reports
    // exactly one line, "ok".
    while (integrity.next()) {
        if (report.size() < kReportedProblems)
            report << integrity.columnText(0);
    }
    // A failed step ends the loop early, so the failure is checked before the report is judged.
    if (integrity.failed())
        return failWith(StoreFileProblem::Damaged, db->lastError(), detail);
    // An empty report also differs from {"ok"} and counts as damaged, with an empty detail.
    if (report != QStringList{QStringLiteral("ok")})
        return failWith(StoreFileProblem::Damaged, report.join(QStringLiteral("; ")), detail);
    return StoreFileProblem::None;
}

} // namespace tolm
