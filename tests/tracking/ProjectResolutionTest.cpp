/*
 * Tests resolveProject against a real store file. From a detected name, application code, optional
 * group and file path, it finds an existing project or inserts a new one that the caller must
 * save. Names compare in composed form, and a project matches only within its application, by its
 * name or by the name it was detected under. Archived projects are passed over and ignored ones
 * yield nothing. isProjectOfDetection is the same match as checked on a tick, and a placeholder
 * name never finds a renamed project.
 */
#include "DetectionPrinters.h"
#include "model/ScopedSharedAppSettings.h"
#include "model/StoreFixture.h"
#include "platform/fake/FakeClock.h"
#include "tracking/ProjectNameRules.h"
#include "tracking/ProjectResolution.h"

#include <sqlite3.h>

namespace tolm::test {

namespace {

class ProjectResolution : public StoreFixture {
protected:
    // Each test gets a fresh store, and a failed open stops the test before any resolve.
    void SetUp() override
    {
        store = openStore();
        ASSERT_TRUE(store);
    }

    // A project stored as tracking or the user left it.
    ProjectPtr stored(const QString &name, const QString &app, std::optional<QString> group = std::nullopt)
    {
        // Created with a fixed colour and time and no detected name, so these projects are found
        // only by their current name.
        auto p = FCPProject::create(name, group, QStringLiteral("#336699"), app, 0, at(1, 8));
        store->insert(p);
        EXPECT_TRUE(store->save());
        return p;
    }

    QList<ProjectPtr> all() { return store->fetch(Query<FCPProject>()); }

    ProjectPtr resolve(const QString &name, const QString &app, std::optional<QString> group = std::nullopt,
                       std::optional<QString> path = std::nullopt)
    {
        // The fake clock dates every project this creates.
        return resolveProject(*store, name, group, app, path, clock);
    }

