#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tolm::browserhost {

// What the browser extension says and what its host passes on to the running application.
//
// The extension sends {"url": "<address of the active tab of the focused window>"} (an empty address
// when the tab has none it may report). The host adds the process id of the browser that started it and
// writes one line of JSON per report to the application's socket: {"browserPid": 1234, "url": "…"}.
// Both sides check length and shape: an address is untrusted text that is only ever compared, so it is
// refused when it is longer than kMaxUrlLength or holds control characters.

constexpr qsizetype kMaxUrlLength = 8192;
// A report line: the longest address, every character escaped, and the rest.
constexpr qsizetype kMaxReportLineBytes = 6 * kMaxUrlLength + 256;

struct BrowserTabReport {
    qint64 browserPid = 0;
    QString url;

    bool operator==(const BrowserTabReport &) const = default;
};

// The address in one message of the extension; absent, with the reason, when the message is not a JSON
// object holding exactly a text "url" that passes the checks above.
std::optional<QString> parseExtensionMessage(const QByteArray &json, QString *error = nullptr);

// One report as the host writes it, ending in a line break.
QByteArray encodeReport(const BrowserTabReport &report);
// One line the application read (without its line break); absent, with the reason, when it is not a
// report of the shape above.
std::optional<BrowserTabReport> decodeReport(const QByteArray &line, QString *error = nullptr);

// The application's socket for the hosts: in the user's private runtime folder ($XDG_RUNTIME_DIR).
QString browserTabSocketPath();

} // namespace tolm::browserhost
