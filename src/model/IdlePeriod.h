/*
 * Declares the stored idle-period record of a work session: its stored fields, the column list
 * used for query conditions and sort orders, and accessors whose setters go through assign. It
 * refers to its session only weakly.
 */
#pragma once

#include "model/WorkSession.h"

namespace tolm {

// A stretch of idleness inside a session; read through WorkSession::totalIdle.
class IdlePeriod final : public Record {
    // Passkey: only this class and its friends (the repository and ModelContext) can make a Key,
    // so the public constructor cannot be called from anywhere else.
    struct Key {
        explicit Key() = default;
    };

public:
    struct Fields {
        QUuid id;
        QDateTime startedAt;
        QDateTime endedAt;
        double duration = 0;
    };

// Each entry is (field, declared default, compared in NFC); none of these columns has a declared
// default or NFC comparison.
#define TOLM_IDLEPERIOD_COLUMNS(X)                                                                                     \
    X(id, "", false)                                                                                                   \
    X(startedAt, "", false)                                                                                            \
    X(endedAt, "", false)                                                                                              \
    X(duration, "", false)
#define TOLM_COLUMN_ENUM(name, constraint, nfc) name,
    enum class Column { TOLM_IDLEPERIOD_COLUMNS(TOLM_COLUMN_ENUM) };
#undef TOLM_COLUMN_ENUM
    using Parent = WorkSession;

    static const store::TableSchema<Fields> &schema();

    // Tracking never records idle periods; this serves stores written elsewhere and tests.
    static std::shared_ptr<IdlePeriod> create(const SessionPtr &session, const QDateTime &startedAt,
                                              const QDateTime &endedAt, double duration);

    explicit IdlePeriod(Key) {}
    RecordKind kind() const override { return RecordKind::IdlePeriod; }

    const QUuid &id() const { return m.id; }
    void setId(const QUuid &value) { assign(m.id, value); }
    SessionPtr session() const;
    void setSession(const SessionPtr &session);
    const QDateTime &startedAt() const { return m.startedAt; }
    void setStartedAt(const QDateTime &value) { assign(m.startedAt, value); }
    const QDateTime &endedAt() const { return m.endedAt; }
    void setEndedAt(const QDateTime &value) { assign(m.endedAt, value); }
    double duration() const { return m.duration; }
    void setDuration(double value) { assign(m.duration, value); }

    const Fields &fields() const { return m; }

private:
    template <class R> friend class store::Repository;
    friend class ModelContext;

    Fields m;
    // A weak pointer, so an idle period never keeps its session alive.
    std::weak_ptr<WorkSession> m_session;
};

using IdlePeriodPtr = std::shared_ptr<IdlePeriod>;

} // namespace tolm
