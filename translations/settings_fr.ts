<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Utilise la langue du système. Choisissez-en une autre pour la changer.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>Le changement prendra effet au redémarrage de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Avant la mise à jour  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Avant la réinitialisation  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>Impossible d&apos;écrire dans le dossier de sauvegarde «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Les données n&apos;ont pas pu être copiées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>La copie des données n&apos;a pas passé la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>L&apos;archive de sauvegarde n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>La sauvegarde n&apos;a pas pu être ouverte&#xa0;: ce n&apos;est pas une archive ZIP ou elle est endommagée.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>La sauvegarde ne contient aucune donnée de l&apos;application.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>La sauvegarde a été refusée&#xa0;: son fichier «&#xa0;%1&#xa0;» a un chemin dangereux.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>La sauvegarde a été refusée&#xa0;: «&#xa0;%1&#xa0;» n&apos;y est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>La sauvegarde a été refusée&#xa0;: ses données dépassent %1 Mo.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Les données de la sauvegarde n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Les données de la sauvegarde n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Les données de la sauvegarde n&apos;ont pas pu être ouvertes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>La sauvegarde a été refusée&#xa0;: elle ne contient pas de base de données.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>La sauvegarde a été refusée&#xa0;: ses données sont endommagées (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>La sauvegarde a été refusée&#xa0;: ses données n&apos;appartiennent pas à cette application.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>La sauvegarde a été créée par une version plus récente de l&apos;application&#xa0;; celle-ci ne peut pas la restaurer.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>La sauvegarde n&apos;a pas pu être préparée pour la restauration&#xa0;: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Les données restaurées n&apos;ont pas pu être mises en place&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Objectif annuel</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Afficher la barre d&apos;objectif dans la fenêtre principale</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Objectif annuel de chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Compter le chiffre d&apos;affaires HT</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>La barre montre quelle part de l&apos;objectif de cette année vos factures ont déjà atteinte.</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Langue de l&apos;application</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Afficher le temps suivi à côté de l&apos;icône de la barre</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Rappel pour un projet sans titre</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Si vous travaillez plus de 20 secondes sur un projet nommé Untitled ou New File, un rappel apparaît.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Le lancement automatique n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm n&apos;a pas pu être relancé (%1). Quittez-le et relancez-le vous-même&#xa0;; la langue choisie s&apos;appliquera au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Réglages de Tolm</translation>
    </message>
</context>
</TS>
