<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignorer le projet</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>p. ex. Film de mariage – montage</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Nom de la nouvelle mission</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Adresse web (facultatif)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>p. ex. figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Sans mission</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Nouvelle mission…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>La mission «&#xa0;%1&#xa0;» sera créée</translation>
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
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Sans mission —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Masquer</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Sélectionnez un projet</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Cliquez sur un projet à gauche pour voir ses détails</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Projets indépendants</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exporter un rapport…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Épingler en haut</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Ajouter un projet à la mission</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Changer la couleur de la mission</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renommer la mission</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Tout marquer comme impayé</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Tout marquer comme payé</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exporter un rapport…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Supprimer le groupe</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Nouvelle mission</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Une mission regroupe plusieurs projets d&apos;un même client.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Couleur de la mission</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renommer la mission</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Supprimer le projet&#xa0;?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Le projet et toutes ses sessions seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Supprimer le groupe&#xa0;?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Supprimer le groupe et les projets</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Retirer le groupe (garder les projets)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Retirer le groupe vide</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Toutes leurs sessions seront aussi supprimées. Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Couleur de la mission&#xa0;: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Couleur du projet&#xa0;: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Le groupe «&#xa0;%1&#xa0;» sera retiré.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Supprimer %n projet&#xa0;?</numerusform>
            <numerusform>Supprimer %n projets&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>Le groupe «&#xa0;%1&#xa0;» contient %n projet. Que voulez-vous faire&#xa0;?</numerusform>
            <numerusform>Le groupe «&#xa0;%1&#xa0;» contient %n projets. Que voulez-vous faire&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Ajouter une mission ou un projet</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nouvelle mission</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projets dans un dossier</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Nom A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Ordre des dossiers</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automatique selon l&apos;activité</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Masquer les payés</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Afficher les payés</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Masquer les masqués</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Afficher les masqués</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Terminer la sélection multiple</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Sélection multiple</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Aucun projet</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Lancez Final Cut Pro et ouvrez un projet</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>ou créez un projet manuellement avec +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Marquer comme impayé</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Marquer comme payé</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Afficher le projet</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Masquer le projet</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Suivre à nouveau le projet</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Changer la couleur du projet</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Déplacer vers une mission</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sans groupe</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Nouvelle mission…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renommer le projet</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignorer le projet&#xa0;?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Le temps passé sur «&#xa0;%1&#xa0;» ne sera plus suivi et le projet disparaîtra de la liste. Vous le retrouverez parmi les projets masqués, d&apos;où vous pourrez le suivre à nouveau.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>payé</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Rechercher un projet…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Temps travaillé</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Rémunération</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sans groupe</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>oui</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Aucun projet — déplacez un projet ici par un clic droit</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Projets indépendants</translation>
    </message>
</context>
</TS>
