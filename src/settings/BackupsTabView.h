#pragma once

#include "settings/BackupCatalog.h"
#include "settings/SettingsServices.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;

class QPushButton;

namespace tolm {

class SwitchWidget;
class SymbolWidget;

// The backups tab: the state of the automatic backups (frequency, folder, last backup, size), a backup
// on request, the folder in the file manager, a custom interval and folder, a restore chosen from the
// list (parked for the next start, then the application restarts) and the reset of all data.
class BackupsTabView : public QWidget {
    Q_OBJECT
public:
    explicit BackupsTabView(const SettingsServices &services, QWidget *parent = nullptr);

    QLabel *frequencyLine() const { return m_frequency; }
    QLabel *folderLine() const { return m_folder; }
    QLabel *cloudNote() const { return m_cloudNote; }
    QLabel *lastBackupLine() const { return m_last; }
    QLabel *sizeLine() const { return m_size; }
    QLabel *runLine() const { return m_runState; }
    QPushButton *backupNowButton() const { return m_backupNow; }
    QPushButton *openFolderButton() const { return m_openFolder; }
    QPushButton *advancedToggle() const { return m_advancedToggle; }
    QWidget *advancedSection() const { return m_advanced; }
    SwitchWidget *customIntervalSwitch() const { return m_customInterval; }
    QComboBox *intervalPicker() const { return m_interval; }
    QWidget *intervalRow() const { return m_intervalRow; }
    SwitchWidget *customFolderSwitch() const { return m_customFolder; }
    QWidget *customFolderRow() const { return m_customFolderRow; }
    QLabel *customFolderPath() const { return m_customPath; }
    QPushButton *chooseFolderButton() const { return m_chooseFolder; }
    QPushButton *resetFolderButton() const { return m_resetFolder; }
    QWidget *offlineWarning() const { return m_offlineWarning; }
    QComboBox *restorePicker() const { return m_restorePicker; }
    QPushButton *restoreButton() const { return m_restore; }
    QLabel *restoreEmpty() const { return m_restoreEmpty; }
    QLabel *restoreMessage() const { return m_restoreMessage; }
    QPushButton *resetButton() const { return m_reset; }
    QLabel *resetMessage() const { return m_resetMessage; }
    // The confirmation dialog that is open, if any.
    QMessageBox *openDialog() const { return m_dialog; }

    void runBackupNow();
    // Reads the backup folder again: the restore list (keeping the chosen backup) and the status.
    void reloadBackups();
    // The status line of the backups in the folder (newest first, as listBackups gives them).
    void reloadBackupStatus(const QList<BackupItem> &items);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildStatusCard();
    QWidget *buildRestoreCard();
    QWidget *buildDangerCard();
    void showPreferences();
    void showRunState();
    void refreshFolderSize();
    void chooseBackupFolder();
    void confirmRestore();
    void restoreSelectedBackup();
    void confirmReset();
    QMessageBox *confirmation(const QString &title, const QString &message, const QString &accept);

    SettingsServices m_s;
    QList<BackupItem> m_items;
    int m_sizeRequest = 0;
    bool m_restoring = false;
    QPointer<QMessageBox> m_dialog;
    QLabel *m_frequency = nullptr;
    SymbolWidget *m_folderSymbol = nullptr;
    QLabel *m_folder = nullptr;
    QLabel *m_cloudNote = nullptr;
    QLabel *m_last = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_runState = nullptr;
    QPushButton *m_backupNow = nullptr;
    QPushButton *m_openFolder = nullptr;
    QPushButton *m_advancedToggle = nullptr;
    QWidget *m_advanced = nullptr;
    SwitchWidget *m_customInterval = nullptr;
    QWidget *m_intervalRow = nullptr;
    QComboBox *m_interval = nullptr;
    SwitchWidget *m_customFolder = nullptr;
    QWidget *m_customFolderRow = nullptr;
    QLabel *m_customPath = nullptr;
    QPushButton *m_chooseFolder = nullptr;
    QPushButton *m_resetFolder = nullptr;
    QWidget *m_offlineWarning = nullptr;
    QComboBox *m_restorePicker = nullptr;
    QPushButton *m_restore = nullptr;
    QLabel *m_restoreEmpty = nullptr;
    QWidget *m_restoreRow = nullptr;
    QLabel *m_restoreMessage = nullptr;
    QPushButton *m_reset = nullptr;
    QLabel *m_resetMessage = nullptr;
};

} // namespace tolm
