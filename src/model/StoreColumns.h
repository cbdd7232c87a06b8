#pragma once

// How the fields of a record map onto the columns of its table: one descriptor per field, built from a
// pointer to the member, so binding and reading need no hand-written code per column.

#include "model/SqliteDatabase.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace tolm::store {

// Conversion of one field type to and from its column.
template <class V> struct ColumnType;

template <> struct ColumnType<QString> {
    static constexpr const char *declaration = "TEXT NOT NULL";
    static void bind(SqliteStatement &s, int i, const QString &v) { s.bindText(i, v); }
    static void read(const SqliteStatement &s, int i, QString &v) { v = s.columnText(i); }
};

template <> struct ColumnType<double> {
    static constexpr const char *declaration = "REAL NOT NULL";
    static void bind(SqliteStatement &s, int i, double v) { s.bindDouble(i, v); }
    static void read(const SqliteStatement &s, int i, double &v) { v = s.columnDouble(i); }
};

template <> struct ColumnType<bool> {
    static constexpr const char *declaration = "INTEGER NOT NULL";
    static void bind(SqliteStatement &s, int i, bool v) { s.bindInt(i, v ? 1 : 0); }
    static void read(const SqliteStatement &s, int i, bool &v) { v = s.columnInt(i) != 0; }
};

// Identifiers are kept as their 16 bytes.
template <> struct ColumnType<QUuid> {
    static constexpr const char *declaration = "BLOB NOT NULL";
    static void bind(SqliteStatement &s, int i, const QUuid &v) { s.bindBlob(i, v.toRfc4122()); }
    static void read(const SqliteStatement &s, int i, QUuid &v)
    {
        int size = 0;
        const char *data = s.columnData(i, &size);
        v = size == 16 ? QUuid::fromRfc4122(QByteArrayView(data, size)) : QUuid();
    }
};

// Points in time are kept as milliseconds since 1970 UTC and read back in UTC (compare them as instants;
// convert with toLocalTime() to show them). An invalid date-time is kept as NULL.
template <> struct ColumnType<QDateTime> {
    static constexpr const char *declaration = "INTEGER";
    static void bind(SqliteStatement &s, int i, const QDateTime &v)
    {
        if (v.isValid())
            s.bindInt(i, v.toMSecsSinceEpoch());
        else
            s.bindNull(i);
    }
    static void read(const SqliteStatement &s, int i, QDateTime &v)
    {
        v = s.isNull(i) ? QDateTime() : QDateTime::fromMSecsSinceEpoch(s.columnInt(i), Qt::UTC);
    }
};

template <> struct ColumnType<QByteArray> {
    static constexpr const char *declaration = "BLOB NOT NULL";
    static void bind(SqliteStatement &s, int i, const QByteArray &v) { s.bindBlob(i, v); }
    static void read(const SqliteStatement &s, int i, QByteArray &v) { v = s.columnBlob(i); }
};

// An absent value is NULL.
template <class V> struct ColumnType<std::optional<V>> {
    static constexpr const char *declaration =
        std::is_same_v<V, QString> ? "TEXT" : std::is_same_v<V, double> ? "REAL" : std::is_same_v<V, QByteArray> ? "BLOB" : "INTEGER";
    static void bind(SqliteStatement &s, int i, const std::optional<V> &v)
    {
        if (v)
            ColumnType<V>::bind(s, i, *v);
        else
            s.bindNull(i);
    }
    static void read(const SqliteStatement &s, int i, std::optional<V> &v)
    {
        if (s.isNull(i)) {
            v.reset();
        } else {
            V value{};
            ColumnType<V>::read(s, i, value);
            v = std::move(value);
        }
    }
};

// One stored field: its column name, declaration, and how it is bound and read.
template <class Fields> struct Column {
    const char *name;
    const char *declaration;
    const char *constraint; // a declared default, or ""
    bool normalizedText;    // text compared in Unicode NFC: query values are normalised too
    void (*bind)(SqliteStatement &, int, const Fields &);
    void (*read)(const SqliteStatement &, int, Fields &);
};

template <class T> struct MemberOf;
template <class C, class V> struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

template <auto Member>
constexpr Column<typename MemberOf<decltype(Member)>::Class> column(const char *name, const char *constraint,
                                                                   bool normalizedText)
{
    using Fields = typename MemberOf<decltype(Member)>::Class;
    using Value = typename MemberOf<decltype(Member)>::Value;
    return {name, ColumnType<Value>::declaration, constraint, normalizedText,
            [](SqliteStatement &s, int i, const Fields &f) { ColumnType<Value>::bind(s, i, f.*Member); },
            [](const SqliteStatement &s, int i, Fields &f) { ColumnType<Value>::read(s, i, f.*Member); }};
}

// One entry of a record's column list (X-macro), inside a member of the record where `Fields` names its
// field structure.
#define TOLM_COLUMN_DEF(name, constraint, nfc) store::column<&Fields::name>(#name, constraint, nfc),

// A record type's table: its name, its field columns in declaration order and, for the many side of a
// relationship, the column that holds the owner's row (deleting the owner deletes the row).
template <class Fields> struct TableSchema {
    const char *name;
    const Column<Fields> *columns;
    int columnCount;
    const char *parentColumn = nullptr;
    const char *parentTable = nullptr;
};

} // namespace tolm::store
