#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tolm {

class AdobeWatcher;
class BrowserTabSource;
class FCPWatcher;

// The version line of the about tab: "app_version_format" filled with the version ("1.0" when empty).
QString aboutVersionText(const QString &version);

// The diagnostics rows (label, value) from the tracking engine's watchers as they are now; "—" for a
// watcher that is not there or has found nothing yet.
QList<QPair<QString, QString>> aboutDiagnostics(const FCPWatcher *fcp, const AdobeWatcher *adobe,
                                                const BrowserTabSource *browserTabs);

} // namespace tolm
