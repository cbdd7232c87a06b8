/*
 * Checks how offered releases are ranked against the running version, how a release record is read
 * from feed JSON, and how the feed request address is built. Each case builds an AppRelease with
 * the local release helper, pairs it with a RunningVersion, and compares the results of the free
 * functions isNewer and isUpdateFor. The JSON tests require a round trip through toJson to give
 * back an equal record.
 */
#include "updates/VersionComparison.h"
#include "updates/AppRelease.h"
#include "updates/UpdateChecker.h"

#include <gtest/gtest.h>

namespace tolm {
namespace {

// Fixes zipURL so that only the version text and build number differ between cases.
AppRelease release(const QString &version, qint64 build)
{
    AppRelease r;
    r.version = version;
    r.buildNumber = build;
    r.zipURL = QStringLiteral("https://127.0.0.1/x.zip");
    return r;
}

struct NewerCase {
    const char *offered;
    qint64 offeredBuild;
    const char *running;
    qint64 runningBuild;
    bool newer;
    bool update; // offered: newer, and not the running version's folder
};

TEST(VersionComparisonTest, BuildNumbersDecideFirstThenTheDottedNumbers)
{
    // The build numbers decide whenever they differ. The dotted version text is compared only when
    // the builds are equal, as in the 1.10 versus 1.9 row.
    const NewerCase cases[] = {
        {"1.0", 12, "2.0", 10, true, true},        // higher build wins over a lower version text
        {"9.0", 9, "1.0", 10, false, false},       // lower build never newer
        {"1.10", 5, "1.9", 5, true, true},         // numbers, not text
        {"1.2", 5, "1.2.0", 5, false, false},      // padded to three places
        {"2.0.0.1", 5, "2.0.0", 5, false, false},  // walk stops at the shorter list
        {"1.3-beta.1", 5, "1.3", 5, false, false}, // "3-beta" vanishes: 1.1 against 1.3
        {"1.4", 5, "1.3.9", 5, true, true},
        {"1.3", 5, "1.3", 5, false, false},
        {"1.3", 6, "1.3", 5, true, false},   // a later build of the running version: its folder is in use
        {"1.3.0", 6, "1.3", 5, true, true},  // another folder name
    };
    // Each row is checked against both functions, and the streamed text names the failing row in
    // the output.
    for (const NewerCase &c : cases) {
        const AppRelease offered = release(QString::fromUtf8(c.offered), c.offeredBuild);
        const RunningVersion running{QString::fromUtf8(c.running), c.runningBuild};
        EXPECT_EQ(isNewer(offered, running), c.newer)
            << c.offered << " (" << c.offeredBuild << ") vs " << c.running << " (" << c.runningBuild << ")";
        EXPECT_EQ(isUpdateFor(offered, running), c.update)
            << c.offered << " (" << c.offeredBuild << ") vs " << c.running << " (" << c.runningBuild << ")";
    }
}

TEST(VersionComparisonTest, ABuildTextThatIsNoWholeNumberCountsAsOne)
{
    // Empty or non-numeric text gives 1, while a leading sign is honoured, as in +42 and -3.
    EXPECT_EQ(RunningVersion::buildFromText(QStringLiteral("abc")), 1);
    EXPECT_EQ(RunningVersion::buildFromText(QString()), 1);
    EXPECT_EQ(RunningVersion::buildFromText(QStringLiteral("+42")), 42);
    EXPECT_EQ(RunningVersion::buildFromText(QStringLiteral("-3")), -3);
    // Build 2 beats build 1 even though 5.0 is far above 0.1, because builds are compared first.
    EXPECT_TRUE(isNewer(release(QStringLiteral("0.1"), 2), {QStringLiteral("5.0"), 1}));
}

TEST(AppReleaseTest, RequiredKeysOfTheRightTypeOrTheFeedIsUnreadable)
{
    // The unknown "extra" key is accepted, so unrecognised fields do not make the feed unreadable.
    const auto full =
        AppRelease::fromJson(R"({"version":"1.5","buildNumber":10500,"releaseNotes":"Nové","zipURL":"https://h/t.zip",)"
                             R"("criticalUpdate":true,"signature":"c2ln","extra":[1]})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->version, QStringLiteral("1.5"));
    EXPECT_EQ(full->buildNumber, 10500);
    EXPECT_EQ(full->releaseNotes, QStringLiteral("Nové"));
    EXPECT_TRUE(full->isCritical());
    EXPECT_EQ(full->signature, QStringLiteral("c2ln"));
    // toJson must keep every field that fromJson reads, or this round-trip equality fails.
    EXPECT_EQ(AppRelease::fromJson(full->toJson()), full);

    // Each entry lacks a required key, holds a value of the wrong JSON type, or is not a JSON
    // object at all.
    const char *unreadable[] = {
        R"({"version":"1.5","releaseNotes":"","zipURL":"https://h/t.zip"})",                   // no build
        R"({"version":"1.5","buildNumber":"7","releaseNotes":"","zipURL":"https://h/t.zip"})", // build as text
        R"({"version":"1.5","buildNumber":7.5,"releaseNotes":"","zipURL":"https://h/t.zip"})", // not whole
        R"({"version":1.5,"buildNumber":7,"releaseNotes":"","zipURL":"https://h/t.zip"})",     // version number
        R"({"version":"1.5","buildNumber":7,"zipURL":"https://h/t.zip"})",                     // no notes
        R"({"version":"1.5","buildNumber":7,"releaseNotes":"","zipURL":"https://h/t.zip","criticalUpdate":"yes"})",
        R"(["version"])",
        "<html>",
    };
    for (const char *json : unreadable)
        EXPECT_FALSE(AppRelease::fromJson(json)) << json;

    // The zipURL "u" is accepted, so fromJson does not check that it is a full address.
    const auto plain = AppRelease::fromJson(R"({"version":"1.5","buildNumber":7,"releaseNotes":"","zipURL":"u"})");
    ASSERT_TRUE(plain);
    // When criticalUpdate is absent it stays unset rather than becoming false.
    EXPECT_FALSE(plain->criticalUpdate.has_value());
    EXPECT_TRUE(plain->signature.isEmpty());
}

TEST(UpdateCheckerTest, TheFeedRequestCarriesExactlyOneFreshTimeQuery)
{
    // Both the unrelated a=1 and the stale t=5 are dropped, leaving only the new t value.
    EXPECT_EQ(UpdateChecker::feedRequestUrl(QUrl(QStringLiteral("https://h.example/feed.json?a=1&t=5")), 1765700000)
                  .toString(),
              QStringLiteral("https://h.example/feed.json?t=1765700000"));
    EXPECT_EQ(UpdateChecker::feedRequestUrl(QUrl(QStringLiteral("https://h.example/feed.json")), 7).toString(),
              QStringLiteral("https://h.example/feed.json?t=7"));
}

} // namespace
} // namespace tolm
