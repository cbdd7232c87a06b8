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
        <translation>⚠️ Prima della reimpostazione  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 ore</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 ore</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 ore (predefinito)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 ore</translation>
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
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Non è stato possibile leggere le impostazioni del backup (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>Il backup preparato per il ripristino («%1») non è più nella cartella dei backup.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>Impossibile creare il backup, quindi non è stato eliminato nulla. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Impossibile eliminare i dati: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>I dati sono stati eliminati, ma non è stato possibile riavviare Tolm (%1). Avvialo manualmente.</translation>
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
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Finestre delle altre app</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Disponibile — Tolm legge i nomi di finestre e progetti</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Non disponibile — il tracciamento automatico non funziona</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Le finestre delle altre applicazioni si possono leggere in una sessione X11 (Xorg) e nelle applicazioni eseguite tramite XWayland. Accedi a una sessione X11 e riavvia Tolm.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Tempo di inattività</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Disponibile — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Non disponibile — l’inattività non ferma il timer (lo fermano il passaggio a un’altra app o la sospensione)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Ferma per inattività: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Tolleranza cambio app: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Nessun arrotondamento</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Per eccesso (15 min)</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Per eccesso (30 min)</translation>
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
    <message>
        <source>backup_last_info</source>
        <translation>Ultimo backup: %1 (backup: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Dimensione cartella: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Tutti i dati e le impostazioni attuali (venditore, IBAN, numerazione dei documenti, account e-mail) verranno sostituiti con il backup del %1 e Tolm si riavvierà.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Backup automatico ogni ora</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Backup automatico ogni 2 ore</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Backup automatico ogni 4 ore</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Backup automatico ogni 12 ore</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Backup automatico una volta al giorno</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Backup automatico ogni 2 giorni</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Backup automatico ogni 8 ore e dopo le modifiche</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Fattura elettronica</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato fattura elettronica</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostica</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Backup automatico</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>I backup sono online — al sicuro anche se perdi il computer.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Backup ora</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Frequenza personalizzata</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Backup ogni</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>La modifica ha effetto subito.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Cartella personalizzata</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Questa cartella non è online. Se succede qualcosa al computer, i backup potrebbero andare persi. Ti consigliamo una cartella sincronizzata da Nextcloud, Dropbox, Syncthing o un altro servizio.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Impossibile aprire la cartella: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Ripristina un backup</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ Il ripristino sostituisce tutti i dati attuali. L’app si riavvia da sola.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Nessun backup disponibile</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Zona pericolosa</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Reimposta tutti i dati</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Elimina tutti i progetti, le sessioni e le impostazioni. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Nessun backup ancora creato</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Scegli un backup…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Backup prima della reimpostazione…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Preparazione del backup per il ripristino…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Backup in corso…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>Ultimo backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Scegli la cartella di backup</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Ripristinare il backup?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Ripristina e riavvia</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>Impossibile ripristinare il backup: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>Il backup verrà ripristinato al prossimo avvio, ma non è stato possibile riavviare Tolm (%1). Chiudilo e avvialo manualmente.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>Reimpostazione non disponibile in questa build.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Reimpostare tutti i dati?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Prima viene creato un backup che non verrà mai eliminato automaticamente. Poi vengono eliminati tutti i progetti, le sessioni, i clienti, i documenti, le impostazioni e la password dell’account e-mail, e Tolm si riavvia. Puoi recuperare i dati ripristinando questo backup (contrassegnato come «Prima della reimpostazione»).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>La porta deve essere un numero da 1 a 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Attivo: cifratura fin dall’inizio (porta 465). Disattivo: STARTTLS (porta 587) — la connessione è sempre cifrata.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-mail (login)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Nome Cognome / Azienda</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Nome mittente</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Password / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Per Gmail usa una &lt;b&gt;App Password&lt;/b&gt; (non la password abituale). Creala su: myaccount.google.com → Sicurezza → Password per le app.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Test di invio</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>E-mail di prova</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Invia prova</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>Il portachiavi non è disponibile, quindi la password non può essere letta né salvata: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Impossibile salvare la password nel portachiavi: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Invio in corso…</translation>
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
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Colore PDF fattura</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Branding nei PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Nome Cognome</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo aziendale</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Fatture</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Tariffa oraria predefinita</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Simbolo della valuta</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostra il codice QR di pagamento sulla fattura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>Codice QR EPC SEPA dall’IBAN — compatibile con le app bancarie (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Imposta il colore dell’intestazione della tabella e della fascia inferiore con il riepilogo del pagamento.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Scegli logo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Impostazioni di Tolm</translation>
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
        <translation>Se non usi mouse o tastiera per questo numero di minuti, il timer si ferma da solo.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Quando passi a un’altra app (ad es. il browser), il timer continua per questo tempo.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Nota rapida a fine sessione</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Una finestra a fine sessione in un’app senza progetti (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Arrotonda all’esportazione</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>L’arrotondamento vale solo per l’esportazione — le registrazioni originali restano invariate.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Accesso al desktop</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Ricontrolla</translation>
    </message>
</context>
</TS>
