<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>běží</translation>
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
        <translation>Rozpočet není nastaven</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Rozpočet zakázky</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Celkový čas</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Honorář projektu</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Honorář zakázky</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Hodinová sazba</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Sazba není nastavena</translation>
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
        <translation>Rozpočet musí být kladné číslo hodin, např. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n den se shodou</numerusform>
            <numerusform>%n dny se shodou</numerusform>
            <numerusform>%n dní se shodou</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Žádné shody</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Následující měsíc</translation>
    </message>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Hledat projekt…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazat hledání</translation>
    </message>
</context>
<context>
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>aktivně</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Žádné relace</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Exportovat tento den</translation>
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
            <numerusform>%n projektů</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Samostatný projekt</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Rozpočet musí být nezáporné číslo hodin, např. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Přidat čas ručně</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Popis práce</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>např. Hudební produkce, Photoshop…</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>Zvolené datum nebo čas neexistuje.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>Konec musí být později než začátek.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Konec následující den, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Poznámky k projektu</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Sledování URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>např. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> nebo </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Sledovat čas, když URL v prohlížeči obsahuje tento text</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Sledování webu není nastaveno</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Přidat čas ručně</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Původní název: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Přidej poznámky, úkoly nebo pokyny klienta…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Relace (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Žádné relace</translation>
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
        <translation>Sazba musí být nezáporné číslo, např. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Nečinnost: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>běží</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Upravit relaci</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Smazat relaci</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Smazat relaci?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Tímto smažeš záznam %1. Akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Upravit relaci</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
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
        <translation>např. Hudební produkce…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Překrývá se s relací projektu „%1“ (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Překrývá se s relací bez projektu (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Tato relace už neexistuje.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>Konec nemůže být později než teď.</translation>
    </message>
</context>
</TS>
