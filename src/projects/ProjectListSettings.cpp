/*
 * Reads and writes the project list's preferences, each stored under its own key, through a
 * Preferences object: plain toggles, sort order and panel height as scalars, and group metadata as
 * compact JSON text. There are name arrays (group order, custom groups, pins) and name-keyed maps
 * (colours, expanded state). Each operation reads the whole value, changes it and writes the whole
 * value back, so an operation never keeps state between calls. Decoding errors fall back to empty
 * collections rather than failing.
 */
#include "projects/ProjectListSettings.h"

#include "model/JsonStringList.h"
#include "model/PlainTextOrder.h"
#include "model/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace tolm {

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

// The JSON object of texts (or of Booleans) stored under `name`; empty when the text is missing, not an
// object, or holds a value of another kind.
template <class T> QHash<QString, T> readMap(const Preferences &preferences, const char *name)
{
    // A missing key decodes as "{}", so an absent map reads as empty without counting as an error.
    const QString text = preferences.textValue(key(name), QStringLiteral("{}"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    const QJsonObject object = document.object();
    QHash<QString, T> map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QVariant value = it.value().toVariant();
        // One value of the wrong kind drops the whole map, not just that entry; for bool,
        // {"A":true,"B":"x"} reads as empty.
        if (value.typeId() != QMetaType::fromType<T>().id())
            return {};
        map.insert(it.key(), value.value<T>());
    }
    return map;
}

template <class T> void writeMap(Preferences &preferences, const char *name, const QHash<QString, T> &map)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), it.value());
    // QString and bool both convert implicitly to QJsonValue, which lets one template write both
    // maps.
    preferences.setValue(key(name), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QStringList readArray(const Preferences &preferences, const char *name)
{
    // A missing key reads as "[]"; text that does not decode as a string list also gives an empty
    // list.
    return stringListFromJson(preferences.textValue(key(name), QStringLiteral("[]"))).value_or(QStringList());
}

void writeArray(Preferences &preferences, const char *name, const QStringList &list)
{
    preferences.setValue(key(name), stringListToJson(list));
}

} // namespace

bool ProjectListSettings::isListKey(const QString &name)
{
    // The set is built once, on the first call; any key outside it answers false.
    static const QSet<QString> keys = {
        key(kShowHidden),    key(kShowPaid),      key(kBottomPanelHeight), key(kGroupOrder),
        key(kCustomGroups),  key(kGroupColors),   key(kPinnedGroups),      key(kExpandedGroups),
        key(kProjectSortOrder), key(kGroupSortAuto)};
    return keys.contains(name);
}

const QStringList &ProjectListSettings::colorPalette()
{
    static const QStringList palette = {"#EF233C", "#FF6B35", "#FFCA3A", "#1A936F",
                                        "#1982C4", "#6A4C93", "#004E89", "#8AC926"};
    return palette;
}

QString ProjectListSettings::randomPaletteColor()
{
    const QStringList &palette = colorPalette();
    // This guard keeps bounded() from being called with zero.
    if (palette.isEmpty())
        return QString::fromLatin1(kDefaultGroupColor);
    // bounded(n) yields 0 to n-1, so with the eight entries above the index falls between 0 and 7.
    return palette.at(int(QRandomGenerator::system()->bounded(quint32(palette.size()))));
}

// ---- toggles

bool ProjectListSettings::showHidden() const { return m_preferences.boolValue(key(kShowHidden), false); }
void ProjectListSettings::setShowHidden(bool show) const { m_preferences.setValue(key(kShowHidden), show); }
bool ProjectListSettings::showPaid() const { return m_preferences.boolValue(key(kShowPaid), true); }
void ProjectListSettings::setShowPaid(bool show) const { m_preferences.setValue(key(kShowPaid), show); }

qint64 ProjectListSettings::projectSortOrderValue() const
{
    return m_preferences.integerValue(key(kProjectSortOrder), 0);
}

ProjectSortOrder ProjectListSettings::projectSortOrder() const
{
    // Only 1 and 2 are mapped; 0 (the default when nothing is stored) and any other number read as
    // LastActivity.
    switch (projectSortOrderValue()) {
    case 1:
        return ProjectSortOrder::Created;
    case 2:
        return ProjectSortOrder::Name;
    default:
        return ProjectSortOrder::LastActivity;
    }
}

void ProjectListSettings::setProjectSortOrder(ProjectSortOrder order) const
{
    m_preferences.setValue(key(kProjectSortOrder), qint64(order));
}

