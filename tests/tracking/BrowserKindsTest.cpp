/*
 * Table-driven check of browserKindOf, which maps an application identifier and a display name to
 * a BrowserKind, or to nothing. The first rule that holds decides. Each row's label goes into its
 * failure message.
 */
#include "tracking/BrowserKinds.h"

#include <gtest/gtest.h>

using namespace tolm;

TEST(BrowserKinds, FirstRuleThatHoldsWins)
{
    struct Row {
        const char *row;
        const char *id;
        const char *name;
        std::optional<BrowserKind> kind;
    };
    // "brave" anywhere in the identifier is enough. Safari and Chromium need the whole identifier
    // or name. Firefox is found by its name when the identifier is unknown. A browser without a
    // matching rule gets no kind.
    const Row rows[] = {
        {"chrome", "com.google.chrome", "google chrome", BrowserKind::Chrome},
        {"safari by name", "", "safari", BrowserKind::Safari},
        {"arc by whole name", "org.example.whatever", "arc", BrowserKind::Arc},
        {"anything brave", "com.example.bravetool", "", BrowserKind::Brave},
        {"edge", "com.microsoft.edgemac", "", BrowserKind::Edge},
        {"opera", "", "opera", BrowserKind::Opera},
        // Linux browsers, as the desktop's alias table names them.
        {"chromium", "org.chromium.chromium", "chromium", BrowserKind::Chromium},
        {"vivaldi", "com.vivaldi.vivaldi", "vivaldi", BrowserKind::Vivaldi},
        {"firefox", "org.mozilla.firefox", "firefox", BrowserKind::Firefox},
        {"firefox by name only", "firefox-nightly", "firefox", BrowserKind::Firefox},
        {"a browser without the extension", "org.gnome.epiphany", "web", std::nullopt},
        {"chromium only by its whole name", "org.example.chromiumtools", "chromium tools", std::nullopt},
        {"safari needs the whole identifier", "com.apple.safaritechnologypreview", "", std::nullopt},
    };
    // Comparing optionals checks an expected absence as well as the kind.
    for (const Row &row : rows)
        EXPECT_EQ(browserKindOf(QString::fromUtf8(row.id), QString::fromUtf8(row.name)), row.kind) << row.row;
}
