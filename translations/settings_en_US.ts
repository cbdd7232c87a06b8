<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Uses the system&apos;s language. Change it for another language.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>The change takes effect after the application restarts.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Before the update  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Before the reset  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 hours</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 hours</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 hours (default)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 hours</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>The backup folder “%1” cannot be written to.</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>The data could not be copied: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>The copy of the data failed its check: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>The backup archive could not be written: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>The backup could not be opened: it is not a zip archive or it is damaged.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>The backup holds no data of this application.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>The backup was refused: its file “%1” has an unsafe path.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>The backup was refused: “%1” in it is not a regular file.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>The backup was refused: its data are larger than %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>The data in the backup could not be read: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>The data from the backup could not be saved: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>The data from the backup could not be opened: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>The backup was refused: it holds no database.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>The backup was refused: its data are damaged (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>The backup was refused: its data do not belong to this application.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>The backup was made by a newer version of the application; this one cannot restore it.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>The backup could not be prepared for restoring: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>The restored data could not be put in place: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>The settings in the backup could not be read (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>The backup prepared for restoring (“%1”) is no longer in the backup folder.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>The backup could not be made, so nothing was deleted. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>The data could not be deleted: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>The data are deleted, but Tolm could not be started again (%1). Start it yourself.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Invoicing</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Other applications&apos; windows</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Available — Tolm reads the names of windows and projects</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Not available — automatic tracking does not work</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Other applications&apos; windows can be read in an X11 (Xorg) session and in applications that run through XWayland. Log in to an X11 session and start Tolm again.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Idle time</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Available — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Not available — idleness does not stop the timer (switching to another app or sleep does)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Stop when idle: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Tolerance after switching: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>No rounding</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Round up to 15 minutes</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Round up to 30 minutes</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Annual goal</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Show the goal bar in the main window</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Annual revenue target</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Count revenue without VAT</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>The bar shows how much of this year&apos;s target your invoices have reached so far.</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Last backup: %1 (backups: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Folder size: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>All current data and settings (seller, IBAN, document numbering, email account) will be replaced with the backup of %1, and Tolm will restart.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Automatic backup every hour</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Automatic backup every 2 hours</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Automatic backup every 4 hours</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Automatic backup every 12 hours</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Automatic backup once a day</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Automatic backup every 2 days</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Automatic backup every 8 hours and after changes</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Electronic invoice</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>E-invoice format</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostics</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Automatic backup</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Backups are online — safe even if the computer is lost.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Back up now</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Custom backup frequency</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Back up every</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>The change takes effect at once.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Custom backup folder</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>This folder is not online. If something happens to the computer, the backups may be lost. We recommend a folder kept in sync by Nextcloud, Dropbox, Syncthing or another service.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>The folder could not be opened: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Restore a backup</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ Restoring replaces all current data. The app restarts by itself.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>No backups available</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Danger zone</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Reset all data</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Deletes all projects, sessions and settings. It cannot be undone.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>No backup has been made yet</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Choose a backup…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Making the backup before the reset…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Preparing the backup for the restore…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Backing up…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>The last backup failed: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Choose the backup folder</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Restore the backup?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Restore and restart</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>The backup cannot be restored: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>The backup will be restored at the next start, but Tolm could not be started again (%1). Quit it and start it yourself.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>Reset is not available in this build.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Reset all data?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>First a backup is made that is never deleted automatically. Then all projects, sessions, clients, documents, settings and the e-mail account&apos;s password are deleted and Tolm restarts. The data can be brought back by restoring this backup (marked “Before reset”).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>The port must be a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>On: encrypted from the start (port 465). Off: STARTTLS (port 587) — the connection is always encrypted.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-mail (login)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>First Last / Company</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Sender name</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Password / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>For Gmail use an &lt;b&gt;App Password&lt;/b&gt; (not your usual password). Create one at: myaccount.google.com → Security → App passwords.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Test sending</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Send test</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>The keychain is not available, so the password can be neither read nor stored: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>The password could not be stored in the keychain: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Sending…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Application language</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Show the tracked time beside the tray icon</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Reminder about an untitled project</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>When you work on a project named Untitled or New File for more than 20 seconds, a reminder appears.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Start at login could not be changed: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm could not be started again (%1). Quit it and start it yourself; the chosen language applies at the next start.</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Invoice PDF color</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Branding in PDFs</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>First Last</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Default hourly rate</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Currency symbol</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Show the payment QR code on the invoice</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC SEPA QR code from the IBAN — works with banking apps (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Sets the color of the table header and the bottom band with the payment summary.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Choose a logo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Tolm Settings</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>When you do not use the mouse or keyboard for this many minutes, the timer stops by itself.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>When you switch to another app (a browser, say), the timer keeps running for this long.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Quick note after a session</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>A window after a session ends in an app without projects (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Round time in exports</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>Rounding applies to exports only — the recorded times stay as they are.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Desktop access</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Check again</translation>
    </message>
</context>
</TS>
