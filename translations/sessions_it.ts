<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Nessun gruppo</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>in corso</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Budget del progetto</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Nessun budget impostato</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Budget della commessa</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Tempo totale</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Compenso del progetto</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Compenso della commessa</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Nessuna tariffa impostata</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>Il budget deve essere un numero di ore positivo, ad es. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n giorno con risultati</numerusform>
            <numerusform>%n giorni con risultati</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Mese successivo</translation>
    </message>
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
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>di attività</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Nessuna sessione</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Esporta questo giorno</translation>
    </message>
</context>
<context>
    <name>tolm::EditableCard</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tolm::GroupTimeCard</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n progetto</numerusform>
            <numerusform>%n progetti</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Progetto singolo</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Il budget deve essere un numero di ore non negativo, ad es. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Aggiungi tempo manualmente</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descrizione del lavoro</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>es. Produzione musicale, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>La data o l’ora scelta non esiste.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>La fine deve essere successiva all’inizio.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Fine il giorno dopo, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Note del progetto</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Tracciamento URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>es. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Traccia il tempo se l’URL nel browser contiene questo testo</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Il tracciamento web non è configurato</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Aggiungi tempo manualmente</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Nome originale: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Aggiungi note, cose da fare o istruzioni del cliente…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessioni (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Nessuna sessione</translation>
    </message>
</context>
<context>
    <name>tolm::RateCard</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>La tariffa deve essere un numero non negativo, ad es. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Inattivo: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Modifica sessione</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Elimina sessione</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Eliminare la sessione?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Verrà eliminata la registrazione %1. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Modifica sessione</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Descrizione / nota</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Nota…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descrizione del lavoro</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>es. Produzione musicale…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Si sovrappone a una sessione del progetto «%1» (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Si sovrappone a una sessione senza progetto (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Questa sessione non esiste più.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>La fine non può essere successiva ad adesso.</translation>
    </message>
</context>
</TS>
