<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Lancement de la nouvelle version…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Nouvelle version de %1 disponible : %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Nous vous recommandons de mettre à jour pour une expérience optimale.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Cette copie de %1 est gérée par le gestionnaire de paquets du système : mettez-la à jour avec lui.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Mise à jour de %1 vers %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Téléchargement de la mise à jour…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Téléchargement… %1 Mo (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Décompression et installation…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Sauvegarde des données avant la mise à jour…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Installation de la mise à jour…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 est à jour</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Erreur d&apos;installation</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Mise à jour impossible</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>La recherche de mises à jour a échoué</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Cette version compilée de %1 n&apos;a pas d&apos;adresse de mise à jour : une nouvelle version viendra d&apos;une nouvelle compilation (make install) ou du gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>La version %1 (build %2) est la plus récente.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Impossible de décompresser la mise à jour.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>La mise à jour ne contient pas le dossier de version « %1 » qui devrait contenir tous ses fichiers.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>Le dossier de version « %1 » de la mise à jour ne contient pas le programme « %2 ».</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 ne s&apos;exécute pas depuis une installation qui peut être mise à jour (vous l&apos;avez lancé directement depuis le dossier de compilation ou depuis une archive décompressée).

✅ Solution — à faire une seule fois :
1. Quittez %1
2. Installez-le pour votre utilisateur avec « make install » (dans ~/.local)
3. Lancez-le depuis le menu des applications

Ensuite, la mise à jour automatique fonctionnera normalement.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 s&apos;exécute depuis un dossier dans lequel on ne peut pas écrire.

Installez-le pour votre utilisateur avec « make install » (dans ~/.local) et lancez-le depuis là.

Téléchargement manuel : %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 a été installé par le gestionnaire de paquets du système.

Mettez-le à jour avec le gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Essayez de mettre à jour manuellement depuis %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Impossible de charger les informations sur la nouvelle version.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>La mise à jour n&apos;est pas signée.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>La signature de la mise à jour n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>La mise à jour ne peut être téléchargée que par une connexion sécurisée (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>La mise à jour contient un élément dangereux : %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>La mise à jour est trop volumineuse une fois décompressée.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Le fichier téléchargé est trop volumineux.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>La connexion au serveur s&apos;est interrompue, seuls %1 sur %2 sont arrivés. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Le serveur n&apos;a envoyé aucune donnée pendant %1 s, le téléchargement s&apos;est donc arrêté. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>La réponse du serveur n&apos;a pas la forme attendue.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>La sauvegarde des données avant la mise à jour a échoué, la mise à jour ne continue donc pas.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>La nouvelle version est installée mais n&apos;a pas pu être lancée. Elle démarrera la prochaine fois.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>La version %1 est en cours d&apos;exécution.</translation>
    </message>
</context>
</TS>
