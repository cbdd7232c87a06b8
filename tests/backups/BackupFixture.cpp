#include "BackupFixture.h"

#include "settings/BackupCatalog.h"

#include <QFile>

#include <zip.h>

namespace tolm::test {

void writeZip(const QString &path, const QList<ZipEntry> &entries)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_TRUE(zip) << "cannot create " << path.toStdString();
    for (const ZipEntry &entry : entries) {
        // libzip keeps the buffer until the archive is closed.
        auto *copy = static_cast<char *>(malloc(size_t(std::max<qsizetype>(1, entry.content.size()))));
        memcpy(copy, entry.content.constData(), size_t(entry.content.size()));
        zip_source_t *source = zip_source_buffer(zip, copy, zip_uint64_t(entry.content.size()), 1);
        const zip_int64_t index = zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << zip_strerror(zip);
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

QStringList zipEntryNames(const QString &path)
{
    QStringList names;
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i)
        names << QString::fromUtf8(zip_get_name(zip, zip_uint64_t(i), 0));
    zip_discard(zip);
    return names;
}

QByteArray zipEntry(const QString &path, const QString &name)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!zip)
        return {};
    QByteArray content;
    if (zip_file_t *file = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char buffer[65536];
        zip_int64_t read = 0;
        while ((read = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, read);
        zip_fclose(file);
    }
    zip_discard(zip);
    return content;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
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
    writeZip(archive, {{QStringLiteral("_tmp_2025-01-01_10-00-00.store"), fileBytes(copy)}});
    return archive;
}

QStringList BackupFixture::archivesInFolder() const
{
    QStringList names = QDir(defaultFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    return names;
}

} // namespace tolm::test
