<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>L&apos;utilisateur n&apos;a pas de dossier pour les sockets ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Une autre instance de Tolm en cours reçoit les adresses des onglets.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm ne peut pas recevoir les adresses des onglets des navigateurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Les onglets du navigateur ne sélectionnent aucun projet&#xa0;: les navigateurs ne connaissent pas Tolm. Lancez «&#xa0;tolm --install-browser-hosts&#xa0;» et ajoutez l&apos;extension Tolm au navigateur (marche à suivre dans le README).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Les onglets du navigateur ne sélectionnent aucun projet&#xa0;: aucun navigateur avec l&apos;extension Tolm ne s&apos;est signalé. Ajoutez l&apos;extension au navigateur (marche à suivre dans le README).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (processus %2) ne signale aucune adresse d&apos;onglet&#xa0;: l&apos;extension Tolm n&apos;y est pas installée ou pas encore lancée.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Une session Wayland ne permet pas de lire les fenêtres des autres applications, le suivi automatique ne fonctionne donc pas. Ouvrez une session X11 (Xorg).</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Aucun affichage X11 n&apos;est disponible, les fenêtres des autres applications ne peuvent donc pas être lues.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>Le serveur X ne répond pas. La connexion sera rétablie automatiquement.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Le gestionnaire de fenêtres ne publie pas de liste des fenêtres (EWMH), les fenêtres des autres applications ne peuvent donc pas être lues.</translation>
    </message>
</context>
</TS>
