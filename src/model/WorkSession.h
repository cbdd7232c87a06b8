#pragma once

#include "model/FCPProject.h"

namespace tolm {

class IdlePeriod;

// One stretch of work on a project. It runs while `endedAt` is absent and owns its idle periods;
// deleting it deletes them and leaves its project in place.
class WorkSession final : public Record {
    struct Key {
        explicit Key() = default;
    };

public:
    struct Fields {
        QUuid id;
        QDateTime startedAt;
        std::optional<QDateTime> endedAt;
        double activeDuration = 0;
        std::optional<QString> notes;
        bool isManual = false;
        std::optional<QString> manualLabel;
    };

#define TOLM_WORKSESSION_COLUMNS(X)                                                                                    \
    X(id, "", false)                                                                                                   \
    X(startedAt, "", false)                                                                                            \
    X(endedAt, "", false)                                                                                              \
    X(activeDuration, "", false)                                                                                       \
    X(notes, "", false)                                                                                                \
    X(isManual, "DEFAULT 0", false)                                                                                    \
    X(manualLabel, "", false)
#define TOLM_COLUMN_ENUM(name, constraint, nfc) name,
    enum class Column { TOLM_WORKSESSION_COLUMNS(TOLM_COLUMN_ENUM) };
#undef TOLM_COLUMN_ENUM
    using Parent = FCPProject;

    static const store::TableSchema<Fields> &schema();

    // A new running session of the project (which may be absent), not yet inserted: a fresh id,
    // `activeDuration` 0, no idle periods. It joins the project's sessions at once.
    static std::shared_ptr<WorkSession> create(const ProjectPtr &project, const QDateTime &startedAt);

    explicit WorkSession(Key) {}
    RecordKind kind() const override { return RecordKind::Session; }

    const QUuid &id() const { return m.id; }
    void setId(const QUuid &value) { assign(m.id, value); }
    ProjectPtr project() const;
    // Moves the session to another project (or to none), keeping both sides of the relationship in step.
    void setProject(const ProjectPtr &project);
    const QDateTime &startedAt() const { return m.startedAt; }
    void setStartedAt(const QDateTime &value) { assign(m.startedAt, value); }
    const std::optional<QDateTime> &endedAt() const { return m.endedAt; }
    void setEndedAt(const std::optional<QDateTime> &value) { assign(m.endedAt, value); }
    // Worked seconds, idle time excluded.
    double activeDuration() const { return m.activeDuration; }
    void setActiveDuration(double value) { assign(m.activeDuration, value); }
    const std::optional<QString> &notes() const { return m.notes; }
    void setNotes(const std::optional<QString> &value) { assign(m.notes, value); }
    bool isManual() const { return m.isManual; }
    void setIsManual(bool value) { assign(m.isManual, value); }
    const std::optional<QString> &manualLabel() const { return m.manualLabel; }
    void setManualLabel(const std::optional<QString> &value) { assign(m.manualLabel, value); }

    QList<std::shared_ptr<IdlePeriod>> idlePeriods() const;

    // True while the session runs (`endedAt` absent).
    bool isActive() const { return !m.endedAt.has_value(); }
    // Sum of the idle periods' seconds; 0 without idle periods.
    double totalIdle() const;

    const Fields &fields() const { return m; }

private:
    template <class R> friend class store::Repository;
    friend class IdlePeriod;
    friend class FCPProject;
    friend class ModelContext;

    const store::ChildList<IdlePeriod> &idleList() const;

    Fields m;
    std::weak_ptr<FCPProject> m_project;
    mutable store::ChildList<IdlePeriod> m_idlePeriods;
};

using SessionPtr = std::shared_ptr<WorkSession>;

} // namespace tolm
