/*
 * Builds and drives the settings tab for backups: a status card (frequency, folder, last backup,
 * folder size, run state, and the advanced interval and folder options), a restore card with a
 * picker of existing archives, and a danger card that resets all data. The widgets write straight
 * into AppSettings; the view redraws from AppSettings' "backup." change signals and from
 * BackupManager's finish and busy signals, so the preferences stay the one source of what is
 * shown. Restoring and resetting run asynchronously behind a confirmation dialog, and
 * showRunState() is the single place that turns the current busy, restoring and resetting flags
 * into the run line and the enabled state of the Restore and Reset buttons.
 */
#include "settings/BackupsTabView.h"

#include "model/ShownText.h"
#include "model/AppSettings.h"
#include "model/KeyText.h"
#include "settings/AppRelauncher.h"
#include "settings/BackupManager.h"
#include "settings/BackupStatusText.h"
#include "settings/DataReset.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "ui/SwitchWidget.h"
#include "ui/SymbolWidget.h"
#include "ui/MessageDialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace tolm {

namespace {

QLabel *elidedPath(QWidget *parent)
{
    // An ignored horizontal size policy keeps a long path from widening the layout; showPath
    // elides the text to whatever width the label is given.
    QLabel *label = SettingsCard::caption(QString(), parent);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Shows a path shortened in the middle to the label's width, the whole path as its tooltip.
void showPath(QLabel *label, const QString &path)
{
    label->setToolTip(plainToolTip(path));
    // Before the first layout pass the label can be nearly zero wide, so at least 120 pixels are
    // used for eliding; resizeEvent elides again at the real width.
    const int width = qMax(label->width(), 120);
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    // The full path is kept in a property, because the label's text is only the elided form and
    // resizeEvent needs the original.
    label->setProperty("fullText", path);
}

} // namespace

BackupsTabView::BackupsTabView(const SettingsServices &services, QWidget *parent) : QWidget(parent), m_s(services)
{
    // The cards must exist before showPreferences, reloadBackups and showRunState run, since those
    // three write into their widgets.
    initSettingsResources();
    setObjectName(QStringLiteral("backupsTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildStatusCard());
    column->addWidget(buildRestoreCard());
    column->addWidget(buildDangerCard());
    showPreferences();
    reloadBackups();
    showRunState();

    BackupManager *backups = m_s.backups;
    // The status and the restore list follow the runs themselves, however long they take.
    connect(backups, &BackupManager::backupFinished, this, &BackupsTabView::reloadBackups);
    connect(backups, &BackupManager::busyChanged, this, &BackupsTabView::showRunState);
    connect(m_s.settings, &AppSettings::changed, this, [this](const QString &key) {
        // Only backup preferences matter here; a changed folder also changes which archives the
        // restore picker can offer.
        if (key.startsWith(QLatin1String("backup."))) {
            showPreferences();
            reloadBackups(); // another folder: its own backups to restore from
        }
    });
}

QWidget *BackupsTabView::buildStatusCard()
{
    auto *card = new SettingsCard(tr("Automatická záloha"),
                                  QStringLiteral(":/settings/icons/externaldrive-checkmark.svg"), this);
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    auto *status = new QVBoxLayout;
    status->setSpacing(4);
    m_frequency = SettingsCard::caption(QString(), card);
    m_frequency->setObjectName(QStringLiteral("frequencyLine"));
    status->addWidget(m_frequency);
    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(4);
    m_folderSymbol = new SymbolWidget(QStringLiteral(":/settings/icons/folder.svg"), style::secondaryText(), 11, card);
    folderRow->addWidget(m_folderSymbol);
    m_folder = elidedPath(card);
    m_folder->setObjectName(QStringLiteral("folderLine"));
    folderRow->addWidget(m_folder, 1);
    status->addLayout(folderRow);
    m_cloudNote = SettingsCard::caption(tr("Zálohy sú online — v bezpečí aj pri strate počítača."), card,
                                        style::Text::Caption2, style::secondaryText().lighter(115));
    status->addWidget(m_cloudNote);
    m_last = SettingsCard::caption(QString(), card, style::Text::Caption2);
    m_last->setObjectName(QStringLiteral("lastBackupLine"));
    status->addWidget(m_last);
    m_size = SettingsCard::caption(QString(), card, style::Text::Caption2);
    m_size->setObjectName(QStringLiteral("sizeLine"));
    status->addWidget(m_size);
    m_runState = SettingsCard::caption(QString(), card, style::Text::Caption2);
    m_runState->setObjectName(QStringLiteral("runLine"));
    status->addWidget(m_runState);
    row->addLayout(status, 1);

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    m_backupNow = SettingsCard::button(tr("Zálohovať teraz"), true, card);
    m_backupNow->setObjectName(QStringLiteral("backupNowButton"));
    buttons->addWidget(m_backupNow);
    m_openFolder = SettingsCard::button(tr("Otvoriť priečinok"), false, card);
    m_openFolder->setObjectName(QStringLiteral("openFolderButton"));
    buttons->addWidget(m_openFolder);
    buttons->addStretch(1);
    row->addLayout(buttons);
    card->addLayout(row);
    card->addWidget(SettingsCard::divider(card));

    // "Pokročilé nastavenia", collapsed at first.
    m_advancedToggle = SettingsCard::plainButton(tr("Pokročilé nastavenia"), style::secondaryText(), card);
    m_advancedToggle->setObjectName(QStringLiteral("advancedToggle"));
    m_advancedToggle->setCheckable(true);
    m_advancedToggle->setIcon(QIcon(QStringLiteral(":/settings/icons/chevron-right.svg")));
    m_advancedToggle->setIconSize(QSize(9, 9));
    card->addWidget(m_advancedToggle);
    m_advanced = new QWidget(card);
    m_advanced->setObjectName(QStringLiteral("advancedSection"));
    auto *advanced = new QVBoxLayout(m_advanced);
    advanced->setContentsMargins(0, 8, 0, 0);
    advanced->setSpacing(12);
    m_customInterval = SettingsCard::toggle(tr("Vlastná frekvencia zálohovania"), "customIntervalSwitch", m_advanced,
                                            style::Text::Caption);
    advanced->addWidget(m_customInterval);
    m_intervalRow = new QWidget(m_advanced);
    auto *intervalColumn = new QVBoxLayout(m_intervalRow);
    intervalColumn->setContentsMargins(0, 0, 0, 0);
    intervalColumn->setSpacing(4);
    auto *intervalLine = new QHBoxLayout;
    intervalLine->addWidget(SettingsCard::caption(tr("Zálohovať každých"), m_intervalRow), 1);
    m_interval = new QComboBox(m_intervalRow);
    m_interval->setObjectName(QStringLiteral("intervalPicker"));
    m_interval->setFixedWidth(180);
    m_interval->setAccessibleName(tr("Zálohovať každých"));
    for (const BackupIntervalChoice &choice : backupIntervalChoices())
        m_interval->addItem(choice.label, choice.hours);
    intervalLine->addWidget(m_interval);
    intervalColumn->addLayout(intervalLine);
    intervalColumn->addWidget(
        SettingsCard::caption(tr("Zmena sa prejaví okamžite."), m_intervalRow, style::Text::Caption2));
    advanced->addWidget(m_intervalRow);
    advanced->addWidget(SettingsCard::divider(m_advanced));
    m_customFolder =
        SettingsCard::toggle(tr("Vlastná záložná zložka"), "customFolderSwitch", m_advanced, style::Text::Caption);
    advanced->addWidget(m_customFolder);
    m_customFolderRow = new QWidget(m_advanced);
    auto *folderColumn = new QVBoxLayout(m_customFolderRow);
    folderColumn->setContentsMargins(0, 0, 0, 0);
    folderColumn->setSpacing(8);
    auto *pathLine = new QHBoxLayout;
    pathLine->setSpacing(8);
    m_customPath = elidedPath(m_customFolderRow);
    m_customPath->setObjectName(QStringLiteral("customFolderPath"));
    pathLine->addWidget(m_customPath, 1);
    m_chooseFolder = SettingsCard::button(tr("Vybrať…"), false, m_customFolderRow);
    m_chooseFolder->setObjectName(QStringLiteral("chooseFolderButton"));
    pathLine->addWidget(m_chooseFolder);
    m_resetFolder = SettingsCard::plainButton(tr("Resetovať"), style::red(), m_customFolderRow);
    m_resetFolder->setObjectName(QStringLiteral("resetFolderButton"));
    pathLine->addWidget(m_resetFolder);
    folderColumn->addLayout(pathLine);
    auto *warning = new QFrame(m_customFolderRow);
    warning->setObjectName(QStringLiteral("offlineWarning"));
    warning->setStyleSheet(QStringLiteral("QFrame#offlineWarning { background: %1; border-radius: 6px; }")
                               .arg(style::css(QColor(0xFF, 0x3B, 0x30, 20))));
    auto *warningRow = new QHBoxLayout(warning);
    warningRow->setContentsMargins(8, 8, 8, 8);
    warningRow->setSpacing(6);
    warningRow->addWidget(
        new SymbolWidget(QStringLiteral(":/settings/icons/exclamationmark-triangle.svg"), style::red(), 11, warning), 0,
        Qt::AlignTop);
    warningRow->addWidget(SettingsCard::caption(tr("Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy "
                                                   "sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje "
                                                   "Nextcloud, Dropbox, Syncthing alebo iná služba."),
                                                warning, style::Text::Caption2, style::red()),
                          1);
    m_offlineWarning = warning;
    folderColumn->addWidget(warning);
    advanced->addWidget(m_customFolderRow);
    card->addWidget(m_advanced);
    m_advanced->hide();

    connect(m_backupNow, &QPushButton::clicked, this, &BackupsTabView::runBackupNow);
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        // backupFolderURL() is asked again at each click, so the button follows a folder changed
        // since the tab was built.
        const QString folder = m_s.backups->backupFolderURL(); // made when missing
        // An injected openFolder callable replaces the desktop handler when the services provide
        // one.
        const bool shown =
            m_s.openFolder ? m_s.openFolder(folder) : QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        if (!shown) {
            // The failure borrows the run line; the next showRunState() call replaces it.
            m_runState->setText(tr("Priečinok sa nepodarilo otvoriť: %1").arg(folder));
            SettingsCard::setTextColour(m_runState, style::red());
            m_runState->show();
        }
    });
    connect(m_advancedToggle, &QPushButton::toggled, this, [this](bool open) {
        m_advanced->setVisible(open);
        m_advancedToggle->setIcon(QIcon(open ? QStringLiteral(":/settings/icons/chevron-down.svg")
                                             : QStringLiteral(":/settings/icons/chevron-right.svg")));
    });
    // The manager reschedules its timer when the interval preferences change.
    connect(m_customInterval, &QAbstractButton::toggled, this,
            [this](bool on) { m_s.settings->backupUseCustomInterval.set(on); });
    // activated fires only on the user's choice, not on the setCurrentIndex in showPreferences, so
    // redrawing the preferences never writes them back.
    connect(m_interval, &QComboBox::activated, this, [this](int index) {
        m_s.settings->backupCustomIntervalHours.set(m_interval->itemData(index).toLongLong());
    });
    connect(m_customFolder, &QAbstractButton::toggled, this,
            [this](bool on) { m_s.settings->backupUseCustomPath.set(on); });
    connect(m_chooseFolder, &QPushButton::clicked, this, &BackupsTabView::chooseBackupFolder);
    connect(m_resetFolder, &QPushButton::clicked, this, [this] {
        // Clears the stored path and turns the custom folder off together, so the default folder
        // is used again.
        m_s.settings->backupCustomPath.set(QString());
        m_s.settings->backupUseCustomPath.set(false);
    });
    return card;
}

QWidget *BackupsTabView::buildRestoreCard()
{
    auto *card =
        new SettingsCard(tr("Obnoviť zálohu"), QStringLiteral(":/settings/icons/clock-arrow-circlepath.svg"), this);
    m_restoreRow = new QWidget(card);
    auto *restoreColumn = new QVBoxLayout(m_restoreRow);
    restoreColumn->setContentsMargins(0, 0, 0, 0);
    restoreColumn->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    // Index 0 is always the "Vyber zálohu…" placeholder with no data; real archives start at 1,
    // with their URL as item data.
    m_restorePicker = new QComboBox(m_restoreRow);
    m_restorePicker->setObjectName(QStringLiteral("restorePicker"));
    m_restorePicker->setAccessibleName(tr("Obnoviť zálohu"));
    row->addWidget(m_restorePicker, 1);
    m_restore = SettingsCard::button(tr("Obnoviť"), true, m_restoreRow);
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    row->addWidget(m_restore);
    restoreColumn->addLayout(row);
    restoreColumn->addWidget(SettingsCard::caption(
        tr("⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje."), m_restoreRow,
        style::Text::Caption, style::orange()));
    card->addWidget(m_restoreRow);
    m_restoreEmpty = SettingsCard::caption(tr("Žiadne zálohy k dispozícii"), card);
    m_restoreEmpty->setObjectName(QStringLiteral("restoreEmpty"));
    card->addWidget(m_restoreEmpty);
    m_restoreMessage = SettingsCard::warning(card);
    m_restoreMessage->setObjectName(QStringLiteral("restoreMessage"));
    card->addWidget(m_restoreMessage);

    // The Restore button depends on the picked index, so any change of choice re-runs
    // showRunState.
    connect(m_restorePicker, &QComboBox::currentIndexChanged, this, [this] { showRunState(); });
    connect(m_restore, &QPushButton::clicked, this, &BackupsTabView::confirmRestore);
    return card;
}

QWidget *BackupsTabView::buildDangerCard()
{
    auto *card =
        new SettingsCard(tr("Nebezpečná zóna"), QStringLiteral(":/settings/icons/exclamationmark-triangle.svg"), this);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *title = new QLabel(tr("Resetovať všetky dáta"), card);
    title->setTextFormat(Qt::PlainText);
    title->setFont(style::font(style::Text::Subheadline));
    texts->addWidget(title);
    texts->addWidget(SettingsCard::caption(tr("Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť."), card));
    row->addLayout(texts, 1);
    m_reset = SettingsCard::button(tr("Resetovať"), false, card);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_reset->setStyleSheet(m_reset->styleSheet() +
                           QStringLiteral("QPushButton { color: %1; }").arg(style::css(style::red())));
    row->addWidget(m_reset, 0, Qt::AlignVCenter);
    card->addLayout(row);
    m_resetMessage = SettingsCard::warning(card);
    m_resetMessage->setObjectName(QStringLiteral("resetMessage"));
    card->addWidget(m_resetMessage);
    connect(m_reset, &QPushButton::clicked, this, &BackupsTabView::confirmReset);
    // Without a DataReset service the tab has no reset state to follow; confirmReset reports that
    // reset is unavailable instead.
    if (m_s.dataReset)
        connect(m_s.dataReset, &DataReset::runningChanged, this, &BackupsTabView::showRunState);
    return card;
}

void BackupsTabView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only labels holding a path are elided again; the "no folder chosen" text sets an empty
    // fullText and is left alone.
    for (QLabel *label : {m_folder, m_customPath}) {
        const QString full = label->property("fullText").toString();
        if (!full.isEmpty() && label->toolTip() == full)
            showPath(label, full);
    }
}

