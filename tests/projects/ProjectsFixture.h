#pragma once

// A store in a throw-away folder, in-memory preferences and a clock that stands still, with helpers
// that add projects and sessions the way tracking and the user would.
#include "model/AppSettings.h"
#include "model/QtPrinters.h"
#include "model/FCPProject.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"
#include "projects/ProjectListSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tolm::test {

// The names of the projects, in order.
inline QStringList names(const QList<ProjectPtr> &projects)
{
    QStringList result;
    for (const auto &project : projects)
        result << project->name();
    return result;
}

class ProjectsFixture : public ::testing::Test {
protected:
    ProjectsFixture() : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC)), settings(preferences, clock)
    {
        QString error;
        context = ModelContext::open(dir.filePath(QStringLiteral("test.store")), &error);
        EXPECT_TRUE(context) << error.toStdString();
    }

    // A day of January 2026 at a given hour, in UTC.
    static QDateTime at(int day, int hour = 9, int minute = 0)
    {
        return QDateTime(QDate(2026, 1, day), QTime(hour, minute), Qt::UTC);
    }

    // A project created on `createdDay`, saved.
    ProjectPtr addProject(const QString &name, const std::optional<QString> &group, int createdDay = 1,
                          const QString &app = QStringLiteral("FCP"))
    {
        auto project = FCPProject::create(name, group, QStringLiteral("#336699"), app, 0, at(createdDay, 8));
        context->insert(project);
        context->save();
        return project;
    }

    // A finished session of `seconds` starting at `start`, saved.
    SessionPtr addSession(const ProjectPtr &project, const QDateTime &start, double seconds = 600)
    {
        auto session = WorkSession::create(project, start);
        session->setEndedAt(start.addSecs(qint64(seconds)));
        session->setActiveDuration(seconds);
        context->save();
        return session;
    }

    QTemporaryDir dir;
    MemoryPreferences preferences;
    FakeClock clock;
    AppSettings settings;
    std::unique_ptr<ModelContext> context;
    ProjectListSettings list{preferences};
};

} // namespace tolm::test
