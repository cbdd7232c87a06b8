<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Associer des missions au client</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Aucune mission. Créez d&apos;abord des missions dans la fenêtre Projets.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Choisissez les missions qui appartiennent au client %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Déplacer la mission ?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>La mission « %1 » appartient au client %2. La déplacer vers le client %3 ? Son temps ne comptera alors que là.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Établir une facture</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Honoraires totaux</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Impayé</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Retirer la mission du client</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>Aucun projet dans cette mission</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>payé</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N° d&apos;entreprise</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>N° fiscal</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>N° TVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Coordonnées de facturation</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Retirer la mission du client&#xa0;?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Les projets restent intacts&#xa0;; ils sont seulement détachés de ce client.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Associer une mission</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Aucune mission. Cliquez sur le bouton Associer une mission ci-dessus.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Pays</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Modifier le client</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nom / contact</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Coordonnées de facturation</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Rue et numéro</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N° d&apos;entreprise</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>N° fiscal</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>N° TVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Notes…</translation>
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
        <source>Vytvoriť</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>impayé&#xa0;: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n mission</numerusform>
            <numerusform>%n missions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Nom A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Nom Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Plus anciens</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Sélectionnez un client</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Cliquez sur un client à gauche</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Trier les clients</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Rechercher un client…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Aucun client</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Masquer les créances</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Afficher les créances</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Masquer les clients masqués</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Afficher les clients masqués</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Tous les clients sont masqués</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Cliquez sur l&apos;icône en forme d&apos;œil dans la barre d&apos;outils pour les afficher</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Aucun client ne correspond à la recherche</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Afficher le client</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Masquer le client</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Supprimer le client</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Supprimer le client&#xa0;?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Voulez-vous vraiment supprimer le client «&#xa0;%1&#xa0;»&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Ajoutez un client avec + et associez-lui des missions</translation>
    </message>
</context>
</TS>