void BackupsTabView::showPreferences()
{
    AppSettings &settings = *m_s.settings;
    const bool customInterval = settings.backupUseCustomInterval();
    m_frequency->setText(keyText(backupFrequencyKey(customInterval, settings.backupCustomIntervalHours())));
    SettingsCard::showChecked(m_customInterval, customInterval);
    m_intervalRow->setVisible(customInterval);
    // findData gives -1 when the stored hours are not one of the choices, which leaves the picker
    // with no selection.
    m_interval->setCurrentIndex(m_interval->findData(settings.backupCustomIntervalHours()));

    const bool customFolder = settings.backupUseCustomPath();
    SettingsCard::showChecked(m_customFolder, customFolder);
    m_customFolderRow->setVisible(customFolder);
    const QString path = settings.backupCustomPath();
    if (path.isEmpty()) {
        m_customPath->setText(tr("Zložka nie je vybraná"));
        m_customPath->setToolTip(QString());
        m_customPath->setProperty("fullText", QString());
        SettingsCard::setTextColour(m_customPath, style::orange());
    } else {
        showPath(m_customPath, path);
        SettingsCard::setTextColour(m_customPath, style::secondaryText());
    }
    m_resetFolder->setVisible(!path.isEmpty());

    // A cloud folder swaps the folder icon and shows the online note; any other folder shows the
    // red offline warning instead.
    const bool cloud = m_s.backups->isCloudFolder();
    m_folderSymbol->setSymbol(cloud ? QStringLiteral(":/settings/icons/cloud.svg")
                                    : QStringLiteral(":/settings/icons/folder.svg"),
                              cloud ? style::blue() : style::secondaryText());
    m_cloudNote->setVisible(cloud);
    m_offlineWarning->setVisible(!cloud);
}

