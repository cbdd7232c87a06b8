<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>läuft</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Projektbudget</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Kein Budget festgelegt</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Auftragsbudget</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Projekthonorar</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Auftragshonorar</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Kein Satz festgelegt</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>Das Budget muss eine positive Stundenzahl sein, z. B. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n Tag mit Treffern</numerusform>
            <numerusform>%n Tage mit Treffern</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Projekte suchen…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Keine Sitzungen</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Diesen Tag exportieren</translation>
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
        <translation>Std.</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Einzelnes Projekt</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Das Budget muss eine nicht negative Stundenzahl sein, z. B. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Zeit manuell hinzufügen</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>z. B. Musikproduktion, Photoshop…</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>Das gewählte Datum oder die Uhrzeit gibt es nicht.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>Das Ende muss nach dem Beginn liegen.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Ende am nächsten Tag, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Projektnotizen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>URL-Erfassung</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>z. B. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Zeit erfassen, wenn die URL im Browser diesen Text enthält</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Web-Erfassung ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Zeit manuell hinzufügen</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Ursprünglicher Name: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Notizen, To-dos oder Kundenwünsche hinzufügen…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sitzungen (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Keine Sitzungen</translation>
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
        <translation>/Std.</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>Der Satz muss eine nicht negative Zahl sein, z. B. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Leerlauf: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Sitzung bearbeiten</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Sitzung löschen</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Sitzung löschen?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Damit wird der Eintrag %1 gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Sitzung bearbeiten</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Beschreibung / Notiz</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Notiz…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Tätigkeit</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>z. B. Musikproduktion…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Überschneidet sich mit einer Sitzung des Projekts „%1“ (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Überschneidet sich mit einer Sitzung ohne Projekt (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Diese Sitzung gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>Das Ende darf nicht nach jetzt liegen.</translation>
    </message>
</context>
</TS>
