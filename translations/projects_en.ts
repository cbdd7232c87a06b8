<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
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
        <translation>Change the job&apos;s colour</translation>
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
        <translation>Change the project&apos;s colour</translation>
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
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Standalone projects</translation>
    </message>
</context>
</TS>
