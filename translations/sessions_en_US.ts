<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>No group</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>running</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Project budget</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>No budget set</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Job budget</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Project fee</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Job fee</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>No rate set</translation>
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
        <translation>The budget must be a number of hours above 0, e.g. 12.5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n day with matches</numerusform>
            <numerusform>%n days with matches</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>No matches</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Search projects…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Clear search</translation>
    </message>
</context>
<context>
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>active</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>No sessions</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Export this day</translation>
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
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Standalone project</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>The budget must be a number of hours of 0 or more, e.g. 12.5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Add time manually</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Work description</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>e.g. Music production, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>The chosen date or time does not exist.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>The end must be later than the start.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Ends the next day, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Show in file manager</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Project notes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>URL tracking</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>e.g. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Track time when the browser URL contains this text</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Web tracking is not set up</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Add time manually</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Original name: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Add notes, to-dos or client instructions…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>No sessions</translation>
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
        <translation>The rate must be a number of 0 or more, e.g. 45.9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Idle: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>running</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Edit session</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Delete session</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Delete session?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>This deletes the entry %1. This cannot be undone.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Edit session</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Description / note</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Note…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Work description</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>e.g. Music production…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Overlaps a session of the project “%1” (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Overlaps a session without a project (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>This session no longer exists.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>The end cannot be later than now.</translation>
    </message>
</context>
</TS>
