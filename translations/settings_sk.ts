<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
