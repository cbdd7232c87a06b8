#pragma once

#include "model/Record.h"
#include "model/StoreColumns.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace tolm {

class WorkSession;

// A tracked project: a document detected in a creative application, or one entered by hand. It owns its
// work sessions; deleting it deletes them.
class FCPProject final : public Record {
    struct Key {
        explicit Key() = default;
    };

public:
    // The stored fields in their order, with their declared defaults.
    struct Fields {
        QUuid id;
        QString name;
        std::optional<QString> eventName;
        QDateTime createdAt;
        QString color;
        std::optional<double> hourlyRate;
        bool isArchived = false;
        bool isPaid = false;
        std::optional<QDateTime> paidAt;
        bool isHidden = false;
        std::optional<QString> notes;
        std::optional<double> budgetHours;
        std::optional<QString> urlPattern;
        QString appSource = QStringLiteral("FCP");
        std::optional<QString> originalFilePath;
        std::optional<QString> autoDetectedName;
        bool isIgnored = false;
    };

    // Columns for query conditions and sort orders (field, declared default, compared in NFC).
#define TOLM_FCPPROJECT_COLUMNS(X)                                                                                     \
    X(id, "", false)                                                                                                   \
    X(name, "", true)                                                                                                  \
    X(eventName, "", true)                                                                                             \
    X(createdAt, "", false)                                                                                            \
    X(color, "", false)                                                                                                \
    X(hourlyRate, "", false)                                                                                           \
    X(isArchived, "DEFAULT 0", false)                                                                                  \
    X(isPaid, "DEFAULT 0", false)                                                                                      \
    X(paidAt, "", false)                                                                                               \
    X(isHidden, "DEFAULT 0", false)                                                                                    \
    X(notes, "", false)                                                                                                \
    X(budgetHours, "", false)                                                                                          \
    X(urlPattern, "", false)                                                                                           \
    X(appSource, "DEFAULT 'FCP'", true)                                                                                \
    X(originalFilePath, "", false)                                                                                     \
    X(autoDetectedName, "", true)                                                                                      \
    X(isIgnored, "DEFAULT 0", false)
#define TOLM_COLUMN_ENUM(name, constraint, nfc) name,
    enum class Column { TOLM_FCPPROJECT_COLUMNS(TOLM_COLUMN_ENUM) };
#undef TOLM_COLUMN_ENUM

    static const store::TableSchema<Fields> &schema();

    // A new project, not yet inserted: a fresh id, created now, with the default hourly rate of the
    // shared settings when that is above 0 (no rate otherwise), and no sessions.
    static std::shared_ptr<FCPProject> create(const QString &name, const std::optional<QString> &eventName,
                                              const QString &color, const QString &appSource,
                                              const Clock &clock = SystemClock::shared());
    // The same with the default rate and the creation time given.
    static std::shared_ptr<FCPProject> create(const QString &name, const std::optional<QString> &eventName,
                                              const QString &color, const QString &appSource,
                                              double defaultHourlyRate, const QDateTime &now);

    explicit FCPProject(Key) {}
    RecordKind kind() const override { return RecordKind::Project; }

    const QUuid &id() const { return m.id; }
    void setId(const QUuid &value) { assign(m.id, value); }
    // Names are kept in Unicode NFC, so that store queries can compare them exactly.
    const QString &name() const { return m.name; }
    void setName(const QString &value);
    // The group (job) the project belongs to; absent means no group.
    const std::optional<QString> &eventName() const { return m.eventName; }
    void setEventName(const std::optional<QString> &value);
    const QDateTime &createdAt() const { return m.createdAt; }
    void setCreatedAt(const QDateTime &value) { assign(m.createdAt, value); }
    // "#RRGGBB".
    const QString &color() const { return m.color; }
    void setColor(const QString &value) { assign(m.color, value); }
    const std::optional<double> &hourlyRate() const { return m.hourlyRate; }
    void setHourlyRate(const std::optional<double> &value) { assign(m.hourlyRate, value); }
    bool isArchived() const { return m.isArchived; }
    void setIsArchived(bool value) { assign(m.isArchived, value); }
    bool isPaid() const { return m.isPaid; }
    void setIsPaid(bool value) { assign(m.isPaid, value); }
    const std::optional<QDateTime> &paidAt() const { return m.paidAt; }
    void setPaidAt(const std::optional<QDateTime> &value) { assign(m.paidAt, value); }
    bool isHidden() const { return m.isHidden; }
    void setIsHidden(bool value) { assign(m.isHidden, value); }
    const std::optional<QString> &notes() const { return m.notes; }
    void setNotes(const std::optional<QString> &value) { assign(m.notes, value); }
    const std::optional<double> &budgetHours() const { return m.budgetHours; }
    void setBudgetHours(const std::optional<double> &value) { assign(m.budgetHours, value); }
    const std::optional<QString> &urlPattern() const { return m.urlPattern; }
    void setUrlPattern(const std::optional<QString> &value) { assign(m.urlPattern, value); }
    // Code of the application the project was detected in; "" for projects entered by hand.
    const QString &appSource() const { return m.appSource; }
    void setAppSource(const QString &value);
    const std::optional<QString> &originalFilePath() const { return m.originalFilePath; }
    void setOriginalFilePath(const std::optional<QString> &value) { assign(m.originalFilePath, value); }
    const std::optional<QString> &autoDetectedName() const { return m.autoDetectedName; }
    void setAutoDetectedName(const std::optional<QString> &value);
    bool isIgnored() const { return m.isIgnored; }
    void setIsIgnored(bool value) { assign(m.isIgnored, value); }

    // The project's sessions (read from the store on first use; kept in step with WorkSession::setProject).
    QList<std::shared_ptr<WorkSession>> sessions() const;

    // Sum of the sessions' active seconds; 0 without sessions.
    double totalDuration() const;
    // Rate times tracked hours; absent without a rate or without tracked time.
    std::optional<double> earnings() const;

    const Fields &fields() const { return m; }

private:
    template <class R> friend class store::Repository;
    friend class WorkSession;
    friend class ModelContext;

    const store::ChildList<WorkSession> &sessionList() const;

    Fields m;
    mutable store::ChildList<WorkSession> m_sessions;
};

using ProjectPtr = std::shared_ptr<FCPProject>;

} // namespace tolm
