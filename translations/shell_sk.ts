<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Prepnuté – časovač beží</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Pracujem</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Žiadna kreatívna app</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>beží</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  z  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktúry</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Reporty &amp; Export</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Ďalej →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hodinová sadzba</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Čo si robil v %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 odsledovaného času</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>disk je plný</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>chyba pri zápise na disk</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>do súboru sa nedá zapisovať</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>súbor práve používa iný program</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Nedá sa ukladať: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (klikni sem)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Sledovanie okien nie je dostupné</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Prihlás sa do relácie X11 alebo XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Prístup udelený ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Prístup neudelený</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm beží z dočasného umiestnenia</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm bol spustený z priečinka so stiahnutými súbormi alebo z dočasného umiestnenia, odkiaľ sa nemusí spustiť znova ani pri prihlásení. Nainštaluj ho príkazom „make install“ v priečinku so zdrojovým kódom Tolm (postup je v súbore README); nainštalovaný Tolm sa objaví v ponuke aplikácií.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Cieľ splnený</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Skontrolovať aktualizácie…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Žiadny aktívny projekt</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Otvoriť okno →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm beží bez ikony v lište</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Ukončiť Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Otvoriť okno</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Vitaj v Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Späť</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Spustiť so systémom</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / hodinu</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>Napr. tvorba loga, úprava textu, revízia…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Napíš poznámku...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm nemôže otvoriť svoje údaje a skončí.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Nastavenia…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Otvoriť okno</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Žiadne sessions dnes</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Nepomenovaný projekt</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Pomenuj a ulož projekt</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Vypnúť oznámenia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
