<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Usa la lingua del sistema. Cambiala per usare un’altra lingua.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>La modifica avrà effetto al riavvio dell’applicazione.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Prima dell&apos;aggiornamento  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Prima del ripristino  ·  %1</translation>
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
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Fatturazione</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Obiettivo annuale</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Mostra la barra dell’obiettivo nella finestra principale</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Obiettivo annuale di fatturato</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Calcola il fatturato senza IVA</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>La barra mostra quanta parte dell’obiettivo di quest’anno hanno già raggiunto le tue fatture.</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Lingua dell’applicazione</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Mostra il tempo tracciato accanto all’icona</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Promemoria per progetto senza nome</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Se lavori per più di 20 secondi su un progetto chiamato Untitled o New File, compare un promemoria.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Impossibile modificare l’avvio automatico: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Impossibile riavviare Tolm (%1). Chiudilo e avvialo manualmente; la lingua scelta verrà usata al prossimo avvio.</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Impostazioni di Tolm</translation>
    </message>
</context>
</TS>
