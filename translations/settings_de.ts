<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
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
</context>
</TS>
