<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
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
        <translation>Impossibile scrivere nella cartella di backup «%1».</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Impossibile copiare i dati: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>La copia dei dati non ha superato il controllo: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Impossibile scrivere l’archivio di backup: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Impossibile aprire il backup: non è un archivio zip oppure è danneggiato.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>Il backup non contiene dati dell’applicazione.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Backup rifiutato: il file «%1» al suo interno ha un percorso non sicuro.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Backup rifiutato: «%1» al suo interno non è un file normale.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Backup rifiutato: i dati superano %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Impossibile leggere i dati del backup: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Impossibile salvare i dati del backup: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Impossibile aprire i dati del backup: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Backup rifiutato: non contiene il database.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Backup rifiutato: i dati sono danneggiati (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Backup rifiutato: i dati non appartengono a questa applicazione.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>Il backup è stato creato da una versione più recente dell’applicazione; questa non può ripristinarlo.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Impossibile preparare il backup per il ripristino: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Impossibile usare i dati ripristinati: %1</translation>
    </message>
</context>
</TS>
