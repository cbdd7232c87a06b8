<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Meno / kontakt</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Štát</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>IČO</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>IČ DPH</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Elektronicky</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>Osobne</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Poštou</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Bankový prevod</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Hotovosť</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Vlastné</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Vlastný spôsob dodania…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Vlastný spôsob platby…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>IČO má mať 8 číslic. Skontroluj ho.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Formát čísla</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Predpona faktúr</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Predpona zálohových faktúr</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Predpona cenových ponúk</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Predpona dobropisov</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formát e-faktúry</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Príklad: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Ručne</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Žiadna</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Dátum vystavenia</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Dátum dodania</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Dátum splatnosti</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Splatnosť (dni)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Spôsob dodania</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Konštantný symbol</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Upraviť: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Opakuje sa: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· ďalšia: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Doklad bez položiek sa nedá uložiť.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu sa nedajú zapísať.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Zatvoriť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Číslo dokladu</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dátumy</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktúry / dokumentu</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odberateľ</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— manuálne —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Platba a opakovanie</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Odkaz na platbu</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Zrušiť opakovanie</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Základ</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Celkom</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Vybrať...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Potiahnutím presunieš riadok</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Odstrániť skupinu</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Odstrániť položku</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Nadpis sekcie (napr. Grafické práce)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Nastavenia faktúr</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Moje fakturačné údaje</source>
        <translation>Moje fakturačné údaje</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Obchodné meno / firma</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Ulica a číslo</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Mesto</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Štát</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>IČO</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>IČ DPH</translation>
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
        <translation>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Odkaz na platbu (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Kontaktné údaje dodávateľa</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Meno / kontakt</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logo a pečiatka</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo firmy</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Zobrazuje sa vľavo hore na faktúre</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Pečiatka</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Zobrazuje sa pri podpisovom riadku</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Farba PDF (záhlavie a platobný pás)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Mena</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Symbol meny</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Platca DPH</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Sadzba DPH (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Číslovanie</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Platobné podmienky</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Splatnosť (dni)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Spôsob platby</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Spôsob dodania (predvolený)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Konštantný symbol (predvolený)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zobraziť QR kód platby na faktúre</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Jazyk faktúr</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Predvolený jazyk dokumentu</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Pätička (poznámky na faktúre)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>e-Faktúra</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>hod.</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Mn.</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Cena bez DPH</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>DPH %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Cena s DPH</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Spolu s DPH</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Pridať skupinu</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Pridať položku</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nová zálohová faktúra</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Nová cenová ponuka</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nový dobropis</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nová faktúra</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Doklad bez položiek sa nedá vytvoriť.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu sa nedajú zapísať.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Číslo faktúry:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Jazyk dokumentu:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktúry / dokumentu</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odberateľ</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Neuhradené projekty klienta</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dátumy</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Odpočet zálohy</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Platba a opakovanie</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvoriť</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Odkaz na platbu</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Opakovať faktúru</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Zahrň projekty do faktúry (len neuhradené)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>časť na doklade %1</translation>
    </message>
</context>
</TS>
