<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>In un’altra app: il timer continua</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Al lavoro</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Nessuna app creativa</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>in corso</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  su  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Fatture</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Report ed esportazione</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Avanti →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Accesso alle finestre delle applicazioni</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm legge il nome del progetto attivo dalla finestra dell&apos;applicazione in cui lavori. Per questo serve una sessione X11 o XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Vuoi che Tolm si avvii automaticamente all&apos;accensione del computer?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Imposta la tua tariffa oraria abituale per il calcolo dei compensi. Potrai cambiarla in seguito anche per ogni progetto.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Cosa hai fatto in %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 di tempo tracciato</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>errore di scrittura sul disco</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>impossibile scrivere nel file</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>il file è in uso da un altro programma</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Impossibile salvare: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (fai clic qui)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Il tracciamento delle finestre non è disponibile</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Accedi a una sessione X11 o XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Accesso consentito ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Accesso non consentito</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Accedi a una sessione X11 (ad esempio «GNOME on Xorg») e riavvia Tolm.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm è in esecuzione da una posizione temporanea</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm è stato avviato dalla cartella dei download o da una posizione temporanea, da cui potrebbe non avviarsi più, nemmeno all’accesso. Installalo con «make install» nella cartella dei sorgenti di Tolm (il README lo spiega); il Tolm installato compare nel menu delle applicazioni.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Obiettivo raggiunto</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Nessun progetto attivo</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>Non è stato possibile ripristinare il backup</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm continua con i dati e le impostazioni che aveva prima del ripristino.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Apri finestra →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm è in esecuzione senza icona nell’area di notifica</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Questo desktop non ha un’area di notifica in cui mostrare l’icona di Tolm. Tolm è comunque in esecuzione e registra il tuo tempo.

Apri la finestra principale con il pulsante qui sotto, con la scorciatoia Super+Maiusc+T o avviando di nuovo Tolm. Quando comparirà un’area di notifica, l’icona vi apparirà da sola.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Esci da Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Apri finestra</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Ti diamo il benvenuto in Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Indietro</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / ora</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>Es. creazione logo, revisione testi, correzioni…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Scrivi una nota...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm non riesce ad aprire i suoi dati e verrà chiuso.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Impossibile avviare Tolm: un&apos;altra copia tiene i suoi dati e non risponde, oppure i dati non sono raggiungibili.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Apri finestra</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Nessuna sessione oggi</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Progetto senza nome</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Dai un nome al progetto e salvalo</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Disattiva notifiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
