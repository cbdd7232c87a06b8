<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Přepnuto – časovač běží</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Pracuji</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Žádná kreativní aplikace</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>běží</translation>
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
        <translation>Faktury</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Reporty a export</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Dále →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Přístup k oknům aplikací</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm čte název aktivního projektu z okna aplikace, ve které pracuješ. K tomu potřebuje relaci X11 nebo XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Automatické spuštění</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Chceš, aby se Tolm automaticky spustil při startu počítače?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hodinová sazba</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Nastav svou běžnou hodinovou sazbu pro výpočet honoráře. Později ji můžeš změnit i pro každý projekt zvlášť.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Co jsi dělal v %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>Sledovaný čas: %1</translation>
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
        <translation>chyba při zápisu na disk</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>do souboru nelze zapisovat</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>soubor právě používá jiný program</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Nelze ukládat: %1</translation>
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
        <translation>Sledování oken není dostupné</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Přihlas se do relace X11 nebo XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Přístup udělen ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Přístup neudělen</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Přihlas se do relace X11 (například „GNOME on Xorg“) a spusť Tolm znovu.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm běží z dočasného umístění</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm byl spuštěn ze složky se staženými soubory nebo z dočasného umístění, odkud se nemusí spustit znovu ani při přihlášení. Nainstaluj ho příkazem „make install“ ve složce se zdrojovým kódem Tolm (postup je v souboru README); nainstalovaný Tolm se objeví v nabídce aplikací.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Cíl splněn</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Zkontrolovat aktualizace…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Žádný aktivní projekt</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>Zálohu se nepodařilo obnovit</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm pokračuje s daty a nastavením, které měl před obnovením.

Důvod: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Otevřít okno →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm běží bez ikony na liště</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Tato plocha nemá systémovou lištu (tray), kde by byla ikona Tolmu. Tolm přesto běží a sleduje tvůj čas.

Hlavní okno otevřeš tlačítkem níže, zkratkou Super+Shift+T nebo dalším spuštěním Tolmu. Jakmile se lišta objeví, ikona se v ní ukáže sama.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Ukončit Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Otevřít okno</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Vítej v Tolmu</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Zpět</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Spouštět se systémem</translation>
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
        <translation>Např. tvorba loga, úprava textu, revize…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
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
        <translation>Napiš poznámku…</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm nemůže otevřít svá data a skončí.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm se nepodařilo spustit: jiná kopie drží jeho data a neodpovídá, nebo se k nim nelze dostat.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Otevřít okno</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Dnes žádné relace</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Nepojmenovaný projekt</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Pojmenuj a ulož projekt</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Vypnout oznámení</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
