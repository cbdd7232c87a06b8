<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>beží</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Rozpočet projektu</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>hodiny</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Rozpočet nie je nastavený</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Rozpočet zákazky</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Celkový čas</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Honorár projektu</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Honorár zákazky</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Hodinová sadzba</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Sadzba nie je nastavená</translation>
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
        <translation>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Hľadať projekt…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n deň so zhodou</numerusform>
            <numerusform>%n dni so zhodou</numerusform>
            <numerusform>%n dní so zhodou</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::DayDetailView</name>
    <message>
        <source>Žiadne sessions</source>
        <translation>Žiadne sessions</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation type="unfinished"></translation>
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
            <numerusform>%n projekt</numerusform>
            <numerusform>%n projekty</numerusform>
            <numerusform>%n projektov</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Samostatný projekt</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Pridať čas manuálne</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Popis práce</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>napr. Výroba hudby, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>Zvolený dátum alebo čas neexistuje.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>Koniec musí byť neskôr ako začiatok.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Koniec nasledujúci deň, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Zobraziť v správcovi súborov</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Poznámky k projektu</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>URL sledovanie</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>napr. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> alebo </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Trackovať čas ak URL v prehliadači obsahuje tento text</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Sledovanie webu nie je nastavené</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Pridať čas manuálne</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Pôvodný názov: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Pridaj poznámky, TODO alebo pokyny klienta…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Žiadne sessions</translation>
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
        <translation>Sadzba musí byť nezáporné číslo, napr. 45,9.</translation>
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
        <translation>beží</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Upraviť session</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Vymazať session</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Vymazať session?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Upraviť session</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Popis / poznámka</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Poznámka…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Popis práce</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>napr. Výroba hudby…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Prekrýva sa so session projektu „%1“ (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Prekrýva sa so session bez projektu (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Táto session už neexistuje.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>Koniec nemôže byť neskôr ako teraz.</translation>
    </message>
</context>
</TS>