    ScopedSharedAppSettings settings;
    FakeClock clock{at(5, 9)};
    std::unique_ptr<ModelContext> store;
};

// Two spellings of one word: a single accented letter, or a plain letter followed by a combining
// accent.
const QString kCafeComposed = QStringLiteral("Caf\u00e9");
const QString kCafeDecomposed = QStringLiteral("Cafe\u0301");

} // namespace

TEST_F(ProjectResolution, CreatesANewProject)
{
    // Name and group go in decomposed and come back composed, so the stored text is normalized.
    const ProjectPtr p =
        resolve(kCafeDecomposed, QStringLiteral("Ps"), QStringLiteral("Klient\u0301"), QStringLiteral("/home/zoz/Café.psd"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name(), kCafeComposed);
    EXPECT_EQ(p->autoDetectedName(), kCafeComposed);
    EXPECT_EQ(p->eventName(), QStringLiteral("Klient\u0301").normalized(QString::NormalizationForm_C));
    EXPECT_EQ(p->appSource(), QStringLiteral("Ps"));
    EXPECT_EQ(p->originalFilePath(), QStringLiteral("/home/zoz/Café.psd"));
    EXPECT_EQ(p->createdAt(), clock.now());
    EXPECT_TRUE(newProjectColors().contains(p->color()));
    EXPECT_FALSE(p->isIgnored());
    EXPECT_FALSE(p->isArchived());
    EXPECT_TRUE(store->hasChanges()) << "inserted, not saved: the caller saves";
    EXPECT_EQ(all().size(), 1);
}

TEST_F(ProjectResolution, FindsTheProjectOfTheSameNameAndApplication)
{
    const ProjectPtr cafe = stored(kCafeComposed, QStringLiteral("Ps"));
    // The composed stored name is found from decomposed input, and a find that adds nothing leaves
    // the store unchanged.
    EXPECT_EQ(resolve(kCafeDecomposed, QStringLiteral("Ps")), cafe);
    EXPECT_FALSE(store->hasChanges());

    const ProjectPtr other = resolve(kCafeDecomposed, QStringLiteral("Ai"));
    ASSERT_TRUE(other);
    EXPECT_NE(other, cafe) << "another application makes a second project";
    EXPECT_EQ(all().size(), 2);
}

// Renaming a detected project made its document start a new project of the old name beside it.
TEST_F(ProjectResolution, ARenamedProjectIsFoundByTheNameItWasDetectedUnder)
{
    // Unlike stored(), resolving records the detected name on the new project.
    const ProjectPtr scene = resolve(QStringLiteral("Scene"), QStringLiteral("Bnd"));
    ASSERT_TRUE(scene);
    scene->setName(QStringLiteral("Klip pre Novákovcov"));
    ASSERT_TRUE(store->save());
    // After the rename, both the old detected name and the new name lead to the same project.
    EXPECT_EQ(resolve(QStringLiteral("Scene"), QStringLiteral("Bnd")), scene);
    EXPECT_EQ(resolve(QStringLiteral("Klip pre Novákovcov"), QStringLiteral("Bnd")), scene);
    EXPECT_NE(resolve(QStringLiteral("Scene"), QStringLiteral("Ps")), scene) << "another application";

    // A project of the name itself comes first.
    const ProjectPtr named = stored(QStringLiteral("Scene"), QStringLiteral("Bnd"));
    EXPECT_EQ(resolve(QStringLiteral("Scene"), QStringLiteral("Bnd")), named);

    // Made by hand: no detected name, so only its name finds it.
    const ProjectPtr byHand = stored(QStringLiteral("Logo"), QStringLiteral("Ps"));
    byHand->setName(QStringLiteral("Značka"));
    ASSERT_TRUE(store->save());
    EXPECT_EQ(resolve(QStringLiteral("Značka"), QStringLiteral("Ps")), byHand);
    const ProjectPtr logo = resolve(QStringLiteral("Logo"), QStringLiteral("Ps"));
    ASSERT_TRUE(logo);
    // Logo is no longer byHand's name, and it has no detected name, so a new project is made.
    EXPECT_NE(logo, byHand);

    // Renamed and then archived or ignored, as by its name.
    const ProjectPtr spot = resolve(QStringLiteral("Spot"), QStringLiteral("Pr"));
    const ProjectPtr intro = resolve(QStringLiteral("Intro"), QStringLiteral("Ae"));
    spot->setName(QStringLiteral("Spot 2025"));
    // Each of these is renamed and then archived or ignored, so its detected name behaves as its
    // name would.
    spot->setIsArchived(true);
    intro->setName(QStringLiteral("Úvod"));
    intro->setIsIgnored(true);
    ASSERT_TRUE(store->save());
    const ProjectPtr newSpot = resolve(QStringLiteral("Spot"), QStringLiteral("Pr"));
    ASSERT_TRUE(newSpot);
    EXPECT_NE(newSpot, spot);
    // The archived match is passed over and a new project is made; the ignored one makes resolve
    // return nothing rather than a duplicate.
    EXPECT_FALSE(resolve(QStringLiteral("Intro"), QStringLiteral("Ae")));
}

// A project first detected as a placeholder and renamed by the user took every later unsaved document of
// its application: a placeholder names no one document, so neither the lookup nor the tick's check finds
// a project by it.
TEST_F(ProjectResolution, ARenamedPlaceholderProjectIsNotFoundByThePlaceholder)
{
    struct Row {
        const char *placeholder;
        const char *app;
    };
    const Row rows[] = {{"Untitled-1", "Ps"}, {"untitled.blend", "Bnd"}, {"Bez názvu", "Doc"}};
    // Each row creates, saves, renames and resolves its placeholder again. The extra project stays
    // in the store, so later rows run beside unrelated projects.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.placeholder);
        const QString placeholder = QString::fromUtf8(row.placeholder);
        const QString app = QString::fromUtf8(row.app);
        ASSERT_TRUE(isUntitledName(placeholder));
        const ProjectPtr first = resolve(placeholder, app);
        ASSERT_TRUE(first);
        ASSERT_TRUE(store->save());
        // Just after creation, the tick's check matches the placeholder the project was detected
        // under.
        EXPECT_TRUE(isProjectOfDetection(*first, placeholder, app));
        // The application code in the new name keeps each row's renamed project distinct.
        first->setName(QStringLiteral("Plagát pre Nováka ") + app);
        ASSERT_TRUE(store->save());

        EXPECT_FALSE(isProjectOfDetection(*first, placeholder, app)) << "the tick's check";
        const ProjectPtr next = resolve(placeholder, app);
        ASSERT_TRUE(next);
        EXPECT_NE(next, first) << "a new unsaved document starts a placeholder project of its own";
        EXPECT_EQ(next->name(), placeholder);
        // Its own name still finds the renamed project.
        EXPECT_TRUE(isProjectOfDetection(*first, first->name(), app));
        EXPECT_EQ(resolve(first->name(), app), first);
    }
    // A real name it was detected under still finds it.
    const ProjectPtr poster = resolve(QStringLiteral("Plagát"), QStringLiteral("Ps"));
    ASSERT_TRUE(poster);
    poster->setName(QStringLiteral("Plagát pre Nováka"));
    ASSERT_TRUE(store->save());
    EXPECT_TRUE(isProjectOfDetection(*poster, QStringLiteral("Plagát"), QStringLiteral("Ps")));
    EXPECT_EQ(resolve(QStringLiteral("Plagát"), QStringLiteral("Ps")), poster);
}

// Only a name that is a placeholder and nothing more stands for every unsaved document; a real name that
// begins like one ("Dokumentarny film" begins with "dokument") names its one document and finds its
// renamed project again. The reminder's own test still asks about all of them.
TEST_F(ProjectResolution, OnlyARealPlaceholderLosesItsRenamedProject)
{
    struct Row {
        const char *detected;
        bool placeholder;
        bool reminded; // the reminder's test
    };
    const Row rows[] = {
        {"Untitled-1", true, true},         {"untitled.blend", true, true},   {"Unbenannt 2", true, true},
        {"Dokument1", true, true},          {"Bez názvu-1", true, false},     {"Untitled", true, true},
        {"New Project 3", true, true},      {"名称未設定-2", true, true},     {"Dokumentarny film", false, true},
        {"Documentary cut", false, true},   {"Untitled-1 copy", false, true}, {"Tatry film", false, false},
    };
    int n = 0;
    for (const Row &row : rows) {
        const QString detected = QString::fromUtf8(row.detected);
        SCOPED_TRACE(row.detected);
        // The two tests differ: a name that only begins like a placeholder still counts for the
        // reminder, and one spelling counts only as a placeholder.
        EXPECT_EQ(isPlaceholderName(detected), row.placeholder);
        EXPECT_EQ(isUntitledName(detected), row.reminded);

        const QString app = QStringLiteral("Ps");
        const ProjectPtr first = resolve(detected, app);
        ASSERT_TRUE(first);
        // The counter gives each renamed project its own name.
        first->setName(QStringLiteral("Tatry pre klienta %1").arg(++n));
        ASSERT_TRUE(store->save());
        EXPECT_EQ(isProjectOfDetection(*first, detected, app), !row.placeholder) << "the tick's check";
        const ProjectPtr next = resolve(detected, app);
        ASSERT_TRUE(next);
        EXPECT_EQ(next == first, !row.placeholder) << "the lookup";
        // Removing the placeholder's extra project leaves one project per row in the store.
        if (next != first)
            store->remove(next);
        ASSERT_TRUE(store->save());
    }
}

TEST_F(ProjectResolution, ArchivedProjectsAreNotFound)
{
    const ProjectPtr archived = stored(QStringLiteral("Logo"), QStringLiteral("Ai"));
    archived->setIsArchived(true);
    ASSERT_TRUE(store->save());

    // An archived project of the same name and application is skipped, so a second one is created
    // beside it.
    const ProjectPtr p = resolve(QStringLiteral("Logo"), QStringLiteral("Ai"));
    ASSERT_TRUE(p);
    EXPECT_NE(p, archived);
    EXPECT_FALSE(p->isArchived());
    EXPECT_EQ(all().size(), 2);
}

TEST_F(ProjectResolution, IgnoredProjectsGetNothing)
{
    const ProjectPtr ignored = stored(QStringLiteral("Spot"), QStringLiteral("Pr"));
    ignored->setIsIgnored(true);
    ASSERT_TRUE(store->save());

    // An ignored match makes resolve return nothing and leaves that project untouched, even the
    // fields it lacks.
    EXPECT_FALSE(resolve(QStringLiteral("Spot"), QStringLiteral("Pr"), QStringLiteral("Winter"),
                         QStringLiteral("/home/zoz/Spot.prproj")));
    EXPECT_FALSE(ignored->eventName().has_value());
    EXPECT_FALSE(ignored->originalFilePath().has_value());
    EXPECT_FALSE(store->hasChanges());
    EXPECT_EQ(all().size(), 1);
}

TEST_F(ProjectResolution, AFoundProjectOnlyGainsWhatItLacks)
{
    const ProjectPtr summer = stored(QStringLiteral("Spot"), QStringLiteral("Pr"), QStringLiteral("Summer"));
    const QString colour = summer->color();
    // A found project keeps its group and colour and takes the path it lacked. Being found by name
    // records no detected name.
    EXPECT_EQ(resolve(QStringLiteral("Spot"), QStringLiteral("Pr"), QStringLiteral("Winter"),
                      QStringLiteral("/home/zoz/Spot.prproj")),
              summer);
    EXPECT_EQ(summer->eventName(), QStringLiteral("Summer"));
    EXPECT_EQ(summer->originalFilePath(), QStringLiteral("/home/zoz/Spot.prproj"));
    EXPECT_EQ(summer->color(), colour);
    EXPECT_FALSE(summer->autoDetectedName().has_value());

    const ProjectPtr loose = stored(QStringLiteral("Intro"), QStringLiteral("Ae"));
    resolve(QStringLiteral("Intro"), QStringLiteral("Ae"), QStringLiteral("Winter"));
    EXPECT_EQ(loose->eventName(), QStringLiteral("Winter"));
    resolve(QStringLiteral("Intro"), QStringLiteral("Ae"), std::nullopt, QStringLiteral("/home/zoz/Intro.aep"));
    // The first path stored sticks, and a later path for the same project does not replace it.
    resolve(QStringLiteral("Intro"), QStringLiteral("Ae"), std::nullopt, QStringLiteral("/home/zoz/Other.aep"));
    EXPECT_EQ(loose->eventName(), QStringLiteral("Winter"));
    EXPECT_EQ(loose->originalFilePath(), QStringLiteral("/home/zoz/Intro.aep"));
}

TEST_F(ProjectResolution, RejectedNamesMakeNoProject)
{
    // Blank names, command names and GUID-like names create nothing.
    for (const char *name : {"", "   ", " Export ", "3F2504E0-4F89-11D3-9A0C-0305E82C3301", "3f2504e0-4f89-11d3 draft"})
        EXPECT_FALSE(resolve(QString::fromUtf8(name), QStringLiteral("FCP"))) << name;
    EXPECT_TRUE(all().isEmpty());
}

TEST_F(ProjectResolution, NewProjectsJoinTheGroupOfARelatedProject)
{
    stored(QStringLiteral("Wedding_Final.psd"), QStringLiteral("Ai"), QStringLiteral("Other App"));
    stored(QStringLiteral("Wedding_Final.psd"), QStringLiteral("Ps"), QStringLiteral("Smith"));
    stored(QStringLiteral("Ads_final"), QStringLiteral("Ps"), QStringLiteral("Short"));

    // "Wedding v3.psd" shares the base "wedding" with both stored projects, and only the one of
    // the same application lends its group.
    const ProjectPtr wedding = resolve(QStringLiteral("Wedding v3.psd"), QStringLiteral("Ps"));
    ASSERT_TRUE(wedding);
    EXPECT_EQ(wedding->eventName(), QStringLiteral("Smith"));

    const ProjectPtr ads = resolve(QStringLiteral("Ads v1"), QStringLiteral("Ps"));
    ASSERT_TRUE(ads);
    EXPECT_FALSE(ads->eventName().has_value()) << "base names under 4 characters are not matched";

    // A group given with the detection wins over a borrowed one.
    const ProjectPtr given = resolve(QStringLiteral("Wedding v4.psd"), QStringLiteral("Ps"), QStringLiteral("Given"));
    EXPECT_EQ(given->eventName(), QStringLiteral("Given"));

    const ProjectPtr unrelated = resolve(QStringLiteral("Wedding v3.psd"), QStringLiteral("Id"));
    // Both projects with this base belong to other applications, so the new one gets no group.
    EXPECT_FALSE(unrelated->eventName().has_value()) << "grouped projects of other applications are passed over";
}

TEST_F(ProjectResolution, ArchivedProjectsLendNoGroup)
{
    const ProjectPtr old = stored(QStringLiteral("Brochure 2023"), QStringLiteral("Id"), QStringLiteral("Old Client"));
    old->setIsArchived(true);
    ASSERT_TRUE(store->save());
    // The archived project shares the base "brochure", yet its group is not taken.
    EXPECT_FALSE(resolve(QStringLiteral("Brochure 2024"), QStringLiteral("Id"))->eventName().has_value());
}

TEST_F(ProjectResolution, AStoreThatCannotAnswerGetsNoDuplicate)
{
    stored(QStringLiteral("Spot"), QStringLiteral("Pr"));
    {
        // Another connection takes the table away, so every read of projects fails.
        sqlite3 *raw = nullptr;
        // The second connection opens the same file the fixture's store uses.
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "ALTER TABLE FCPProject RENAME TO Elsewhere", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    // When the read fails, resolve returns nothing for both a known and an unknown name instead of
    // inserting a project.
    EXPECT_FALSE(resolve(QStringLiteral("Spot"), QStringLiteral("Pr")));
    EXPECT_FALSE(resolve(QStringLiteral("New One"), QStringLiteral("Pr")));
    EXPECT_FALSE(store->hasChanges()) << "nothing was created";
}

} // namespace tolm::test
