<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignora progetto</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>es. Video di matrimonio – montaggio</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Nome della nuova commessa</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Indirizzo web (facoltativo)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>es. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Nessuna commessa</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Nuova commessa…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Verrà creata la commessa «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessione</numerusform>
            <numerusform>%n sessioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Nessuna commessa —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Nascondi</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Seleziona un progetto</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Fai clic su un progetto a sinistra per vederne i dettagli</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Progetti singoli</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Esporta report…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Fissa in alto</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Aggiungi un progetto alla commessa</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Cambia colore della commessa</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Rinomina la commessa</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Segna tutti come da pagare</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Segna tutti come pagati</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Mostra tutti</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Nascondi tutti</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Esporta report…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Elimina gruppo</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuova commessa</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Una commessa raggruppa più progetti sotto un unico cliente.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Colore della commessa</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Rinomina progetto</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Rinomina la commessa</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Eliminare il progetto?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Verranno eliminati il progetto e tutte le sue sessioni. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Eliminare il gruppo?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Elimina gruppo e progetti</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Rimuovi gruppo (mantieni i progetti)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Rimuovi gruppo vuoto</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Verranno eliminate anche tutte le loro sessioni. L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Colore della commessa: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Colore del progetto: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Il gruppo «%1» verrà rimosso.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Eliminare %n progetto?</numerusform>
            <numerusform>Eliminare %n progetti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>Il gruppo «%1» contiene %n progetto. Cosa vuoi fare?</numerusform>
            <numerusform>Il gruppo «%1» contiene %n progetti. Cosa vuoi fare?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Aggiungi una commessa o un progetto</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuova commessa</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Progetti nella cartella</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Nome A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Ordine delle cartelle</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automatico per attività</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Nascondi pagati</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Mostra pagati</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Nascondi nascosti</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Mostra nascosti</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Termina selezione multipla</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Selezione multipla</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Nessun progetto</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Avvia Final Cut Pro e apri un progetto</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>oppure crea un progetto a mano con +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Segna come da pagare</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Segna come pagato</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Mostra progetto</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Nascondi progetto</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Riprendi a tracciare il progetto</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Cambia colore del progetto</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Sposta nella commessa</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Nuova commessa…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Rinomina progetto</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignorare il progetto?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Il tempo di «%1» non verrà più tracciato e il progetto sparirà dall’elenco. Lo troverai tra i progetti nascosti, da dove potrai riprendere a tracciarlo.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>pagato</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Cerca progetto…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Tempo lavorato</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Compenso</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Commessa</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sì</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Nessun progetto: sposta qui un progetto con il tasto destro</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Progetti singoli</translation>
    </message>
</context>
</TS>
