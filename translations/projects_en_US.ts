<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignore project</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>e.g. Wedding film – edit</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Name of the new job</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Web address (optional)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>e.g. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>No job</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>New job…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>The job “%1” will be created</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— No job —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nothing selected</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Hide</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Select a project</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Click a project on the left to see its details</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Standalone projects</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>This week</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>All time</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Export report…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Pin to top</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Add a project to the job</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Change the job&apos;s color</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Rename the job</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Mark all as unpaid</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Mark all as paid</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Hide all</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Export report…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Delete group</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>New Job</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>A job groups several projects under one client.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Job color</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Rename Project</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Rename Job</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Delete project?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>This deletes the project and all its sessions. This cannot be undone.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Delete group?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Delete group and projects</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Remove group (keep projects)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Remove empty group</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>All their sessions are deleted too. This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Job color: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Project color: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>The group &quot;%1&quot; will be removed.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Delete %n project?</numerusform>
            <numerusform>Delete %n projects?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>The group &quot;%1&quot; contains %n project. What do you want to do?</numerusform>
            <numerusform>The group &quot;%1&quot; contains %n projects. What do you want to do?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Add a job or a project</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>New job</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projects in a folder</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Last activity</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Date created</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Name A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Folder order</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automatic by activity</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Hide paid</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Show paid</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Hide hidden</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Show hidden</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>End bulk selection</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Bulk selection</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>No projects</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Start Final Cut Pro and open a project</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>or create a project by hand with +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Mark as unpaid</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Mark as paid</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Show project</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Hide project</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Track project again</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Change the project&apos;s color</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Move to job</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>New job…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Rename project</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Delete project</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignore the project?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Time on “%1” will no longer be tracked and the project leaves the list. You will find it among the hidden projects, where you can track it again.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>paid</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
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
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Time tracked</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Earnings</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Hourly rate</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>No group</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>No projects — move a project here with a right click</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Standalone projects</translation>
    </message>
</context>
</TS>
