<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nom / contact</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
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
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>Le document %1 de cette série est daté du %2. Émettre ce document à la date du %3 ?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Date d’émission antérieure</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Modifier la date</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Par voie électronique</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>En main propre</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Par courrier</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Mode de livraison personnalisé…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Mode de paiement personnalisé…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Un format sans préfixe donne les mêmes numéros à tous les types de documents.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 et %2 peuvent recevoir les mêmes numéros. Donnez à chaque type un préfixe différent.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>Un n° d&apos;entreprise (IČO) comporte 8 chiffres. Vérifiez-le.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Les chiffres de contrôle de l&apos;IBAN sont incorrects. Aucun QR code de paiement n&apos;en sera créé.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Format du numéro</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Préfixe des factures</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Préfixe des factures d&apos;acompte</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Préfixe des devis</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Préfixe des avoirs</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Format de facture électronique</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Saisie manuelle</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Associer une facture d&apos;acompte payée — l&apos;acompte est déduit automatiquement</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Date d&apos;émission</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Délai de paiement (jours)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Mode de livraison</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Symbole constant</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Modifier&#xa0;: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Se répète&#xa0;: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· prochaine&#xa0;: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Un document sans lignes ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Le numéro ne peut pas être modifié, ces documents y font référence : %1. Conservez le numéro %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Un autre document de ce type porte déjà le numéro %1. Saisissez un autre numéro.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossible d&apos;écrire les lignes du document.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées. Vérifiez que le dossier de données est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>La répétition n’a pas pu être annulée. Vérifie que le dossier des données est accessible et réessaie.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Numéro du document</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Langue de la facture / du document</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— saisie manuelle —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Paiement et récurrence</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Lien de paiement</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Arrêter la récurrence</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>HT</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Faites glisser pour déplacer la ligne</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Supprimer la section</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Titre de section (p. ex. Graphisme)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Taux de TVA propre à la ligne&#xa0;; vide = taux du document</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Réglages des factures</translation>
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
        <source>Moje fakturačné údaje</source>
        <translation>Mes coordonnées de facturation</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Raison sociale / nom commercial</translation>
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
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>Immatriculation au registre du commerce (p. ex. RCS Paris 123 456 789)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Lien de paiement (Stripe, PayPal, Revolut…)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Coordonnées du fournisseur</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nom / contact</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logo et tampon</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Affiché en haut à gauche de la facture</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Affiché près de la ligne de signature</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Couleur du PDF (en-tête et bande de paiement)</translation>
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
        <source>DPH</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Assujetti à la TVA</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Taux de TVA (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Conditions de paiement</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Délai de paiement (jours)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Mode de livraison (par défaut)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Symbole constant (par défaut)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Afficher le QR code de paiement sur la facture</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR code EPC SEPA généré à partir de l&apos;IBAN — compatible avec les applis bancaires (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Langue des factures</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Langue des documents par défaut</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Détermine la langue des nouvelles factures (IČO/VAT No., DPH/VAT, titres du PDF). Vous pouvez la changer pour chaque facture.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Pied de page (mentions sur la facture)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>Facture électronique</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>Ajouter une section</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Ajouter une ligne</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nouvelle facture d&apos;acompte</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Nouveau devis</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nouvel avoir</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nouvelle facture</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Un document sans lignes ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Un autre document de ce type porte déjà le numéro %1. Saisissez un autre numéro.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossible d&apos;écrire les lignes du document.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Le document n&apos;a pas pu être enregistré. Vérifiez que le dossier de données est accessible, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Numéro de facture&#xa0;:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Langue du document&#xa0;:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Langue de la facture / du document</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Projets non facturés du client</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Déduction de l&apos;acompte</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Paiement et récurrence</translation>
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
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Lien de paiement</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Répéter la facture</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>La facture sera établie et envoyée automatiquement au client par e-mail. Vous pouvez arrêter à tout moment.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Inclure des projets dans la facture (non facturés uniquement)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>en partie sur le document %1</translation>
    </message>
</context>
</TS>
