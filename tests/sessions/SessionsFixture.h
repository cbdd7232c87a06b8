/*
 * Gives each session test a store file in a fresh temporary folder, in-memory preferences, and
 * settings that read a fake clock fixed at one UTC moment. It also offers helpers that create
 * projects and finished sessions. Each helper inserts and saves at once, so later queries see the
 * rows without another save.
 */
#pragma once

// A store in a throw-away folder, in-memory preferences and settings, with helpers that add projects
// and sessions.
#include "model/AppSettings.h"
#include "model/FCPProject.h"
#include "model/IdlePeriod.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <QFileInfo>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolm::test {

class SessionsFixture : public ::testing::Test {
protected:
    // Members are built in declaration order, so dir exists before the body opens the store in it,
    // and preferences and clock exist before settings takes them; a store that fails to open fails
    // the test, which goes on with context empty.
    SessionsFixture() : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC)), settings(preferences, clock)
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(context) << error.toStdString();
    }

    // Times are whole minutes in UTC within one month, so tests can compare them exactly; at(5) is
    // nine o'clock on day 5.
    static QDateTime at(int day, int hour = 9, int minute = 0)
    {
        return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
    }

    ProjectPtr addProject(const QString &name, const std::optional<QString> &group,
                          std::optional<double> rate = std::nullopt, const QString &color = QStringLiteral("#336699"))
    {
        auto project = FCPProject::create(name, group, color, QStringLiteral("FCP"), 0, at(1, 8));
        project->setHourlyRate(rate);
        context->insert(project);
        context->save();
        return project;
    }

    // The session bills its whole span because its active time equals its length; the end time
    // drops any fractional second, but the active time keeps it.
    SessionPtr addSession(const ProjectPtr &project, const QDateTime &start, double seconds = 600)
    {
        auto session = WorkSession::create(project, start);
        session->setEndedAt(start.addSecs(qint64(seconds)));
        session->setActiveDuration(seconds);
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
