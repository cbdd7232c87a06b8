<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Používá jazyk systému. Pro jiný jazyk ho změň.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>Změna se projeví po restartu aplikace.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Před aktualizací  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Před resetem  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>Do složky záloh „%1“ nelze zapisovat.</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Data se nepodařilo zkopírovat: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>Kopie dat neprošla kontrolou: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Archiv zálohy se nepodařilo zapsat: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Zálohu se nepodařilo otevřít: není to archiv ZIP nebo je poškozená.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>V záloze nejsou žádná data aplikace.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Záloha byla odmítnuta: soubor „%1“ v ní má nebezpečnou cestu.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Záloha byla odmítnuta: „%1“ v ní není obyčejný soubor.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Záloha byla odmítnuta: data v ní jsou větší než %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Data ze zálohy se nepodařilo přečíst: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Data ze zálohy se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Data ze zálohy se nepodařilo otevřít: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Záloha byla odmítnuta: neobsahuje databázi.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Záloha byla odmítnuta: data v ní jsou poškozená (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Záloha byla odmítnuta: data v ní nepatří této aplikaci.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>Zálohu vytvořila novější verze aplikace; tato ji neumí obnovit.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Zálohu se nepodařilo připravit k obnovení: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Obnovená data se nepodařilo použít: %1</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Fakturace</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Roční cíl</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Zobrazit lištu cíle v hlavním okně</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Roční cíl tržeb</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Počítat tržby bez DPH</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>Lišta ukazuje, jakou část letošního cíle už tvé faktury dosáhly.</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Jazyk aplikace</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Spouštět se systémem</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Zobrazit čas sledování u ikony na panelu</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Upozornění na nepojmenovaný projekt</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Pokud pracuješ déle než 20 sekund na projektu s názvem Untitled nebo New File, zobrazí se upozornění.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Automatické spouštění se nepodařilo změnit: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm se nepodařilo znovu spustit (%1). Ukonči ho a spusť ho ručně; zvolený jazyk se použije při dalším spuštění.</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Nastavení Tolm</translation>
    </message>
</context>
</TS>