void BackupsTabView::reloadBackupStatus(const QList<BackupItem> &items)
{
    const QString folder = m_s.backups->backupFolderURL();
    // Native separators first, so the tilde shortening compares against QDir::homePath() in the
    // same form.
    showPath(m_folder, pathWithTilde(QDir::toNativeSeparators(folder), QDir::homePath()));
    // Newest first: the first is the last backup.
    const std::optional<QDateTime> last = items.isEmpty() ? std::nullopt : std::optional(items.first().date);
    if (!last) {
        m_last->setText(tr("Záloha ešte nebola vytvorená"));
        SettingsCard::setTextColour(m_last, style::secondaryText());
        m_size->hide();
    } else {
        // The date as the restore list writes it.
        const QString when = BackupItem{QString(), QString(), *last}.displayName();
        m_last->setText(
            keyText(QT_TRANSLATE_NOOP("keys", "backup_last_info")).arg(when).arg(m_s.backups->backupCount()));
        SettingsCard::setTextColour(m_last, style::green());
        m_size->show();
    }
    refreshFolderSize();
}

void BackupsTabView::reloadBackups()
{
    m_items = m_s.backups->listBackups();
    {
        // A backup chosen for restoring stays chosen while it is listed.
        const QVariant chosen = m_restorePicker->currentData();
        // Signals are blocked so that the rebuild does not fire currentIndexChanged for every
        // item; showRunState is called once at the end instead.
        const QSignalBlocker blocker(m_restorePicker);
        m_restorePicker->clear();
        m_restorePicker->addItem(tr("Vyber zálohu…"));
        for (const BackupItem &item : std::as_const(m_items))
            m_restorePicker->addItem(item.displayName(), item.url);
        if (chosen.isValid())
            m_restorePicker->setCurrentIndex(std::max(0, m_restorePicker->findData(chosen)));
    }
    m_restoreRow->setVisible(!m_items.isEmpty());
    m_restoreEmpty->setVisible(m_items.isEmpty());
    reloadBackupStatus(m_items);
    showRunState();
}

