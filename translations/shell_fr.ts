<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Ailleurs – minuteur actif</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Au travail</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Aucune app créative</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>en cours</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  sur  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Rapports et export</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Suivant →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Accès aux fenêtres des applications</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm lit le nom du projet actif dans la fenêtre de l&apos;application où vous travaillez. Pour cela, il lui faut une session X11 ou XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Lancement automatique</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Voulez-vous que Tolm se lance automatiquement au démarrage de l&apos;ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Définissez votre taux horaire habituel pour le calcul de vos honoraires. Vous pourrez aussi le modifier plus tard pour chaque projet.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Qu&apos;avez-vous fait dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 de temps suivi</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>erreur d&apos;écriture sur le disque</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>impossible d&apos;écrire dans le fichier</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>un autre programme utilise le fichier</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (cliquez ici)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Le suivi des fenêtres n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Ouvrez une session X11 ou XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Accès accordé ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Accès non accordé</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Ouvrez une session X11 (par exemple «&#xa0;GNOME on Xorg&#xa0;») et relancez Tolm.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm s&apos;exécute depuis un emplacement temporaire</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm a été lancé depuis le dossier des téléchargements ou un emplacement temporaire, d’où il risque de ne plus démarrer, y compris à l’ouverture de session. Installez-le avec « make install » dans le dossier des sources de Tolm (le README l’explique) ; le Tolm installé apparaît dans le menu des applications.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Objectif atteint</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Aucun projet actif</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>La sauvegarde n’a pas pu être restaurée</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm continue avec les données et les réglages d’avant la restauration.

Raison : %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Ouvrir la fenêtre →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm fonctionne sans icône dans la barre</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Ce bureau n&apos;a pas de zone de notification (tray) pour l&apos;icône de Tolm. Tolm fonctionne malgré tout et suit votre temps.

Ouvrez la fenêtre principale avec le bouton ci-dessous, avec le raccourci Super+Maj+T ou en relançant Tolm. Dès qu&apos;une zone de notification apparaît, l&apos;icône s&apos;y affiche d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Quitter Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Bienvenue dans Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Retour</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / heure</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>P. ex. création de logo, révision de texte, corrections…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Écrivez une note…</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm ne peut pas ouvrir ses données et va se fermer.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm n&apos;a pas pu démarrer&#xa0;: une autre copie détient ses données et ne répond pas, ou les données sont inaccessibles.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Ouvrir la fenêtre</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Aucune session aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Projet sans titre</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Nommez et enregistrez le projet</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Désactiver les notifications</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
