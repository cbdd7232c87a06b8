#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolm {

// The update feed: one JSON object that describes the newest published release.
//
//   version         string   dotted whole numbers ("1.4.2"); also the name of the release's folder
//   buildNumber     integer  compared with the running build first
//   releaseNotes    string   text of the offer (empty: a default text)
//   zipURL          string   https address of the release's zip bundle
//   criticalUpdate  bool     optional; a critical release cannot be skipped
//   signature       string   optional here (a release without one is refused at installation):
//                            base64 of the detached Ed25519 signature over the zip bundle
//
// A required key that is missing or holds another JSON type makes the whole document unreadable;
// further keys are ignored.
struct AppRelease {
    QString version;
    qint64 buildNumber = 0;
    QString releaseNotes;
    QString zipURL;
    std::optional<bool> criticalUpdate;
    QString signature;

    bool isCritical() const { return criticalUpdate.value_or(false); }

    // The release in `json`, or nothing when the document is unreadable.
    static std::optional<AppRelease> fromJson(const QByteArray &json);
    // The same keys; `criticalUpdate` and `signature` only when they have a value.
    QByteArray toJson() const;

    bool operator==(const AppRelease &) const = default;
};

} // namespace tolm
