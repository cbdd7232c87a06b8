#pragma once

#include <QFlags>
#include <QList>
#include <QString>

#include <cmath>
#include <optional>

#include <memory>
#include <utility>

namespace tolm {

class ModelContext;
namespace store {
template <class R> class Repository;
template <class Child> class ChildList;
} // namespace store

// The five kinds of stored records, as flags so that a change or a save can name the kinds it touched.
enum class RecordKind : unsigned {
    Project = 0x1,
    Session = 0x2,
    IdlePeriod = 0x4,
    Client = 0x8,
    Invoice = 0x10,
};
Q_DECLARE_FLAGS(RecordKinds, RecordKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(RecordKinds)

// The outcome of writing a list into a JSON column of a record.
enum class [[nodiscard]] ListWrite {
    Written,
    NotEncodable,        // an element could not be written as JSON (a number that is not finite, an invalid date)
    StoredTextUnreadable // the column holds text that is not a readable list; it was kept (an empty list
                         // written over it, or an element appended to it)
};

// Base of every stored record. Records are plain C++ objects held by std::shared_ptr; a context keeps
// every record it has loaded or inserted, and gives the same object for every fetch of the same row,
// so two pointers denote the same stored record exactly when they are equal. Records with equal `id`
// values in different rows are different records.
//
// A setter changes the record at once and marks it changed in its context; the change reaches the file
// when the context is saved.
class Record : public std::enable_shared_from_this<Record> {
public:
    virtual ~Record() = default;
    Record(const Record &) = delete;
    Record &operator=(const Record &) = delete;

    virtual RecordKind kind() const = 0;

    // The context the record was inserted into or fetched from; null before insertion and after deletion.
    ModelContext *context() const { return m_context; }
    // Deleted from its context (the deletion may not be saved yet).
    bool isDeleted() const { return m_state == State::Deleted; }
    // Inserted but never written to the store.
    bool isNew() const { return m_state == State::New; }
    // The row of the record in its table; 0 while the record has never been written.
    qint64 storeKey() const { return m_key; }

protected:
    Record() = default;

    // Stores a new value of a field and reports the change; an equal value changes nothing. A number
    // that is not finite is refused (and logged): the store and the JSON lists cannot keep it.
    template <class Field, class Value> void assign(Field &field, Value &&value)
    {
        if constexpr (std::is_same_v<std::decay_t<Value>, double> ||
                      std::is_same_v<std::decay_t<Value>, std::optional<double>>) {
            if (!isFinite(value)) {
                refuseNonFinite();
                return;
            }
        }
        if (field == value)
            return;
        field = std::forward<Value>(value);
        didChange();
    }
    void didChange();
    // Gives `child` a new owner (or none), keeping both sides of the relationship in step.
    template <class Child, class Owner>
    static void relink(Child &child, std::weak_ptr<Owner> &link, const std::shared_ptr<Owner> &owner,
                       store::ChildList<Child> Owner::*list);

    // Replaces the text of a JSON list column with `text`, the encoded new list (`emptyList`: it holds
    // nothing). Refused, leaving the column as it is, when the list could not be encoded. Over text that
    // does not read as a list, an empty list is refused (a screen that showed the unreadable list as
    // empty would otherwise wipe it without anyone asking), and a list with elements is written after
    // the text it replaces has been logged.
    ListWrite writeJsonList(QString &column, bool columnReadable, const std::optional<QString> &text, bool emptyList);

private:
    template <class R> friend class store::Repository;
    friend class ModelContext;

    static bool isFinite(double value) { return std::isfinite(value); }
    static bool isFinite(const std::optional<double> &value) { return !value || std::isfinite(*value); }
    static void refuseNonFinite();

    enum class State : unsigned char { Detached, New, Stored, Deleted };

    ModelContext *m_context = nullptr;
    qint64 m_key = 0;
    State m_state = State::Detached;
    bool m_dirty = false;
};

namespace store {

// The records on the many side of a relationship (a project's sessions, a session's idle periods), held
// by their owner; each refers back to its owner weakly. A stored owner reads its list from the store on
// first use; afterwards the list is kept in step with every change of the relationship.
template <class Child> class ChildList {
public:
    const QList<std::shared_ptr<Child>> &items() const { return m_items; }
    bool isLoaded() const { return m_loaded; }
    void add(const std::shared_ptr<Child> &child)
    {
        if (m_loaded)
            m_items.append(child);
    }
    void remove(const Child *child)
    {
        m_items.removeIf([child](const std::shared_ptr<Child> &item) { return item.get() == child; });
    }
    void assign(QList<std::shared_ptr<Child>> items)
    {
        m_items = std::move(items);
        m_loaded = true;
    }
    void unload()
    {
        m_items.clear();
        m_loaded = false;
    }

private:
    QList<std::shared_ptr<Child>> m_items;
    bool m_loaded = true; // a new record has no children yet
};

} // namespace store
} // namespace tolm
