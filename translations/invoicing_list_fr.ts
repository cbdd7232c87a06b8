<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>PDF seul</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>Facture électronique</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Relance&#xa0;: paiement du document %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Bonjour,

nous nous permettons de vous rappeler que le document %1 est échu depuis %2 %3 et que nous n&apos;en avons pas encore reçu le règlement. Montant dû&#xa0;: %4.

Nous vous prions de bien vouloir procéder au paiement dans les prochains jours. Si vous avez réglé entre-temps, merci de ne pas tenir compte de ce message.

Nous vous remercions et vous prions d&apos;agréer nos salutations distinguées.
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Bonjour,

veuillez trouver ci-joint notre document – %1 n° %2.
Montant à régler&#xa0;: %3
Échéance&#xa0;: %4

Nous vous remercions de votre confiance.

Cordialement,
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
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
        <source>Tento mesiac</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>L&apos;an dernier</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Acomptes</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Avoirs</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Impayé</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Export arrêté</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Certains documents n&apos;ont pas été enregistrés</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Aucun document ne correspond au filtre</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Exporter %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>PDF enregistrés&#xa0;: %1 sur %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>L&apos;export a été interrompu&#xa0;; les fichiers déjà enregistrés restent dans le dossier.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Ces documents n&apos;ont pas pu être enregistrés&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n document sera exporté</numerusform>
            <numerusform>%n documents seront exportés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>La modification n&apos;a pas pu être enregistrée. Vérifiez que le dossier de données est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossible d&apos;écrire les lignes du document.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Un autre document de ce type porte déjà le numéro %1. Changez le préfixe ou le format du numéro dans les réglages des factures, ou donnez un autre numéro au document qui porte ce numéro.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Le document n&apos;a pas pu être enregistré. Vérifiez que le dossier de données est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>La suppression n&apos;a pas pu être enregistrée. Vérifiez que le dossier de données est accessible&#xa0;; le document sera supprimé au prochain enregistrement réussi.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Un document de type %1 ne propose pas cette action.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>La date de paiement n’est pas valide.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Relance envoyée à</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Facture envoyée à</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Échec de l&apos;envoi de la facture à</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Échec de l&apos;envoi du rappel à</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Enregistrer le document</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Choisissez un dossier</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Exporter ici</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Document %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Impossible de former un nom de fichier à partir du numéro «&#xa0;%1&#xa0;». Modifiez le numéro du document.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>Aucun format de facture électronique n&apos;est choisi dans les réglages des factures.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>la facture électronique n&apos;a pas pu être intégrée au PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>le paquet de la facture électronique n&apos;a pas pu être créé (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Prix HT</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>TVA %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Prix TTC</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Total TTC</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Impayée</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Expirée</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>HT&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>L&apos;export a échoué</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Supprimer le document</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Marquer comme payée</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Langue de la facture / du document</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>La langue n&apos;a pas été changée</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Établir le document fiscal</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Établir un avoir</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Dupliquer le document</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Relance par e-mail</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Marquer comme impayée</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Lié à&#xa0;: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Historique d&apos;envoi</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>le</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Supprimer le document %1&#xa0;?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Le document sera supprimé définitivement&#xa0;; son numéro pourra être réutilisé.</translation>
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
        <source>Doklad sa nevymazal</source>
        <translation>Le document n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Le document n&apos;a pas été marqué</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Le document n&apos;a pas été établi</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Archive ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Émettre la facture</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Modifier la date de paiement</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>La date de paiement n’a pas été modifiée</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Sélectionnez un document</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Cliquez sur un document à gauche</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Acomptes</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Aucun document</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Créez-en un avec +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Paiements attendus</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Total facturé</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Nouveau document</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Exporter les documents en PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Réglages des factures</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Rechercher une facture…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Le document n&apos;a pas été supprimé</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Supprimer le document</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Date de paiement</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Quand le paiement du document est-il arrivé ?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Un document récurrent n’a pas pu être émis</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>La copie du document %1 n’a pas pu être enregistrée. Vérifie que le dossier des données est accessible ; un nouvel essai aura lieu dans une heure.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Le document %1 n’a pas pu être envoyé</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>Le PDF du document n’a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Le document est émis, mais l’e-mail à %1 n’est pas parti : %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Relance envoyée</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Facture envoyée</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>L&apos;enregistrement de cet envoi n&apos;a pas pu être sauvegardé.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>L&apos;e-mail n&apos;a pas pu être envoyé</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Envoyer une relance par e-mail</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Envoyer la facture par e-mail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>client@entreprise.fr</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Utiliser l&apos;e-mail du client</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>Aucune adresse e-mail n&apos;est enregistrée pour ce client. Ajoutez-la dans Clients.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Envoyer une copie à&#xa0;:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Vérification du compte SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Impossible de lire le mot de passe du compte SMTP</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Le trousseau du système a répondu&#xa0;: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP n&apos;est pas configuré</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Configurez le serveur SMTP dans Réglages → E-mail.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Envoi en cours…</translation>
    </message>
</context>
</TS>
