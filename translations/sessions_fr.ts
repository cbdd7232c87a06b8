<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Sans groupe</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>en cours</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Budget du projet</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Aucun budget défini</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Budget de la mission</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Honoraires du projet</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Honoraires de la mission</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Aucun taux défini</translation>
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
        <translation>Le budget doit être un nombre d’heures supérieur à 0, p. ex. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n jour correspondant</numerusform>
            <numerusform>%n jours correspondants</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Mois suivant</translation>
    </message>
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
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>d&apos;activité</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Aucune session</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Exporter cette journée</translation>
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
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Projet indépendant</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Le budget doit être un nombre d’heures positif ou nul, p. ex. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Ajouter du temps manuellement</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Description du travail</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>p. ex. Production musicale, Photoshop…</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>La date ou l&apos;heure choisie n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>La fin doit être postérieure au début.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Fin le lendemain, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Notes du projet</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Suivi d&apos;URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>p. ex. </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Suivre le temps quand l&apos;URL du navigateur contient ce texte</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Le suivi web n&apos;est pas configuré</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Ajouter du temps manuellement</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Nom d&apos;origine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Ajoutez des notes, des tâches ou les consignes du client…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessions (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Aucune session</translation>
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
        <translation>Le taux doit être un nombre positif ou nul, p. ex. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Inactif&#xa0;: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Modifier la session</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Supprimer la session&#xa0;?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>L&apos;entrée %1 sera supprimée. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Modifier la session</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fin</translation>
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
        <translation>Description du travail</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>p. ex. Production musicale…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Chevauche une session du projet « %1 » (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Chevauche une session sans projet (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Cette session n’existe plus.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>La fin ne peut pas être plus tard que maintenant.</translation>
    </message>
</context>
</TS>