bool ProjectListSettings::groupSortAuto() const { return m_preferences.boolValue(key(kGroupSortAuto), true); }
void ProjectListSettings::setGroupSortAuto(bool automatic) const
{
    m_preferences.setValue(key(kGroupSortAuto), automatic);
}

double ProjectListSettings::bottomPanelHeight() const
{
    return m_preferences.realValue(key(kBottomPanelHeight), kDefaultBottomPanelHeight);
}

void ProjectListSettings::setBottomPanelHeight(double height) const
{
    m_preferences.setValue(key(kBottomPanelHeight), height);
}

// ---- decoded metadata

QStringList ProjectListSettings::groupOrder() const { return readArray(m_preferences, kGroupOrder); }
void ProjectListSettings::saveGroupOrder(const QStringList &order) const { writeArray(m_preferences, kGroupOrder, order); }

QSet<QString> ProjectListSettings::customGroups() const
{
    const QStringList names = readArray(m_preferences, kCustomGroups);
    return QSet<QString>(names.cbegin(), names.cend());
}

void ProjectListSettings::saveCustomGroups(const QSet<QString> &names) const
{
    // Sorting makes the same set always produce the same stored text, whatever the QSet's
    // iteration order.
    QStringList sorted(names.cbegin(), names.cend());
    sortPlainText(sorted);
    writeArray(m_preferences, kCustomGroups, sorted);
}

QHash<QString, QString> ProjectListSettings::groupColors() const { return readMap<QString>(m_preferences, kGroupColors); }
void ProjectListSettings::saveGroupColors(const QHash<QString, QString> &colors) const
{
    writeMap(m_preferences, kGroupColors, colors);
}

QStringList ProjectListSettings::pinnedGroups() const { return readArray(m_preferences, kPinnedGroups); }
void ProjectListSettings::savePinnedGroups(const QStringList &names) const
{
    writeArray(m_preferences, kPinnedGroups, names);
}

QHash<QString, bool> ProjectListSettings::expandedGroups() const { return readMap<bool>(m_preferences, kExpandedGroups); }
void ProjectListSettings::saveExpandedGroups(const QHash<QString, bool> &expanded) const
{
    writeMap(m_preferences, kExpandedGroups, expanded);
}

// ---- operations

bool ProjectListSettings::isGroupExpanded(const QString &name) const { return expandedGroups().value(name, true); }

void ProjectListSettings::setGroupExpanded(const QString &name, bool expanded) const
{
    // Read-modify-write over the whole map; other groups' entries are kept as they were. A group
    // never stored reads as expanded.
    QHash<QString, bool> all = expandedGroups();
    all.insert(name, expanded);
    saveExpandedGroups(all);
}

void ProjectListSettings::setGroupColor(const QString &name, const QString &color) const
{
    QHash<QString, QString> colors = groupColors();
    colors.insert(name, color);
    saveGroupColors(colors);
}

void ProjectListSettings::removeGroupColor(const QString &name) const
{
    QHash<QString, QString> colors = groupColors();
    colors.remove(name);
    saveGroupColors(colors);
}

void ProjectListSettings::pinGroup(const QString &name) const
{
    QStringList pins = pinnedGroups();
    // Pinning an already pinned name adds no duplicate, although the list is still written back.
    if (!pins.contains(name))
        pins.append(name);
    savePinnedGroups(pins);
}

void ProjectListSettings::unpinGroup(const QString &name) const
{
    QStringList pins = pinnedGroups();
    // Removes every occurrence of the name, and unpinning an unknown name leaves the list
    // unchanged.
    pins.removeAll(name);
    savePinnedGroups(pins);
}

void ProjectListSettings::moveGroup(const QString &name, bool up) const
{
    QStringList order = groupOrder();
    const qsizetype at = order.indexOf(name);
    if (at < 0)
        return;
    // The group swaps with its neighbour: with order [A,B,C], moving B up gives target 0 and
    // [B,A,C]. Moving A up gives -1, so nothing is saved; an unknown name also saves nothing.
    const qsizetype target = up ? at - 1 : at + 1;
    if (target < 0 || target >= order.size())
        return;
    order.swapItemsAt(at, target);
    saveGroupOrder(order);
}

void ProjectListSettings::addCustomGroup(const QString &name, const QString &color) const
{
    QSet<QString> custom = customGroups();
    custom.insert(name);
    saveCustomGroups(custom);
    QStringList order = groupOrder();
    // Re-adding a known group keeps its place in the order, but its colour below is overwritten
    // every time.
    if (!order.contains(name)) {
        order.append(name);
        saveGroupOrder(order);
    }
    setGroupColor(name, color);
}

} // namespace tolm
