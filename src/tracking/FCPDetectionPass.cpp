#include "tracking/FCPDetectionPass.h"

#include "model/NormalizedText.h"
#include "tracking/FCPLibraryLayout.h"
#include "tracking/FCPOpenEventFiles.h"
#include "tracking/FCPPreferences.h"
#include "tracking/FCPWindowTitles.h"

namespace tolm {

namespace {

void publish(FCPPassResult &result, const QString &name, const std::optional<QString> &event, const char *method)
{
    result.projectName = toNfc(name);
    result.eventName = event ? std::optional<QString>(toNfc(*event)) : std::nullopt;
    result.method = QString::fromUtf8(method);
}

} // namespace

FCPPassResult runFCPDetectionPass(const FCPPassInput &input)
{
    FCPPassResult result;
    result.libraryPaths = activeLibraryPaths(input.preferencesFile);
    const QStringList &libraries = result.libraryPaths;

    const FCPTitleDetection accessibility = detectViaAccessibility(*input.windows, input.fcpPid);
    result.windowTitleText = accessibility.windowTitlesText;
    if (accessibility.projectName) {
        publish(result, *accessibility.projectName, findLibraryForProject(*accessibility.projectName, libraries),
                "Accessibility API ✓");
        return result;
    }

    if (const auto name = detectViaWindowList(*input.windows)) {
        publish(result, *name, findLibraryForProject(*name, libraries), "Screen Recording ✓");
        return result;
    }

    if (input.fcpPid) {
        const FCPOpenFileDetection open = detectViaOpenFiles(*input.fcpPid, *input.openFiles, input.nowSeconds);
        result.candidatesText = open.candidatesText;
        if (open.detection) {
            publish(result, open.detection->projectName, open.detection->libraryName, "lsof ⚠️ (udeľ Accessibility)");
            return result;
        }
    }

    if (libraries.isEmpty()) {
        result.noLibrary = true;
        result.method = QStringLiteral("Žiadna FCP knižnica");
        return result;
    }

    if (const auto newest = detectViaModificationTime(libraries)) {
        publish(result, newest->projectName, newest->libraryName, "Čas zmeny ⚠️");
        return result;
    }

    const QString fallback = fcpLibraryName(libraries.first());
    if (!fallback.isEmpty())
        publish(result, fallback, std::nullopt, "Knižnica (fallback)");
    return result;
}

} // namespace tolm
