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
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 heures (par défaut)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 heures</translation>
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
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Les réglages de la sauvegarde n’ont pas pu être lus (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>La sauvegarde préparée pour la restauration (« %1 ») n’est plus dans le dossier de sauvegarde.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>La sauvegarde n&apos;a pas pu être créée, rien n&apos;a donc été supprimé. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Les données n&apos;ont pas pu être supprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Les données sont supprimées, mais Tolm n&apos;a pas pu être relancé (%1). Relancez-le vous-même.</translation>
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
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Fenêtres des autres applications</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Disponible — Tolm lit les noms des fenêtres et des projets</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Indisponible — le suivi automatique ne fonctionne pas</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Les fenêtres des autres applications peuvent être lues dans une session X11 (Xorg) et dans les applications qui passent par XWayland. Ouvrez une session X11 et relancez Tolm.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Temps d&apos;inactivité</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Disponible — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Indisponible — l&apos;inactivité n&apos;arrête pas le minuteur (seuls le passage à une autre app ou la mise en veille l&apos;arrêtent)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Arrêt après inactivité&#xa0;: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Tolérance après changement d&apos;app&#xa0;: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Sans arrondi</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Au quart d&apos;heure supérieur</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>À la demi-heure supérieure</translation>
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
    <message>
        <source>app_version_format</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Dernière sauvegarde&#xa0;: %1 (sauvegardes&#xa0;: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Taille du dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Toutes les données et tous les réglages actuels (vendeur, IBAN, numérotation des documents, compte e-mail) seront remplacés par la sauvegarde du %1, puis Tolm redémarrera.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Sauvegarde automatique toutes les heures</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Sauvegarde automatique toutes les 2 heures</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Sauvegarde automatique toutes les 4 heures</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Sauvegarde automatique toutes les 12 heures</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Sauvegarde automatique une fois par jour</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Sauvegarde automatique tous les 2 jours</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Sauvegarde automatique toutes les 8 heures et après chaque modification</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Facture électronique</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Format de facture électronique</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Les sauvegardes sont en ligne — à l&apos;abri même si l&apos;ordinateur est perdu.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Fréquence de sauvegarde personnalisée</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>La modification s&apos;applique immédiatement.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Dossier de sauvegarde personnalisé</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Ce dossier n&apos;est pas en ligne. S&apos;il arrive quelque chose à l&apos;ordinateur, les sauvegardes risquent d&apos;être perdues. Nous recommandons un dossier synchronisé par Nextcloud, Dropbox, Syncthing ou un autre service.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Le dossier n&apos;a pas pu être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ La restauration remplace toutes les données actuelles. L&apos;application redémarre automatiquement.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Aucune sauvegarde disponible</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Réinitialiser toutes les données</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Supprime tous les projets, sessions et réglages. Action irréversible.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Aucun dossier choisi</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Aucune sauvegarde n&apos;a encore été créée</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Choisissez une sauvegarde…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Création de la sauvegarde avant réinitialisation…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Préparation de la sauvegarde pour la restauration…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Sauvegarde en cours…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>La dernière sauvegarde a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Restaurer la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Restaurer et redémarrer</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>La sauvegarde ne peut pas être restaurée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>La sauvegarde sera restaurée au prochain démarrage, mais Tolm n&apos;a pas pu être relancé (%1). Quittez-le et relancez-le vous-même.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>La réinitialisation n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Réinitialiser toutes les données&#xa0;?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Une sauvegarde est d&apos;abord créée, qui ne sera jamais supprimée automatiquement. Ensuite, tous les projets, sessions, clients, documents et réglages ainsi que le mot de passe du compte e-mail sont supprimés, et Tolm redémarre. Vous pourrez récupérer les données en restaurant cette sauvegarde (marquée «&#xa0;Avant la réinitialisation&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>Le port doit être un nombre entre 1 et 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Activé&#xa0;: chiffrement dès le départ (port 465). Désactivé&#xa0;: STARTTLS (port 587) — la connexion est toujours chiffrée.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-mail (identifiant)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Prénom Nom / Société</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Nom de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Mot de passe / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Pour Gmail, utilisez un &lt;b&gt;App Password&lt;/b&gt; (pas votre mot de passe habituel). Créez-le sur&#xa0;: myaccount.google.com → Sécurité → Mots de passe des applications.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Test d&apos;envoi</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>E-mail de test</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Envoyer un test</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>Le trousseau n&apos;est pas disponible, le mot de passe ne peut donc être ni lu ni enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Envoi en cours…</translation>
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
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Couleur des factures PDF</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Identité visuelle des PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Prénom Nom</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Taux horaire par défaut</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Symbole de la devise</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Afficher le QR code de paiement sur la facture</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR code EPC SEPA à partir de l&apos;IBAN — compatible avec les applis bancaires (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Définit la couleur de l&apos;en-tête du tableau et de la bande inférieure avec le récapitulatif de paiement.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Réglages de Tolm</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>Si vous n&apos;utilisez ni la souris ni le clavier pendant ce nombre de minutes, le minuteur s&apos;arrête automatiquement.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Quand vous passez à une autre app (un navigateur, par exemple), le minuteur continue de tourner pendant cette durée.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Note rapide après une session</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Une fenêtre à la fin d&apos;une session dans une app sans projets (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Arrondir le temps à l&apos;export</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>L&apos;arrondi ne s&apos;applique qu&apos;aux exports — les temps enregistrés restent inchangés.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Accès au bureau</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Vérifier à nouveau</translation>
    </message>
</context>
</TS>
