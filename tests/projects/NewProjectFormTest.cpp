// The new-project sheet's state and what creating stores, without widgets.
#include "ProjectsFixture.h"

#include "projects/NewProjectForm.h"

using namespace tolm;
using namespace tolm::test;

class NewProject : public ProjectsFixture {
protected:
    // Builds a form over the fixture's context and list, with an optional colour per group name
    // and an optional proposed group.
    NewProjectForm form(const QHash<QString, QString> &colors = {}, const std::optional<QString> &group = std::nullopt)
    {
        return NewProjectForm(*context, list, colors, group);
    }
    // All projects that an unfiltered FCPProject query returns from the context.
    QList<ProjectPtr> stored() { return context->fetch(Query<FCPProject>()); }
};

TEST_F(NewProject, StartsWithTheProposedGroupAndItsColour)
{
    const QHash<QString, QString> colors = {{QStringLiteral("Svadby"), QStringLiteral("#6A4C93")}};
    struct Case {
        std::optional<QString> group;
        const char *color;
        const char *event;
    } cases[] = {
        {QStringLiteral("Svadby"), "#6A4C93", "Svadby"},
        {QStringLiteral("Reklamy"), "#FF6B35", "Reklamy"}, // a group without a colour
        {std::nullopt, "#FF6B35", ""},
    };
    // A proposed group found in the colour map takes its colour. A group missing from the map, or
    // no group at all, leaves #FF6B35, and the event shows the group name or stays empty.
    for (const Case &c : cases) {
        const NewProjectForm f = form(colors, c.group);
        EXPECT_EQ(f.selectedColor(), QLatin1String(c.color));
        EXPECT_EQ(f.selectedEvent(), QLatin1String(c.event));
        EXPECT_FALSE(f.showNewGroupField());
    }
}

TEST_F(NewProject, RateReadsWhatASlovakUserTypesAndKeepsTheLastReadableValue)
{
    NewProjectForm f = form();
    struct Step {
        const char *typed;
        bool readable;
        double rate;
    } steps[] = {
        {"12,5", true, 12.5}, {"12.5", true, 12.5}, {"95", true, 95},   {"abc", false, 95}, {"inf", false, 95},
        {"nan", false, 95},   {"1e400", false, 95}, {" 40 ", true, 40}, {"", true, 0},      {"7,", true, 7},
    };
    // Comma and dot decimals read alike, surrounding blanks are trimmed, an empty field reads as 0
    // and a trailing comma is accepted. Anything that is not a finite number returns false and
    // keeps the last readable rate; 1e400 falls here because it overflows a double.
    for (const Step &s : steps) {
        EXPECT_EQ(f.setRateText(QString::fromUtf8(s.typed)), s.readable) << s.typed;
        EXPECT_EQ(f.hourlyRate(), s.rate) << s.typed;
    }
}

TEST_F(NewProject, ListsEveryGroupNameOnceInPlainOrder)
{
    addProject(QStringLiteral("a"), QStringLiteral("beta"));
    auto hidden = addProject(QStringLiteral("b"), QStringLiteral("Alfa"));
    hidden->setIsHidden(true);
    auto archived = addProject(QStringLiteral("c"), QStringLiteral("beta"));
    archived->setIsArchived(true);
    addProject(QStringLiteral("d"), std::nullopt);
    context->save();
    list.saveCustomGroups({QStringLiteral("Ženy"), QStringLiteral("beta")});
    // Names come from projects whatever their hidden or archived flag, and from the saved custom
    // groups, each once. A project without a group adds none. The expected order matches
    // comparison by character code, which puts Ž after every ASCII letter.
    EXPECT_EQ(form().groupNames(), QStringList({"Alfa", "beta", "Ženy"}));
}

