#pragma once

#include "model/Record.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <memory>
#include <variant>
#include <vector>

namespace tolm {

enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
enum class SortOrder { Ascending, Descending };

// A value compared with a column: bound as a parameter, converted like the column's own values
// (date-times as instants, identifiers as their bytes, texts of name columns in NFC).
class QueryValue {
public:
    using Variant = std::variant<bool, qint64, double, QString, QDateTime, QUuid>;
    QueryValue(bool v) : m_value(v) {}
    QueryValue(int v) : m_value(qint64(v)) {}
    QueryValue(qint64 v) : m_value(v) {}
    QueryValue(double v) : m_value(v) {}
    QueryValue(const QString &v) : m_value(v) {}
    QueryValue(const QDateTime &v) : m_value(v) {}
    QueryValue(const QUuid &v) : m_value(v) {}
    const Variant &value() const { return m_value; }

private:
    Variant m_value;
};

namespace store {

// The query conditions and sort keys, by column index: the SQL is put together from fixed fragments.
struct QueryTerms {
    enum class Test { Compare, IsNull, IsNotNull, In, Parent };
    struct Condition {
        int column; // -1 for the owner column
        Test test;
        Compare compare = Compare::Equal;
        std::vector<QueryValue> values;
        std::weak_ptr<Record> parent;
        bool parentGiven = false;
    };
    struct Sort {
        int column;
        SortOrder order;
    };
    std::vector<Condition> conditions;
    std::vector<Sort> sorts;
    int limit = -1;
};

} // namespace store

// A fetch of records of one type: conditions joined with AND, then sort keys, then an optional limit.
// Without a sort key the rows come in the order they were first stored.
//
//     auto today = context.fetch(Query<WorkSession>()
//                                    .where(WorkSession::Column::startedAt, Compare::GreaterOrEqual, dayStart)
//                                    .where(WorkSession::Column::startedAt, Compare::Less, nextDayStart)
//                                    .orderBy(WorkSession::Column::startedAt));
template <class R> class Query {
public:
    using Column = typename R::Column;

    Query &where(Column column, Compare compare, const QueryValue &value)
    {
        m_terms.conditions.push_back({int(column), store::QueryTerms::Test::Compare, compare, {value}, {}, false});
        return *this;
    }
    Query &whereNull(Column column)
    {
        m_terms.conditions.push_back({int(column), store::QueryTerms::Test::IsNull, Compare::Equal, {}, {}, false});
        return *this;
    }
    Query &whereNotNull(Column column)
    {
        m_terms.conditions.push_back({int(column), store::QueryTerms::Test::IsNotNull, Compare::Equal, {}, {}, false});
        return *this;
    }
    // The column equals one of the values; an empty list matches nothing.
    Query &whereIn(Column column, std::vector<QueryValue> values)
    {
        m_terms.conditions.push_back(
            {int(column), store::QueryTerms::Test::In, Compare::Equal, std::move(values), {}, false});
        return *this;
    }
    // Records owned by `parent` (sessions of a project, idle periods of a session); with a null parent,
    // records that have no owner.
    template <class Owner = R>
        requires requires { typename Owner::Parent; }
    Query &whereParent(const std::shared_ptr<typename Owner::Parent> &parent)
    {
        m_terms.conditions.push_back(
            {-1, store::QueryTerms::Test::Parent, Compare::Equal, {}, std::weak_ptr<Record>(parent), bool(parent)});
        return *this;
    }
    Query &orderBy(Column column, SortOrder order = SortOrder::Ascending)
    {
        m_terms.sorts.push_back({int(column), order});
        return *this;
    }
    Query &limit(int count)
    {
        m_terms.limit = count;
        return *this;
    }

    const store::QueryTerms &terms() const { return m_terms; }

private:
    store::QueryTerms m_terms;
};

} // namespace tolm
