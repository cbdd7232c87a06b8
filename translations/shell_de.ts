<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Gewechselt – Timer läuft</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Bei der Arbeit</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Keine Kreativ-App</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>läuft</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  von  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Berichte &amp; Export</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Weiter →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Zugriff auf Programmfenster</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm liest den Namen des aktiven Projekts aus dem Fenster des Programms, in dem du arbeitest. Dafür braucht es eine X11- oder XWayland-Sitzung.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Automatischer Start</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Soll Tolm automatisch starten, wenn du deinen Computer einschaltest?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Lege deinen üblichen Stundensatz für die Berechnung deines Honorars fest. Du kannst ihn später auch für jedes Projekt einzeln ändern.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Was hast du in %1 gemacht?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 erfasst</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>Fehler beim Schreiben auf die Festplatte</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>in die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>die Datei wird gerade von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Speichern nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (hier klicken)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Fenstererfassung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Melde dich in einer X11- oder XWayland-Sitzung an</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Zugriff erteilt ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Zugriff nicht erteilt</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Melde dich in einer X11-Sitzung an (zum Beispiel „GNOME on Xorg“) und starte Tolm erneut.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm läuft von einem temporären Ort</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm wurde aus dem Download-Ordner oder von einem temporären Ort gestartet, von wo es womöglich nicht wieder startet, auch nicht bei der Anmeldung. Installiere es mit „make install“ im Quellordner von Tolm (die README beschreibt es); das installierte Tolm erscheint im Anwendungsmenü.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Nach Updates suchen…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Kein aktives Projekt</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>Das Backup konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm arbeitet mit den Daten und Einstellungen weiter, die vor der Wiederherstellung galten.

Grund: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Fenster öffnen →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm läuft ohne Symbol in der Leiste</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Diese Arbeitsfläche hat keine Systemleiste (Tray) für das Tolm-Symbol. Tolm läuft trotzdem und erfasst deine Zeit.

Das Hauptfenster öffnest du mit der Schaltfläche unten, mit dem Kürzel Super+Umschalt+T oder indem du Tolm erneut startest. Sobald eine Leiste erscheint, zeigt sich das Symbol dort von selbst.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Tolm beenden</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Willkommen bei Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Zurück</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / Stunde</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>Z. B. Logodesign, Textüberarbeitung, Korrektur…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Notiz schreiben…</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm kann seine Daten nicht öffnen und wird beendet.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm konnte nicht starten: Eine andere Instanz hält seine Daten und antwortet nicht, oder die Daten sind nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Heute keine Sitzungen</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Unbenanntes Projekt</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Benenne und speichere das Projekt</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Benachrichtigungen ausschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
