#pragma once

#include "model/FCPProject.h"
#include "platform/Clock.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolm {

class AppSettings;
class ModelContext;
class ProjectListSettings;

// What the new-project sheet holds and does, without widgets: the name, the colour from the project
// palette, the group (none, an existing one, or one typed in place), the hourly rate and the browser
// URL pattern, and the creation of the manual project from them.
class NewProjectForm {
public:
    // The picker value of the entry that opens the new-group row (only for the instant of the choice).
    static constexpr const char *kNewGroupTag = "__NEW_GROUP__";
    // The picker value that stands for the group being typed in the new-group row.
    static constexpr const char *kPendingGroup = "__PENDING__";
    // The colour when the proposed group has none (the first palette entry).
    static constexpr const char *kDefaultColor = "#FF6B35";

    // The ten colours of the project palette, in order.
    static const QStringList &palette();

    // `groupColors`: the list's group colours when the sheet opens (read only, never again);
    // `preselectedGroup`: the group to propose.
    NewProjectForm(ModelContext &context, const ProjectListSettings &settings, QHash<QString, QString> groupColors,
                   const std::optional<QString> &preselectedGroup = std::nullopt);

    // ---- fields
    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QString &selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QString &color) { m_selectedColor = color; }
    double hourlyRate() const { return m_hourlyRate; }
    const QString &selectedEvent() const { return m_selectedEvent; }
    const QString &urlPattern() const { return m_urlPattern; }
    void setUrlPattern(const QString &pattern) { m_urlPattern = pattern; }
    bool showNewGroupField() const { return m_showNewGroupField; }
    const QString &newGroupName() const { return m_newGroupName; }

    // The rate as typed: a decimal comma or point ("12,5", "12.5"); empty text is 0 (the default rate).
    // Text that cannot be read, or a value that is not finite, leaves the rate as it was and returns false.
    bool setRateText(const QString &text);

    // ---- group picker
    // Every group name of the store's projects (whatever their state) and of the custom groups, once
    // each, in plain text order.
    QStringList groupNames() const;
    // The trimmed name being typed in the new-group row, while the row is shown; empty otherwise.
    QString pendingGroupName() const;
    // The picker's choice: "" (no group), a group name, kNewGroupTag (opens the new-group row and
    // chooses the pending entry) or kPendingGroup. Choosing a group that has a colour takes that colour
    // and closes the new-group row.
    void selectGroup(const QString &value);
    // Typing in the new-group row always chooses the pending entry.
    void setNewGroupName(const QString &name);
    // Records the typed group (a custom group with the current colour) and chooses it; nothing for a
    // blank name. The group stays recorded even when the sheet is then cancelled.
    void createInlineGroup();
    void cancelInlineGroup();

    // ---- creation
    // True while the name holds more than blanks.
    bool canCreate() const;
    // Records a typed group first, then inserts and saves the manual project (no application code);
    // nullptr and nothing stored for a blank name. A failed save is logged; the project stays in the
    // context for the next save.
    ProjectPtr createProject(const AppSettings &settings, const Clock &clock = SystemClock::shared());

private:
    ModelContext &m_context;
    const ProjectListSettings &m_settings;
    QHash<QString, QString> m_groupColors;

    QString m_name;
    QString m_selectedColor;
    double m_hourlyRate = 0;
    QString m_selectedEvent;
    QString m_urlPattern;
    bool m_showNewGroupField = false;
    QString m_newGroupName;
};

} // namespace tolm
