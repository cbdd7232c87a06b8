<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Projekt ignorieren</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>z. B. Hochzeitsfilm – Schnitt</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Name des neuen Auftrags</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Webadresse (optional)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>z. B. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Ohne Auftrag</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Neuer Auftrag…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Der Auftrag „%1“ wird angelegt</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Ohne Auftrag —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Ausblenden</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Wähle ein Projekt</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Klicke links auf ein Projekt, um die Details zu sehen</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Einzelne Projekte</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Bericht exportieren…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Oben anheften</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Projekt zum Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Farbe des Auftrags ändern</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Auftrag umbenennen</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Alle als offen markieren</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Alle als bezahlt markieren</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Alle ausblenden</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Bericht exportieren…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Gruppe löschen</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Ein Auftrag fasst mehrere Projekte für einen Kunden zusammen.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Farbe des Auftrags</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Auftrag umbenennen</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Projekt löschen?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Damit werden das Projekt und alle seine Sitzungen gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Gruppe löschen?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Gruppe und Projekte löschen</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Gruppe entfernen (Projekte behalten)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Leere Gruppe entfernen</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Auch alle ihre Sitzungen werden gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Farbe des Auftrags: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Farbe des Projekts: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Die Gruppe „%1“ wird entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>%n Projekt löschen?</numerusform>
            <numerusform>%n Projekte löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>Die Gruppe „%1“ enthält %n Projekt. Was möchtest du tun?</numerusform>
            <numerusform>Die Gruppe „%1“ enthält %n Projekte. Was möchtest du tun?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Auftrag oder Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projekte im Ordner</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Letzte Aktivität</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Name A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Reihenfolge der Ordner</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automatisch nach Aktivität</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Bezahlte ausblenden</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Bezahlte einblenden</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Ausgeblendete verbergen</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Ausgeblendete anzeigen</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Mehrfachauswahl beenden</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Mehrfachauswahl</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Keine Projekte</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Starte Final Cut Pro und öffne ein Projekt</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>oder lege ein Projekt manuell mit + an</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Als offen markieren</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Als bezahlt markieren</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Projekt einblenden</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Projekt ausblenden</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Projekt wieder erfassen</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Farbe des Projekts ändern</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>In Auftrag verschieben</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Neuer Auftrag…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Projekt ignorieren?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Die Zeit für „%1“ wird nicht mehr erfasst, und das Projekt verschwindet aus der Liste. Du findest es unter den ausgeblendeten Projekten, wo du es wieder erfassen kannst.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>bezahlt</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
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
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Erfasste Zeit</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Honorar</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / Std.</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Keine Projekte – verschiebe ein Projekt per Rechtsklick hierher</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Einzelne Projekte</translation>
    </message>
</context>
</TS>
