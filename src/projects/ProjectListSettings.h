#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tolm {

class Preferences;

// How the projects inside a group are ordered ("zlb.projectSortOrder"); any other stored value acts as
// LastActivity.
enum class ProjectSortOrder { LastActivity = 0, Created = 1, Name = 2 };

// The preferences of the project list: the four toolbar toggles, the height of the standalone panel,
// and the per-group metadata (manual order, groups created by hand, colours, pins, expansion) kept as
// JSON text. A group has no record of its own: its metadata is keyed by its name.
//
// Nothing is cached: every read decodes the stored text, every change decodes, changes and writes the
// whole value back at once. A key that holds no readable JSON of the right shape reads as empty and is
// only replaced when an operation writes it. The reports read groupColors() and the clients
// customGroups() through this class.
class ProjectListSettings {
public:
    static constexpr const char *kShowHidden = "projectList.showHidden";
    static constexpr const char *kShowPaid = "projectList.showPaid";
    static constexpr const char *kBottomPanelHeight = "projectList.bottomPanelHeight";
    static constexpr const char *kGroupOrder = "zlb.groupOrder";
    static constexpr const char *kCustomGroups = "zlb.customGroups";
    static constexpr const char *kGroupColors = "zlb.groupColors";
    static constexpr const char *kPinnedGroups = "zlb.pinnedGroups";
    static constexpr const char *kExpandedGroups = "zlb.expandedGroups";
    static constexpr const char *kProjectSortOrder = "zlb.projectSortOrder";
    static constexpr const char *kGroupSortAuto = "zlb.groupSortAuto";

    static constexpr double kDefaultBottomPanelHeight = 260;
    // The colour a group gets when none is chosen yet (entry 4 of the palette).
    static constexpr const char *kDefaultGroupColor = "#1982C4";

    explicit ProjectListSettings(Preferences &preferences) : m_preferences(preferences) {}
    Preferences &preferences() const { return m_preferences; }

    // True for the keys above: a change of one of them changes what the list shows.
    static bool isListKey(const QString &key);

    // The eight colours offered for groups, in order.
    static const QStringList &colorPalette();
    // A uniformly random entry of the palette.
    static QString randomPaletteColor();

    // ---- toggles of the toolbar
    bool showHidden() const;
    void setShowHidden(bool show) const;
    bool showPaid() const;
    void setShowPaid(bool show) const;
    ProjectSortOrder projectSortOrder() const;
    // The stored number (0, 1, 2, or whatever another version wrote).
    qint64 projectSortOrderValue() const;
    void setProjectSortOrder(ProjectSortOrder order) const;
    bool groupSortAuto() const;
    void setGroupSortAuto(bool automatic) const;
    double bottomPanelHeight() const;
    void setBottomPanelHeight(double height) const;

    // ---- decoded group metadata
    QStringList groupOrder() const;
    void saveGroupOrder(const QStringList &order) const;
    QSet<QString> customGroups() const;
    QHash<QString, QString> groupColors() const;
    QStringList pinnedGroups() const;
    QHash<QString, bool> expandedGroups() const;

    // ---- operations on the metadata alone
    // A group without a stored entry is expanded.
    bool isGroupExpanded(const QString &name) const;
    void setGroupExpanded(const QString &name, bool expanded) const;
    void setGroupColor(const QString &name, const QString &color) const;
    void removeGroupColor(const QString &name) const;
    // Pins at the end of the pin order (once); writes the list in any case.
    void pinGroup(const QString &name) const;
    // Removes every pin of the name; writes the list in any case.
    void unpinGroup(const QString &name) const;
    // Swaps the name's first entry in the manual order with its neighbour above (up) or below; nothing
    // at either end or for a name the order lacks.
    void moveGroup(const QString &name, bool up) const;
    // A group created by hand: listed even without projects, appended to the order, given its colour.
    void addCustomGroup(const QString &name, const QString &color) const;
    // Writes the custom groups as a JSON array in plain text order.
    void saveCustomGroups(const QSet<QString> &names) const;
    void savePinnedGroups(const QStringList &names) const;
    void saveExpandedGroups(const QHash<QString, bool> &expanded) const;
    void saveGroupColors(const QHash<QString, QString> &colors) const;

private:
    Preferences &m_preferences;
};

} // namespace tolm
