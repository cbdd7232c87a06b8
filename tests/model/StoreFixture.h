/*
 * A GoogleTest fixture for the model tests. Each test gets its own temporary folder that lasts as
 * long as the fixture, a helper that opens a ModelContext on a file in that folder, and static
 * builders for UTC times, projects and finished sessions.
 */
#pragma once

#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace tolm::test {

// A store in a throw-away folder.
class StoreFixture : public ::testing::Test {
protected:
    QString storePath() const { return m_dir.filePath(QStringLiteral("test.store")); }
    QString folder() const { return m_dir.path(); }

    // An empty path means the fixture's own test.store. A failed open is recorded as a non-fatal
    // failure with the error text, and the null context is still returned.
    std::unique_ptr<ModelContext> openStore(const QString &path = {})
    {
        QString error;
        auto context = ModelContext::open(path.isEmpty() ? storePath() : path, &error);
        EXPECT_TRUE(context) << error.toStdString();
        return context;
    }

    // Every time falls in one fixed month in UTC, so tests compare exact moments regardless of the
    // local zone.
    static QDateTime at(int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
    }

    static ProjectPtr project(const QString &name, const QString &app = QStringLiteral("FCP"))
    {
        // Each project has no event name, a fixed colour, a rate of 0 and the same creation time.
        return FCPProject::create(name, std::nullopt, QStringLiteral("#336699"), app, 0, at(1, 8));
    }

    // The end time drops the fraction of a second because of the qint64 cast, while activeDuration
    // keeps it. For example, 1234.5 s gives an end 1234 s after the start and a duration of
    // 1234.5.
    static SessionPtr session(const ProjectPtr &owner, const QDateTime &start, double seconds)
    {
        auto s = WorkSession::create(owner, start);
        s->setEndedAt(start.addSecs(qint64(seconds)));
        s->setActiveDuration(seconds);
        return s;
    }

    // QTemporaryDir deletes the folder and its store files when the fixture is destroyed.
    QTemporaryDir m_dir;
};

} // namespace tolm::test
