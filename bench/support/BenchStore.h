#pragma once

// A store for a benchmark program: built once per run in a folder removed at exit, then opened as often
// as the benchmarks need.
#include "model/ModelContext.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tolm::bench {

// The first day of the made-up history the stores hold.
inline const QDateTime &firstDay()
{
    static const QDateTime day(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    return day;
}

inline std::unique_ptr<ModelContext> openStore(const QString &path)
{
    QString error;
    auto context = ModelContext::open(path, &error);
    if (!context)
        qFatal("cannot open the store: %s", qPrintable(error));
    return context;
}

// The path of a store named `fileName` that `fill` fills and that is saved afterwards.
inline QString buildStore(const QString &fileName, const std::function<void(ModelContext &)> &fill)
{
    static QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(fileName);
    auto context = openStore(path);
    fill(*context);
    if (!context->save())
        qFatal("cannot save the store");
    return path;
}

// A store at the size of several years of heavy use, shared by the store and backup benchmarks:
// 2,000 projects, 100,000 sessions over two years, 500 clients and 5,000 documents. Built on first use.
inline constexpr int kProjects = 2000;
inline constexpr int kSessions = 100000;
inline constexpr int kClients = 500;
inline constexpr int kDocuments = 5000;
inline constexpr int kDays = 730;
const QString &heavyStorePath();

} // namespace tolm::bench
