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
    const Row rows[] = {
        {"chrome", "com.google.chrome", "google chrome", BrowserKind::Chrome},
        {"safari by name", "", "safari", BrowserKind::Safari},
        {"arc by whole name", "org.example.whatever", "arc", BrowserKind::Arc},
        {"anything brave", "com.example.bravetool", "", BrowserKind::Brave},
        {"edge", "com.microsoft.edgemac", "", BrowserKind::Edge},
        {"opera", "", "opera", BrowserKind::Opera},
        {"firefox is not supported", "org.mozilla.firefox", "firefox", std::nullopt},
        {"safari needs the whole identifier", "com.apple.safaritechnologypreview", "", std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(browserKindOf(QString::fromUtf8(row.id), QString::fromUtf8(row.name)), row.kind) << row.row;
}
