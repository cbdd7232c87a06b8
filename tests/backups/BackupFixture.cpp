/*
 * Implements the backup test helpers: free functions that write, read and build stores, and the
 * fixture's wiring of a BackupManager to its temporary folders, in-memory settings, fake clock,
 * scheduler and sync folders. manager() builds the manager from setup() on first use, so
 * m_maxStoreBytes must be set before that call. Archive dates set with dateArchive apply even
 * after the manager exists, because fileDates looks m_dates up at every call.
 */
#include "BackupFixture.h"

#include "settings/BackupCatalog.h"

#include <QFile>


namespace tolm::test {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An absent or unreadable file gives marker text rather than empty bytes, so it never equals
    // an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // ASSERT_TRUE here only leaves this helper; the calling test goes on after the failure is
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

void makeStore(const QString &path, const QStringList &projectNames)
{
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    auto context = ModelContext::open(path, &error);
    ASSERT_TRUE(context) << error.toStdString();
    for (const QString &name : projectNames) {
        // Every project gets the same colour, kind and creation time, so only the name tells
        // projects apart.
        context->insert(FCPProject::create(name, std::nullopt, QStringLiteral("#336699"), QStringLiteral("FCP"), 0,
                                           QDateTime(QDate(2025, 1, 2), QTime(8, 0), Qt::UTC)));
    }
    ASSERT_TRUE(context->save());
}

QStringList projectNamesIn(const QString &path)
{
    QString error;
    auto context = ModelContext::open(path, &error);
    if (!context)
        return {QStringLiteral("<cannot open: %1>").arg(error)};
    QStringList names;
    for (const auto &project : context->fetch(Query<FCPProject>()))
        names << project->name();
    names.sort();
    return names;
}

BackupFixture::BackupFixture() { QDir().mkpath(documents()); }

BackupManager::Setup BackupFixture::setup()
{
    BackupManager::Setup s;
    s.settings = &m_settings;
    s.store = location();
    s.appVersion = QStringLiteral("1.5.2");
    s.clock = &m_clock;
    s.scheduler = &m_scheduler;
    s.syncFolders = &m_sync;
    s.documentsFolder = documents();
    s.maxStoreBytes = m_maxStoreBytes;
    s.fileDates = [this](const QFileInfo &file) -> std::optional<QDateTime> {
        const auto it = m_dates.constFind(file.fileName());
        // The override is matched on the file name alone, so a dated name applies in any folder;
        // other files fall back to their creation date.
        return it != m_dates.constEnd() ? std::optional<QDateTime>(*it) : backup::creationDate(file);
    };
    return s;
}

BackupManager &BackupFixture::manager()
{
    if (!m_manager)
        m_manager = std::make_unique<BackupManager>(setup());
    return *m_manager;
}

QString BackupFixture::archiveStore(const QString &name)
{
    const QString copy = m_dir.filePath(QStringLiteral("copy-for-") + name + QStringLiteral(".store"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(store(), copy));
    const QString archive = inFolder(name);
    QDir().mkpath(defaultFolder());
    // Whatever `name` is, the zip holds one entry with this fixed name and the copy's bytes.
    writeZip(archive, {{QStringLiteral("_tmp_2025-01-01_10-00-00.store"), fileBytes(copy)}});
    return archive;
}

QStringList BackupFixture::archivesInFolder() const
{
    QStringList names = QDir(defaultFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

} // namespace tolm::test