void BackupsTabView::refreshFolderSize()
{
    // A dash stands in for the size until the worker's sum arrives.
    m_size->setText(keyText(QT_TRANSLATE_NOOP("keys", "backup_folder_size")).arg(QStringLiteral("–")));
    // Summed on a worker thread; only the newest answer is shown.
    const int request = ++m_sizeRequest;
    // The watcher is parented to the view and deletes itself once finished, so each request cleans
    // up its own watcher.
    auto *watcher = new QFutureWatcher<qint64>(this);
    connect(watcher, &QFutureWatcher<qint64>::finished, this, [this, watcher, request] {
        watcher->deleteLater();
        if (request == m_sizeRequest)
            m_size->setText(
                keyText(QT_TRANSLATE_NOOP("keys", "backup_folder_size")).arg(formatFolderSize(watcher->result())));
    });
    // folderSize runs on the global thread pool with the folder's path taken now, at request time.
    watcher->setFuture(QtConcurrent::run(&backup::folderSize, m_s.backups->backupFolderURL()));
}

void BackupsTabView::showRunState()
{
    BackupManager &backups = *m_s.backups;
    const bool resetting = m_s.dataReset && m_s.dataReset->isRunning();
    QString text;
    QColor colour = style::secondaryText();
    // The first matching state wins: reset, then restore, then a running backup, then a last run
    // that failed; with none of these the line is hidden.
    if (resetting)
        text = tr("Záloha pred resetom sa vytvára…");
    else if (m_restoring)
        text = tr("Záloha sa pripravuje na obnovenie…");
    else if (backups.isBusy())
        text = tr("Zálohuje sa…");
    else if (const std::optional<BackupOutcome> last = backups.lastBackupOutcome();
             last && last->result == BackupOutcome::Result::Failed) {
        text = tr("Posledná záloha zlyhala: %1").arg(last->message);
        colour = style::red();
    }
    m_runState->setText(text);
    SettingsCard::setTextColour(m_runState, colour);
    m_runState->setVisible(!text.isEmpty());
    // Restore needs a real archive picked (index above the placeholder) and neither a restore nor
    // a reset under way.
    m_restore->setEnabled(m_restorePicker->currentIndex() > 0 && !m_restoring && !resetting);
    m_reset->setEnabled(!resetting && !m_restoring);
}

