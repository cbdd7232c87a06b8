#include "EngineFixture.h"

#include "model/StoreQueries.h"
#include "sessions/SessionEditSheet.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tolm;
using namespace tolm::test;

namespace {

class RunningSessionEdit : public EngineFixture {
protected:
    // The sheet as the project detail opens it: the engine lets go of the session before the edit.
    std::unique_ptr<SessionEditSheet> openEditSheet(const SessionPtr &session)
    {
        SessionManager *sessions = &manager();
        auto sheet = std::make_unique<SessionEditSheet>(
            *context, session, [sessions](const SessionPtr &s) { sessions->releaseSession(s); }, platform.clock);
        sheet->show();
        return sheet;
    }
};

} // namespace

// A session only seconds old is below the engine's minimum; the user's edit still keeps it.
TEST_F(RunningSessionEdit, AnEditOfAJustStartedSessionKeepsItWithTheEditedSpan)
{
    frontPhotoshop(QStringLiteral("Plagát.psd @ 100% (RGB/8)"));
    startEngine();
    work(2);
    const SessionPtr running = manager().currentSession();
    ASSERT_TRUE(running);
    ASSERT_LT(running->startedAt().secsTo(platform.clock.now()), SessionManager::kMinimumSessionSeconds);
    const QDateTime end = platform.clock.now();
    const auto sheet = openEditSheet(running);

    // The user had started earlier and moves the start back by half an hour.
    sheet->startEdit()->setDateTime(running->startedAt().addSecs(-1800).toLocalTime());
    ASSERT_TRUE(sheet->saveButton()->isEnabled()) << sheet->problemLabel()->text().toStdString();
    QTest::mouseClick(sheet->saveButton(), Qt::LeftButton);

    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_FALSE(manager().currentSession());
    EXPECT_FALSE(running->isDeleted());
    std::unique_ptr<ModelContext> reader;
    const QList<SessionPtr> stored = storedSessions(reader);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first()->id(), running->id());
    EXPECT_EQ(stored.first()->endedAt(), end);
    EXPECT_GE(stored.first()->activeDuration(), 1800);
}