TEST_F(NewProject, ChoosingAGroup)
{
    const QHash<QString, QString> colors = {{QStringLiteral("Svadby"), QStringLiteral("#6A4C93")}};
    NewProjectForm f = form(colors);
    f.setSelectedColor(QStringLiteral("#1A936F"));

    // The new-group tag opens the typing row and marks the pending entry as the selected event.
    f.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
    EXPECT_TRUE(f.showNewGroupField());
    EXPECT_EQ(f.selectedEvent(), QLatin1String(NewProjectForm::kPendingGroup));
    f.setNewGroupName(QStringLiteral("  Studio "));
    // The pending name is the typed text trimmed.
    EXPECT_EQ(f.pendingGroupName(), QStringLiteral("Studio"));

    // A group without a colour changes neither the colour nor the open row.
    f.selectGroup(QStringLiteral("Reklamy"));
    EXPECT_EQ(f.selectedColor(), QStringLiteral("#1A936F"));
    EXPECT_TRUE(f.showNewGroupField());
    // Typing again chooses the pending entry.
    f.setNewGroupName(QStringLiteral("Studio 2"));
    EXPECT_EQ(f.selectedEvent(), QLatin1String(NewProjectForm::kPendingGroup));
    // "No group" changes neither.
    f.selectGroup(QString());
    EXPECT_EQ(f.selectedColor(), QStringLiteral("#1A936F"));
    EXPECT_TRUE(f.showNewGroupField());
    // A group with a colour takes it and closes the row.
    f.selectGroup(QStringLiteral("Svadby"));
    EXPECT_EQ(f.selectedColor(), QStringLiteral("#6A4C93"));
    EXPECT_FALSE(f.showNewGroupField());
    EXPECT_EQ(f.newGroupName(), QString());
    EXPECT_EQ(f.selectedEvent(), QStringLiteral("Svadby"));
}

// Custom groups and colours are saved before the form exists, so the form reads them from the
// list.
TEST_F(NewProject, AGroupTypedInPlaceIsRecordedAtOnceWithTheCurrentColour)
{
    list.saveCustomGroups({QStringLiteral("Zoo")});
    list.saveGroupColors({{QStringLiteral("Svadby"), QStringLiteral("#111111")}});
    NewProjectForm f = form();
    f.setSelectedColor(QStringLiteral("#004E89"));
    f.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
    f.setNewGroupName(QStringLiteral("\tStudio "));
    // Records the trimmed name at once, with the colour selected at that moment. It then selects
    // the new group and closes the row.
    f.createInlineGroup();
    EXPECT_EQ(preferences.value(QLatin1String(ProjectListSettings::kCustomGroups)).toString(),
              QStringLiteral(R"(["Studio","Zoo"])"));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Studio")), QStringLiteral("#004E89"));
    EXPECT_EQ(f.selectedEvent(), QStringLiteral("Studio"));
    EXPECT_FALSE(f.showNewGroupField());
    EXPECT_TRUE(f.groupNames().contains(QStringLiteral("Studio")));

    // An existing group typed again: no duplicate, but its colour becomes the one chosen now.
    f.setSelectedColor(QStringLiteral("#8AC926"));
    f.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
    f.setNewGroupName(QStringLiteral("Svadby"));
    f.createInlineGroup();
    // The name existed only as a coloured group, so recording it adds it to the custom groups as
    // well.
    EXPECT_EQ(list.customGroups(), QSet<QString>({"Studio", "Zoo", "Svadby"}));
    EXPECT_EQ(list.groupColors().value(QStringLiteral("Svadby")), QStringLiteral("#8AC926"));

    // A blank name records nothing.
    f.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
    f.setNewGroupName(QStringLiteral("   "));
    f.createInlineGroup();
    EXPECT_EQ(list.customGroups().size(), 3);
    // The row stays open after a blank name.
    EXPECT_TRUE(f.showNewGroupField());
}