void BackupsTabView::runBackupNow()
{
    m_s.backups->backupNow();
    // Redraws at once rather than waiting for the manager's busy signal.
    showRunState();
}

void BackupsTabView::chooseBackupFolder()
{
    const QString title = tr("Vybrať záložnú zložku");
    const QString folder = m_s.chooseFolder ? m_s.chooseFolder(window(), title)
                                            : QFileDialog::getExistingDirectory(window(), title, QDir::homePath());
    // An empty result means the dialog was cancelled and the preference stays as it was.
    if (!folder.isEmpty())
        m_s.settings->backupCustomPath.set(QDir::cleanPath(folder));
}

QMessageBox *BackupsTabView::confirmation(const QString &title, const QString &message, const QString &accept)
{
    auto *box = new MessageDialog(QMessageBox::Warning, title, title, QMessageBox::NoButton, window());
    box->setObjectName(QStringLiteral("backupsConfirmation"));
    // The dialog deletes itself on close; m_dialog keeps the newest one.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(message);
    // The destructive button's role is what the callers test to tell acceptance from cancel.
    QPushButton *acceptButton = box->addDestructiveButton(accept);
    acceptButton->setObjectName(QStringLiteral("confirmButton"));
    box->addCancelButton(tr("Zrušiť"))->setObjectName(QStringLiteral("cancelButton"));
    m_dialog = box;
    return box;
}

