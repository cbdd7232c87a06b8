#pragma once

// A store in a throw-away folder, in-memory preferences and settings, a clock standing on Monday
// 2 March 2026 at 10:00 UTC, and helpers that add projects and sessions.
#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace tolm::test {

// Lets queued redraws run.
inline void settle()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture() : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC)), settings(preferences, clock)
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(context) << error.toStdString();
    }

    ProjectPtr addProject(const QString &name, const std::optional<QString> &job)
    {
        auto project = FCPProject::create(name, job, QStringLiteral("#336699"), QStringLiteral("FCP"), 0,
                                          QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC));
        project->setHourlyRate(40);
        context->insert(project);
        context->save();
        return project;
    }
    SessionPtr addSession(const ProjectPtr &project, const QDateTime &start, const QString &notes = QString())
    {
        auto session = WorkSession::create(project, start);
        session->setEndedAt(start.addSecs(3600));
        session->setActiveDuration(3600);
        if (!notes.isEmpty())
            session->setNotes(notes);
        context->insert(session);
        context->save();
        return session;
    }

    QTemporaryDir dir;
    MemoryPreferences preferences;
    FakeClock clock;
    AppSettings settings;
    std::unique_ptr<ModelContext> context;
};

} // namespace tolm::test
