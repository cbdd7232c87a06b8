/*
 * Holds the new-project sheet's values and turns them into a stored project. The group choice is a
 * string in m_selectedEvent: empty, a group name, or kPendingGroup while a name is typed in the
 * new-group row. createInlineGroup writes the typed group into the list settings. createProject
 * calls it first, so the pending choice becomes a real name before the project is built.
 */
#include "projects/NewProjectForm.h"

#include "model/AppSettings.h"
#include "model/BlankTrimming.h"
#include "model/ModelContext.h"
#include "projects/ProjectGrouping.h"
#include "projects/ProjectListSettings.h"
#include "projects/ProjectsLog.h"
#include "model/BudgetRules.h"

namespace tolm {

const QStringList &NewProjectForm::palette()
{
    static const QStringList colors = {
        QStringLiteral("#FF6B35"), QStringLiteral("#F7C59F"), QStringLiteral("#1A936F"), QStringLiteral("#88D498"),
        QStringLiteral("#004E89"), QStringLiteral("#1982C4"), QStringLiteral("#6A4C93"), QStringLiteral("#EF233C"),
        QStringLiteral("#FFCA3A"), QStringLiteral("#8AC926"),
    };
    return colors;
}

NewProjectForm::NewProjectForm(ModelContext &context, const ProjectListSettings &settings,
                               QHash<QString, QString> groupColors, const std::optional<QString> &preselectedGroup)
    : m_context(context), m_settings(settings), m_groupColors(std::move(groupColors)),
      m_selectedColor(m_groupColors.value(preselectedGroup.value_or(QString()), QString::fromLatin1(kDefaultColor))),
      m_selectedEvent(preselectedGroup.value_or(QString()))
{}

bool NewProjectForm::setRateText(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    // A cleared field means the default rate, so 0 is stored and the text counts as readable.
    if (trimmed.isEmpty()) {
        m_hourlyRate = 0;
        return true;
    }
    const std::optional<double> value = readTypedNumber(trimmed);
    if (!value)
        return false;
    m_hourlyRate = *value;
    return true;
}

QStringList NewProjectForm::groupNames() const
{
    return knownGroupNames(m_context.fetch(Query<FCPProject>()), m_settings.customGroups());
}

QString NewProjectForm::pendingGroupName() const
{
    return m_showNewGroupField ? trimBlanks(m_newGroupName) : QString();
}

void NewProjectForm::selectGroup(const QString &value)
{
    if (value == QLatin1String(kNewGroupTag)) {
        m_showNewGroupField = true;
        m_selectedEvent = QString::fromLatin1(kPendingGroup);
        return;
    }
    m_selectedEvent = value;
    // An empty or pending choice keeps the current colour and leaves the new-group row as it is.
    if (value.isEmpty() || value == QLatin1String(kPendingGroup))
        return;
    const auto color = m_groupColors.constFind(value);
    // A group without a recorded colour is still chosen, but the colour, the row and its typed
    // name stay unchanged.
    if (color == m_groupColors.cend())
        return;
    m_selectedColor = *color;
    m_showNewGroupField = false;
    m_newGroupName.clear();
}

void NewProjectForm::setNewGroupName(const QString &name)
{
    if (name == m_newGroupName)
        return;
    m_newGroupName = name;
    // Typing while the row is hidden only stores the text.
    if (m_showNewGroupField)
        m_selectedEvent = QString::fromLatin1(kPendingGroup);
}

void NewProjectForm::createInlineGroup()
{
    const QString name = trimBlanks(m_newGroupName);
    if (name.isEmpty())
        return;
    // The custom-group set and the colour map are read from the settings at this moment and
    // written back with the new name added.
    QSet<QString> custom = m_settings.customGroups();
    custom.insert(name);
    m_settings.saveCustomGroups(custom);
    QHash<QString, QString> colors = m_settings.groupColors();
    colors.insert(name, m_selectedColor);
    m_settings.saveGroupColors(colors);
    m_selectedEvent = name;
    m_showNewGroupField = false;
    m_newGroupName.clear();
}

void NewProjectForm::cancelInlineGroup()
{
    m_showNewGroupField = false;
    m_newGroupName.clear();
}

bool NewProjectForm::canCreate() const
{
    return !trimBlanks(m_name).isEmpty();
}

ProjectPtr NewProjectForm::createProject(const AppSettings &settings, const Clock &clock)
{
    if (!canCreate())
        return nullptr;
    if (m_showNewGroupField)
        createInlineGroup();
    std::optional<QString> group;
    // The pending marker never reaches the project: if createInlineGroup left it in place because
    // the typed name was blank, the project gets no group.
    if (!m_selectedEvent.isEmpty() && m_selectedEvent != QLatin1String(kPendingGroup))
        group = m_selectedEvent;
    // A manual project: no application code. A rate of 0 stands for the default rate.
    auto project =
        FCPProject::create(m_name, group, m_selectedColor, QString(), settings.defaultHourlyRate(), clock.now());
    // Only a positive typed rate overrides the default rate passed to create; 0 or a negative
    // value keeps the default.
    if (m_hourlyRate > 0)
        project->setHourlyRate(m_hourlyRate);
    const QString pattern = trimBlanks(m_urlPattern);
    if (!pattern.isEmpty())
        project->setUrlPattern(pattern);
    m_context.insert(project);
    if (!m_context.save())
        qCWarning(lcProjects) << "saving the new project failed; it stays for the next save";
    return project;
}

} // namespace tolm