void BackupsTabView::confirmRestore()
{
    const int index = m_restorePicker->currentIndex();
    // Nothing to confirm while the placeholder is chosen.
    if (index <= 0)
        return;
    QMessageBox *box =
        confirmation(tr("Obnoviť zálohu?"),
                     keyText(QT_TRANSLATE_NOOP("keys", "backup_restore_from")).arg(m_restorePicker->itemText(index)),
                     tr("Obnoviť a reštartovať"));
    // Only the destructive button starts the restore; cancelling or closing does nothing.
    connect(box, &QMessageBox::buttonClicked, this, [this, box](QAbstractButton *button) {
        if (box->buttonRole(button) == QMessageBox::DestructiveRole)
            restoreSelectedBackup();
    });
    box->open();
}

void BackupsTabView::restoreSelectedBackup()
{
    // The index is read again at acceptance, since the picker may have been rebuilt while the
    // dialog was open.
    const int index = m_restorePicker->currentIndex();
    if (index <= 0)
        return;
    // The flag disables Restore and Reset through showRunState until the outcome arrives.
    m_restoring = true;
    SettingsCard::setWarning(m_restoreMessage, QString());
    showRunState();
    // The restart happens even when the tab or the window has gone meanwhile.
    QPointer<BackupsTabView> self(this);
    AppRelauncher *relauncher = m_s.relauncher;
    m_s.backups->restore(m_restorePicker->itemData(index).toString(), [self,
                                                                       relauncher](const RestoreOutcome &outcome) {
        if (self) {
            self->m_restoring = false;
            self->showRunState();
        }
        // A failed restore only reports its message; nothing relaunches.
        if (!outcome.succeeded) {
            if (self)
                SettingsCard::setWarning(self->m_restoreMessage,
                                         tr("Zálohu nie je možné obnoviť: %1").arg(outcome.message));
            return;
        }
        // The parked restore replaces the store when the new copy starts.
        const QString error = relauncher->relaunch();
        // An empty string from relaunch() means success; otherwise the user is told to restart by
        // hand.
        if (!error.isEmpty() && self)
            SettingsCard::setWarning(self->m_restoreMessage,
                                     tr("Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova "
                                        "(%1). Ukonči ho a spusti ho ručne.")
                                         .arg(error));
    });
}

void BackupsTabView::confirmReset()
{
    // With no reset service the warning explains why, and no dialog opens.
    if (!m_s.dataReset) {
        SettingsCard::setWarning(m_resetMessage, tr("Reset nie je v tejto zostave dostupný."));
        return;
    }
    QMessageBox *box = confirmation(
        tr("Resetovať všetky dáta?"),
        tr("Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, "
           "klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť "
           "obnovením tejto zálohy (označená „Pred resetom“)."),
        tr("Resetovať"));
    connect(box, &QMessageBox::buttonClicked, this, [this, box](QAbstractButton *button) {
        if (box->buttonRole(button) != QMessageBox::DestructiveRole)
            return;
        SettingsCard::setWarning(m_resetMessage, QString());
        // The reset callback may arrive after the tab is gone, so it holds the message label
        // through a QPointer.
        QPointer<QLabel> message(m_resetMessage);
        // The callback's reason becomes the reset warning, shown only while the label still
        // exists.
        m_s.dataReset->run([message](const QString &reason) {
            if (message)
                SettingsCard::setWarning(message, reason);
        });
        // Redraws right after starting the reset so the buttons lock and the "before reset" line
        // shows.
        showRunState();
    });
    box->open();
}

} // namespace tolm
