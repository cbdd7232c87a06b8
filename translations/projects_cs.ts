<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignorovat projekt</translation>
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
        <translation>Název projektu</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>např. Svatební film – střih</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Zakázka</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Název nové zakázky</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Hodinová sazba</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Webová adresa (nepovinné)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>např. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Bez zakázky</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Nová zakázka…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Vytvoří se zakázka „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n relace</numerusform>
            <numerusform>%n relace</numerusform>
            <numerusform>%n relací</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Bez zakázky —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nic není vybráno</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Skrýt</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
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
        <translation>Klikni na projekt vlevo a zobrazí se jeho podrobnosti</translation>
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
        <translation>Časové období</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Tento týden</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Období</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportovat report…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n projekt</numerusform>
            <numerusform>%n projekty</numerusform>
            <numerusform>%n projektů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Odepnout</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Připnout nahoru</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Přidat projekt do zakázky</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Změnit barvu zakázky</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Přejmenovat zakázku</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Zrušit uhrazení všech</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Označit vše jako uhrazené</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Skrýt vše</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportovat report…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Smazat skupinu</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Nová zakázka</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Zakázka sdružuje více projektů jednoho klienta.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Barva zakázky</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvořit</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Přejmenovat projekt</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Přejmenovat zakázku</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Smazat projekt?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Tímto smažeš projekt i všechny jeho relace. Akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Smazat skupinu?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Smazat skupinu i projekty</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Odebrat skupinu (ponechat projekty)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Odebrat prázdnou skupinu</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Smažou se i všechny jejich relace. Akci nelze vrátit.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Barva zakázky: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Barva projektu: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Skupina „%1“ bude odebrána.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Smazat %n projekt?</numerusform>
            <numerusform>Smazat %n projekty?</numerusform>
            <numerusform>Smazat %n projektů?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>Skupina „%1“ obsahuje %n projekt. Co chceš udělat?</numerusform>
            <numerusform>Skupina „%1“ obsahuje %n projekty. Co chceš udělat?</numerusform>
            <numerusform>Skupina „%1“ obsahuje %n projektů. Co chceš udělat?</numerusform>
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
        <translation>Přidat zakázku nebo projekt</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nová zakázka</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projekty ve složce</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Poslední aktivita</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Název A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Řazení složek</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automaticky podle aktivity</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Skrýt uhrazené</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Zobrazit uhrazené</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Skrýt skryté</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Zobrazit skryté</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Ukončit hromadný výběr</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Hromadný výběr</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Žádné projekty</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Spusť Final Cut Pro a otevři projekt</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>nebo vytvoř projekt ručně přes +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Označit jako neuhrazené</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Označit jako uhrazené</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Zobrazit projekt</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Skrýt projekt</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Znovu sledovat projekt</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Změnit barvu projektu</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Přesunout do zakázky</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Nová zakázka…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Přejmenovat projekt</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Smazat projekt</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignorovat projekt?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Čas projektu „%1“ se už nebude sledovat a projekt zmizí ze seznamu. Najdeš ho mezi skrytými projekty, odkud ho můžeš znovu sledovat.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>uhrazeno</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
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
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Odpracovaný čas</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Odměna</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hodinová sazba</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Zakázka</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Žádné projekty — přesuň sem projekt pravým kliknutím</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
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
