<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Switched away – timer running</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>No creative app</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>running</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  of  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Reports &amp; Export</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Next →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Access to application windows</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm reads the name of the active project from the window of the application you are working in. For that it needs an X11 or XWayland session.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Launch at login</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Would you like Tolm to start automatically when your computer starts?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Set your standard hourly rate for working out your fees. You can also change it later for each project.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>What did you do in %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 tracked</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>an error writing to the disk</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Cannot save: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (click here)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Window tracking is not available</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Log in to an X11 or XWayland session</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Access granted ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Access not granted</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Log in to an X11 session (for example “GNOME on Xorg”) and start Tolm again.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm is running from a temporary location</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm was started from the downloads folder or a temporary location, from where it may not start again, nor at login. Install it with “make install” in Tolm’s source folder (the README describes it); the installed Tolm appears in the application menu.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Goal reached</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Check for Updates…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>No active project</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>The backup could not be restored</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm continues with the data and settings it had before the restore.

Reason: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Open window →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm is running without a tray icon</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>This desktop has no system tray for Tolm&apos;s icon. Tolm is running and tracking your time all the same.

Open the main window with the button below, with the Super+Shift+T shortcut or by starting Tolm again. When a tray appears, the icon shows up in it by itself.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Quit Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Open window</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Welcome to Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Back</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Launch at login</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / hour</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>E.g. logo design, copy editing, revision…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Write a note...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm cannot open its data and will quit.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm could not start: another copy holds its data and does not respond, or the data cannot be reached.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Open window</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>No sessions today</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Untitled project</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Name and save the project</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Turn off notifications</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
