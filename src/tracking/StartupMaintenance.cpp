/*
 * Carries out the store repairs made when tracking starts. Each is a free function that fetches
 * through the given ModelContext, changes records in place and then saves at most once through
 * saveOrLog. closeOpenSessions settles the sessions left with no end, using the previous run's
 * heartbeats. The two name passes rewrite stored names. projectLibraryTable only reads folders;
 * its table is handed to assignEventsFromTable, which is the only one of the two that touches the
 * store.
 */
#include "tracking/StartupMaintenance.h"

#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "model/NormalizedText.h"
#include "model/WorkSession.h"
#include "tracking/EngineLog.h"
#include "tracking/FCPLibraryLayout.h"
#include "tracking/TextRules.h"

#include <QDir>
#include <QFileInfo>

namespace tolm {

namespace {

// Returns the save's own result. Only closeOpenSessions passes it on; the other repairs ignore it
// after the warning names which repair failed.
bool saveOrLog(ModelContext &context, const char *what)
{
    if (context.save())
        return true;
    qCWarning(lcEngine) << "could not save after" << what;
    return false;
}

} // namespace

bool closeOpenSessions(ModelContext &context, const QList<SessionHeartbeat> &heartbeats, const QDateTime &startup,
                       double minimumSeconds)
{
    // Only sessions whose endedAt is null are taken. With none there is nothing to save, and the
    // call reports success.
    const auto open = context.fetch(Query<WorkSession>().whereNull(WorkSession::Column::endedAt));
    if (open.isEmpty())
        return true;
    for (const SessionPtr &session : open) {
        // The end starts at the session's own start. A session no heartbeat names therefore keeps
        // a zero span and is removed below whenever minimumSeconds is above zero.
        QDateTime end = session->startedAt();
        for (const SessionHeartbeat &heartbeat : heartbeats) {
            // Only heartbeats of this session that lie later than the current end move it, each
            // clamped to the later of startup and the start. E.g. start 10:00, heartbeats 10:20
            // and 10:40, startup 10:30: the first gives 10:20, the second gives min(10:40, 10:30)
            // = 10:30.
            if (heartbeat.sessionId == session->id() && heartbeat.at > end)
                end = std::min(heartbeat.at, std::max(startup, session->startedAt()));
        }
        session->setEndedAt(end);
        // Active time is the span minus the stored idle total, floored at zero. E.g. 10:00 to
        // 10:30 is 1800 s; less 300 s idle, that gives 1500 s.
        const double active = double(session->startedAt().msecsTo(end)) / 1000.0 - session->totalIdle();
        session->setActiveDuration(active >= 0 ? active : 0.0);
        // E.g. a session seen for 2 s against a minimumSeconds of 3 is deleted rather than kept
        // with a 2 s span.
        if (session->activeDuration() < minimumSeconds) {
            qCInfo(lcEngine) << "removing a session left open that comes out shorter than" << minimumSeconds << "s";
            context.remove(session);
        }
    }
    // One save covers every end set and every removal, and its result is what the function
    // returns.
    return saveOrLog(context, "closing open sessions");
}

void normalizeProjectNames(ModelContext &context)
{
    bool changed = false;
    // A stored name in Form C without control characters; `set` takes it when it differs.
    const auto clean = [&changed](const QString &stored, const auto &set) {
        // Control characters go first, then Form C is taken. The setter runs and the flag flips
        // only when the result differs from the stored text, so a store that is already clean
        // triggers no save.
        const QString composed = toNfc(text::withoutControlCharacters(stored));
        if (composed != stored) {
            set(composed);
            changed = true;
        }
    };
    // Every project is visited, and its name, group name and detected name are each cleaned on
    // their own. Optional names that are absent are left alone.
    for (const ProjectPtr &project : context.fetch(Query<FCPProject>())) {
        FCPProject *p = project.get();
        clean(project->name(), [p](const QString &name) { p->setName(name); });
        if (const auto &event = project->eventName())
            clean(*event, [p](const QString &name) { p->setEventName(name); });
        // Detection looks a renamed project up by the name it was detected under, as stored.
        if (const auto &detectedAs = project->autoDetectedName())
            clean(*detectedAs, [p](const QString &name) { p->setAutoDetectedName(name); });
    }
    if (changed)
        saveOrLog(context, "normalising names");
}

void cleanBlenderProjectNames(ModelContext &context)
{
    bool changed = false;
    // Only projects whose appSource is "Bnd" are fetched; that is the code the Blender title
    // parser gives.
    const auto projects = context.fetch(Query<FCPProject>().where(FCPProject::Column::appSource, Compare::Equal,
                                                                  QStringLiteral("Bnd")));
    // Drops the first character, which the callers have checked is "*", then trims blanks at both
    // ends. "* Scene" becomes "Scene", while "**Scene" keeps one mark and becomes "*Scene".
    const auto withoutMark = [](const QString &name) { return text::trimBlanks(name.mid(1)); };
    for (const ProjectPtr &project : projects) {
        if (project->name().startsWith(QLatin1Char('*'))) {
            project->setName(withoutMark(project->name()));
            changed = true;
        }
        // The name it was detected under goes the same way, so that the document still finds the
        // project once the user has renamed it.
        if (const auto &detectedAs = project->autoDetectedName();
            detectedAs && detectedAs->startsWith(QLatin1Char('*'))) {
            project->setAutoDetectedName(withoutMark(*detectedAs));
            changed = true;
        }
    }
    if (changed)
        saveOrLog(context, "cleaning Blender names");
}

QHash<QString, QString> projectLibraryTable(const QStringList &libraryPaths)
{
    QHash<QString, QString> table;
    const QDir::Filters folders = QDir::Dirs | QDir::NoDotAndDotDot; // hidden entries are not listed
    for (const QString &libraryPath : libraryPaths) {
        // A library whose name comes out empty once control characters are removed contributes
        // nothing.
        const QString library = text::withoutControlCharacters(fcpLibraryName(libraryPath));
        if (library.isEmpty())
            continue;
        const QDir libraryDir(libraryPath);
        for (const QString &event : libraryDir.entryList(folders, QDir::Unsorted)) {
            if (!isFCPEventFolderName(event))
                continue;
            const QDir eventDir(libraryDir.filePath(event));
            for (const QString &project : eventDir.entryList(folders, QDir::Unsorted)) {
                // A subfolder counts as a project only when it holds the event file. Keys are the
                // folder name without control characters, in Form C, so stored names with
                // decomposed accents still find it.
                if (QFileInfo::exists(eventDir.filePath(project) + QLatin1Char('/') + QLatin1String(kFCPEventFileName)))
                    table.insert(toNfc(text::withoutControlCharacters(project)), library);
            }
        }
    }
    return table;
}

void assignEventsFromTable(ModelContext &context, const QHash<QString, QString> &table)
{
    // An empty table, e.g. when no library yielded a project, leaves the store untouched.
    if (table.isEmpty())
        return;
    bool changed = false;
    for (const ProjectPtr &project : context.fetch(Query<FCPProject>())) {
        // Projects that already have a group keep it; only missing groups are filled.
        if (project->eventName())
            continue;
        // The lookup uses the Form C of the stored project name, the same form the keys were built
        // in.
        const auto found = table.constFind(toNfc(project->name()));
        if (found == table.cend())
            continue;
        project->setEventName(*found);
        changed = true;
    }
    if (changed)
        saveOrLog(context, "filling in groups from libraries");
}

} // namespace tolm
