<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Verwendet die Sprache des Systems. Wähle eine andere Sprache, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>Die Änderung wird nach dem Neustart der App wirksam.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Vor dem Update  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Vor dem Zurücksetzen  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 Stunden (Standard)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 Stunden</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>In den Backup-Ordner „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Die Daten konnten nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>Die Kopie der Daten hat die Prüfung nicht bestanden: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Das Backup-Archiv konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Das Backup konnte nicht geöffnet werden: Es ist kein ZIP-Archiv oder beschädigt.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>Das Backup enthält keine Daten dieser App.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Das Backup wurde abgelehnt: Die Datei „%1“ darin hat einen unsicheren Pfad.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Das Backup wurde abgelehnt: „%1“ darin ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Das Backup wurde abgelehnt: Seine Daten sind größer als %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Die Daten im Backup konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Die Daten aus dem Backup konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Die Daten aus dem Backup konnten nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Das Backup wurde abgelehnt: Es enthält keine Datenbank.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Das Backup wurde abgelehnt: Seine Daten sind beschädigt (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Das Backup wurde abgelehnt: Seine Daten gehören nicht zu dieser App.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>Das Backup stammt von einer neueren Version der App; diese kann es nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Das Backup konnte nicht für die Wiederherstellung vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Die wiederhergestellten Daten konnten nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Die Einstellungen im Backup konnten nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>Das zur Wiederherstellung vorbereitete Backup („%1“) liegt nicht mehr im Backup-Ordner.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>Das Backup konnte nicht erstellt werden, daher wurde nichts gelöscht. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Die Daten konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Die Daten sind gelöscht, aber Tolm konnte nicht neu gestartet werden (%1). Starte es selbst.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Erfassung</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Fenster anderer Programme</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Verfügbar — Tolm liest die Namen von Fenstern und Projekten</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Nicht verfügbar — die automatische Erfassung funktioniert nicht</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Die Fenster anderer Programme lassen sich in einer X11-Sitzung (Xorg) und in Programmen lesen, die über XWayland laufen. Melde dich in einer X11-Sitzung an und starte Tolm erneut.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Leerlaufzeit</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Verfügbar — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Nicht verfügbar — Inaktivität stoppt den Timer nicht (das tun nur ein Wechsel zu einer anderen App oder der Ruhezustand)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Bei Inaktivität stoppen: %1 Min.</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Toleranz nach Wechsel: %1 Min.</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Nicht runden</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Auf 15 Minuten aufrunden</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Auf 30 Minuten aufrunden</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Jahresziel</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Zielleiste im Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Jährliches Umsatzziel</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Umsatz ohne MwSt. zählen</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>Die Leiste zeigt, welchen Teil des diesjährigen Ziels deine Rechnungen schon erreicht haben.</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Letztes Backup: %1 (Backups: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Ordnergröße: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Alle aktuellen Daten und Einstellungen (Verkäufer, IBAN, Belegnummerierung, E-Mail-Konto) werden durch das Backup vom %1 ersetzt, und Tolm startet neu.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Automatisches Backup jede Stunde</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Automatisches Backup alle 2 Stunden</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Automatisches Backup alle 4 Stunden</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Automatisches Backup alle 12 Stunden</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Automatisches Backup einmal täglich</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Automatisches Backup alle 2 Tage</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Automatisches Backup alle 8 Stunden und nach Änderungen</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>E-Rechnungsformat</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Automatisches Backup</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Die Backups liegen online — sicher, auch wenn der Computer verloren geht.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Eigenes Backup-Intervall</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>Die Änderung gilt sofort.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Eigener Backup-Ordner</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Dieser Ordner liegt nicht online. Wenn dem Computer etwas zustößt, können die Backups verloren gehen. Wir empfehlen einen Ordner, den Nextcloud, Dropbox, Syncthing oder ein anderer Dienst synchronisiert.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Der Ordner konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Backup wiederherstellen</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ Die Wiederherstellung ersetzt alle aktuellen Daten. Die App startet automatisch neu.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Keine Backups vorhanden</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Gefahrenzone</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Alle Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Löscht alle Projekte, Sitzungen und Einstellungen. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Kein Ordner ausgewählt</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Noch kein Backup erstellt</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Wähle ein Backup…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Backup vor dem Zurücksetzen wird erstellt…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Backup wird für die Wiederherstellung vorbereitet…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Backup läuft…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>Das letzte Backup ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Backup-Ordner wählen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Backup wiederherstellen?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Wiederherstellen und neu starten</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>Das Backup kann nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>Das Backup wird beim nächsten Start wiederhergestellt, aber Tolm konnte nicht neu gestartet werden (%1). Beende es und starte es selbst.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>Zurücksetzen ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Alle Daten zurücksetzen?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Zuerst wird ein Backup erstellt, das nie automatisch gelöscht wird. Danach werden alle Projekte, Sitzungen, Kunden, Belege, Einstellungen und das Passwort des E-Mail-Kontos gelöscht, und Tolm startet neu. Du kannst die Daten zurückholen, indem du dieses Backup wiederherstellst (markiert mit „Vor dem Zurücksetzen“).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-Server</translation>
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
        <translation>Ein: von Anfang an verschlüsselt (Port 465). Aus: STARTTLS (Port 587) — die Verbindung ist immer verschlüsselt.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Anmeldedaten</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-Mail (Login)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Vorname Nachname / Firma</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Absendername</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Passwort / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Verwende für Gmail ein &lt;b&gt;App Password&lt;/b&gt; (nicht dein normales Passwort). Erstelle es unter: myaccount.google.com → Sicherheit → App-Passwörter.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Testversand</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Test-E-Mail</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Test senden</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>Der Schlüsselbund ist nicht verfügbar, daher kann das Passwort weder gelesen noch gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Wird gesendet…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Sprache der App</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Erfasste Zeit in der Leiste anzeigen</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Hinweis bei unbenanntem Projekt</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Wenn du länger als 20 Sekunden an einem Projekt namens Untitled oder New File arbeitest, erscheint ein Hinweis.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Der automatische Start konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm konnte nicht neu gestartet werden (%1). Beende es und starte es selbst; die gewählte Sprache gilt beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Farbe der PDF-Rechnung</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Branding im PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Vorname Nachname</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Standard-Stundensatz</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zahlungs-QR-Code auf der Rechnung anzeigen</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC-SEPA-QR-Code aus der IBAN — funktioniert mit Banking-Apps (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Bestimmt die Farbe des Tabellenkopfs und des unteren Streifens mit der Zahlungsübersicht.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Tolm-Einstellungen</translation>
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
        <translation>Wenn du so viele Minuten weder Maus noch Tastatur benutzt, stoppt der Timer automatisch.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Wenn du zu einer anderen App wechselst (z. B. zum Browser), läuft der Timer noch so lange weiter.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Kurznotiz nach einer Sitzung</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Ein Fenster nach dem Ende einer Sitzung in einer App ohne Projekte (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Zeit beim Export runden</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>Gerundet wird nur beim Export — die erfassten Zeiten bleiben unverändert.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Desktop-Zugriff</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Erneut prüfen</translation>
    </message>
</context>
</TS>
