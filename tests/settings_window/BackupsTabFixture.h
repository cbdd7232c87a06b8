/*
 * Sets up the settings window over a real backup manager, data reset and mail service, on a
 * temporary folder whose store holds one project and one client. The backups tab therefore reads
 * and writes real files. Background work goes through a fake task scheduler tied to the shared
 * clock, and tests drive it with waitUntil or runBackgroundWork. Opening and choosing folders are
 * stubs: opened folders are recorded, and the chooser returns chosenFolder. The reset's
 * tracking-stop callback only counts its calls.
 */
#pragma once

// The settings window over a real backup manager, store and backup folder (and an SMTP service); the
// restart is recorded.
#include "SettingsWindowFixture.h"

#include "mail/SmtpService.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/ModelContext.h"
#include "model/StoreLocation.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeSyncFolders.h"
#include "platform/fake/FakeTaskScheduler.h"
#include "settings/BackupManager.h"
#include "settings/BackupsTabView.h"
#include "settings/DataReset.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tolm::test {

struct BackupsTabFixture : SettingsWindowFixture {
    QTemporaryDir dir;
    FakeTaskScheduler scheduler{clock};
    FakeSyncFolders sync;
    FakeKeychain keychain;
    SmtpService smtp{preferences, keychain, scheduler};
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<BackupManager> backups;
    std::unique_ptr<DataReset> reset;
    QStringList openedFolders;
    QString chosenFolder;
    int trackingStops = 0;

    BackupsTabFixture()
    {
        // The store folder must exist before the store file inside it is opened.
        const StoreLocation store(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QString error;
        context = ModelContext::open(store.storeFile(), &error);
        EXPECT_TRUE(context) << error.toStdString();
        // One project and one client give a reset something to delete and a backup something to
        // hold.
        context->insert(FCPProject::create(QStringLiteral("Reklama Breza"), std::nullopt, QStringLiteral("#336699"),
                                           QStringLiteral("FCP"), 0,
                                           QDateTime(QDate(2026, 1, 2), QTime(8, 0), Qt::UTC)));
        context->insert(Client::create(QStringLiteral("Breza s.r.o.")));
        EXPECT_TRUE(context->save());

        BackupManager::Setup setup;
        setup.settings = &settings;
        setup.store = store;
        setup.appVersion = QStringLiteral("1.0");
        setup.clock = &clock;
        setup.scheduler = &scheduler;
        setup.syncFolders = &sync;
        // Backups go under this folder unless a custom path is set; defaultFolder names the
        // subfolder inside it that the tests expect.
        setup.documentsFolder = dir.filePath(QStringLiteral("Documents"));
        backups = std::make_unique<BackupManager>(setup);
        // The reset is wired to the backup manager, the context and preferences it wipes, the
        // relauncher it restarts through, and the mail service.
        reset = std::make_unique<DataReset>(DataReset::Setup{backups.get(), context.get(), &preferences, &relauncher,
                                                             &smtp, [this] { ++trackingStops; }});
        services.backups = backups.get();
        services.dataReset = reset.get();
        services.smtp = &smtp;
        services.openFolder = [this](const QString &folder) {
            openedFolders << folder;
            return true;
        };
        services.chooseFolder = [this](QWidget *, const QString &) { return chosenFolder; };
    }
    BackupsTabView *tab() const { return qobject_cast<BackupsTabView *>(window->currentTab()); }
    BackupsTabView &openTab()
    {
        open();
        showTab(SettingsTab::backups);
        return *tab();
    }
    QString defaultFolder() const { return dir.filePath(QStringLiteral("Documents/FENNRO Tolm Backup")); }
    QStringList archives() const
    {
        return QDir(defaultFolder()).entryList({QStringLiteral("*.zip")}, QDir::Files, QDir::Name);
    }
    void confirm()
    {
        // ASSERT here only returns from this helper, so a missing dialog or confirm button fails
        // the test, but the caller goes on.
        QMessageBox *box = tab()->openDialog();
        ASSERT_NE(box, nullptr);
        auto *button = box->findChild<QPushButton *>(QStringLiteral("confirmButton"));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    void runBackgroundWork()
    {
        // The manager's worker answers on the main thread.
        ASSERT_TRUE(waitUntil([this] { return !backups->isBusy(); }, 20000));
        // Delivers what the worker posted before it stopped being busy, so the tab has updated
        // before the test reads it.
        QApplication::processEvents();
    }
    // Runs the manager's queued work (the scheduler is a fake) and the events until `condition` holds.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
    {
        return test::waitUntil(
            [&] {
                // Each poll first runs whatever the fake scheduler has queued, since nothing else
                // runs it, and then checks the condition.
                scheduler.runPending();
                return condition();
            },
            timeoutMs);
    }
};

} // namespace tolm::test