TEST_F(NewProject, CreatesAManualProject)
{
    struct Case {
        const char *what;
        double defaultRate;
        const char *typedRate;
        std::optional<double> rate;
    } cases[] = {
        {"rate left at 0, default 80", 80, "", 80.0},
        {"rate left at 0, no default", 0, "", std::nullopt},
        {"typed 95, default 80", 80, "95", 95.0},
        {"typed 95, no default", 0, "95", 95.0},
        {"typed 12,5", 0, "12,5", 12.5},
        {"unreadable after 30", 0, "30x", std::nullopt}, // typed "30" first, see below
    };
    // An untouched rate of 0 takes the settings' default when that default is non-zero, and is
    // stored as no rate otherwise. A typed rate always wins over the default.
    for (const Case &c : cases) {
        settings.defaultHourlyRate.set(c.defaultRate);
        NewProjectForm f = form();
        f.setName(QStringLiteral("  Spot 30 s "));
        // The unreadable row needs a readable value typed first. The failed parse keeps 30, and
        // that is the rate stored.
        if (QByteArray(c.typedRate) == "30x") {
            f.setRateText(QStringLiteral("30"));
            EXPECT_FALSE(f.setRateText(QStringLiteral("30x")));
            const ProjectPtr project = f.createProject(settings, clock);
            ASSERT_TRUE(project);
            EXPECT_EQ(project->hourlyRate(), std::optional<double>(30)) << c.what;
            continue;
        }
        f.setRateText(QString::fromUtf8(c.typedRate));
        const ProjectPtr project = f.createProject(settings, clock);
        ASSERT_TRUE(project) << c.what;
        EXPECT_EQ(project->hourlyRate(), c.rate) << c.what;
        EXPECT_EQ(project->name(), QStringLiteral("  Spot 30 s ")) << c.what; // stored as typed
        EXPECT_EQ(project->appSource(), QString()) << c.what;
        EXPECT_EQ(project->color(), QStringLiteral("#FF6B35")) << c.what;
        EXPECT_EQ(project->eventName(), std::nullopt) << c.what;
        EXPECT_EQ(project->createdAt(), clock.now()) << c.what;
        // Creating leaves no unsaved changes in the context.
        EXPECT_FALSE(context->hasChanges()) << c.what;
    }
    // The context outlives the loop, so each of the six cases adds one stored project.
    EXPECT_EQ(stored().size(), 6);
}

TEST_F(NewProject, ABlankNameCreatesNothing)
{
    // An empty name, blanks, and a tab with a no-break space all count as blank, so trimming has
    // to treat U+00A0 as whitespace.
    for (const char *name : {"", "   ", "\t \u00a0"}) {
        NewProjectForm f = form();
        f.setName(QString::fromUtf8(name));
        EXPECT_FALSE(f.canCreate());
        EXPECT_EQ(f.createProject(settings, clock), nullptr);
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(NewProject, FilesTheProjectUnderTheChosenOrTypedGroupAndTrimsThePattern)
{
    NewProjectForm existing = form({}, QStringLiteral("Svadby"));
    existing.setName(QStringLiteral("Obrad"));
    existing.setUrlPattern(QStringLiteral("  figma.com/file/abc\t"));
    // The proposed group is used as it is, and the URL pattern is stored trimmed.
    ProjectPtr project = existing.createProject(settings, clock);
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Svadby")));
    EXPECT_EQ(project->urlPattern(), std::optional<QString>(QStringLiteral("figma.com/file/abc")));

    // The row still open with a name: the group is recorded first and the project filed under it.
    NewProjectForm typed = form();
    typed.setName(QStringLiteral("Klip"));
    typed.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
    typed.setNewGroupName(QStringLiteral("Studio"));
    typed.setUrlPattern(QStringLiteral("   "));
    // A pattern of blanks is stored as none, and the typed group reaches the custom groups as a
    // side effect of creating.
    project = typed.createProject(settings, clock);
    EXPECT_EQ(project->eventName(), std::optional<QString>(QStringLiteral("Studio")));
    EXPECT_EQ(project->urlPattern(), std::nullopt);
    EXPECT_TRUE(list.customGroups().contains(QStringLiteral("Studio")));

    // The row closed, or left blank: no group.
    for (bool close : {true, false}) {
        NewProjectForm f = form();
        f.setName(QStringLiteral("Bez"));
        f.selectGroup(QString::fromLatin1(NewProjectForm::kNewGroupTag));
        if (close) {
            f.setNewGroupName(QStringLiteral("Zabudnuté"));
            // Cancelling drops the typed name. Without it the row is open but blank, and neither
            // case files the project under a group.
            f.cancelInlineGroup();
        }
        EXPECT_EQ(f.createProject(settings, clock)->eventName(), std::nullopt);
    }
    // The cancelled name never reaches the custom groups.
    EXPECT_FALSE(list.customGroups().contains(QStringLiteral("Zabudnuté")));
}
