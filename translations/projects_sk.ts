<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignorovať projekt</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Názov projektu</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>napr. Svadobný film – strih</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Farba</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Zákazka</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Názov novej zákazky</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Hodinová sadzba</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Webová adresa (voliteľné)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>napr. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Bez zákazky</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Nová zákazka…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Vytvorí sa zákazka „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n vybraný</numerusform>
            <numerusform>%n vybrané</numerusform>
            <numerusform>%n vybraných</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Vyber projekt</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Klikni na projekt vľavo pre zobrazenie detailov</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Samostatné projekty</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Tento mesiac</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportovať report…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n projekt</numerusform>
            <numerusform>%n projekty</numerusform>
            <numerusform>%n projektov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Odopnúť</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Pripnúť hore</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Posunúť hore</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Posunúť dole</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Pridať projekt do zákazky</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Zmeniť farbu zákazky</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Premenovať zákazku</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Zrušiť uhradenie všetkých</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Označiť všetky ako uhradené</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Zobraziť všetky</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Skryť všetky</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportovať report…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Vymazať skupinu</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Nová zákazka</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvoriť</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Premenovať projekt</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Premenovať zákazku</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Vymazať %n projekt?</numerusform>
            <numerusform>Vymazať %n projekty?</numerusform>
            <numerusform>Vymazať %n projektov?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>Skupina &quot;%1&quot; obsahuje %n projekt. Čo chceš urobiť?</numerusform>
            <numerusform>Skupina &quot;%1&quot; obsahuje %n projekty. Čo chceš urobiť?</numerusform>
            <numerusform>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Pridať zákazku alebo projekt</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nová zákazka</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Zoradiť</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projekty v zložke</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Posledná aktivita</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Dátum vytvorenia</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Názov A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Zoradenie zložiek</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Auto podľa aktivity</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Skryť uhradené</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Zobraziť uhradené</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Skryť skryté</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Zobraziť skryté</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Ukončiť hromadný výber</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Hromadný výber</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Žiadne projekty</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Spusti Final Cut Pro a otvor projekt</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>alebo vytvor projekt manuálne cez +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Označiť ako neuhradené</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Označiť ako uhradené</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Zobraziť projekt</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Skryť projekt</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Znova sledovať projekt</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Zmeniť farbu projektu</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Presunúť do zákazky</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Nová zákazka…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Premenovať projekt</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Vymazať projekt</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignorovať projekt?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorovať</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>uhradené</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Hľadať projekt…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazať hľadanie</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Odpracovaný čas</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Odmena</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hodinová sadzba</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Zákazka</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>áno</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Žiadne projekty — presuň sem projekt cez pravý klik</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Samostatné projekty</translation>
    </message>
</context>
</TS>
