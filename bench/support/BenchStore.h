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

} // namespace tolm::bench
