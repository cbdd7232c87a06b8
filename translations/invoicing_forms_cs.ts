<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Jméno / kontakt</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Stát</translation>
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
        <translation>Doklad %1 této řady je vystaven %2. Vystavit tento doklad s datem %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Dřívější datum vystavení</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Změnit datum</translation>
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
        <translation>Osobně</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Poštou</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Bankovní převod</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Hotově</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Vlastní způsob dodání…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Vlastní způsob platby…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Formát bez předpony dává všem typům dokladů stejná čísla.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 a %2 mohou dostat stejná čísla. Zvol každému typu jinou předponu.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>IČO má mít 8 číslic. Zkontroluj ho.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>IBAN nemá správné kontrolní číslice. QR kód platby se z něj nevytvoří.</translation>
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
        <translation>Předpona faktur</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Předpona zálohových faktur</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Předpona cenových nabídek</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Předpona dobropisů</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formát e-faktury</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Příklad: %1</translation>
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
        <translation>Ručně</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Připojit uhrazenou zálohovou fakturu — částka zálohy se automaticky odečte</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Žádná</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Datum vystavení</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Datum dodání</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Datum splatnosti</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Splatnost (dny)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Způsob dodání</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Konstantní symbol</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Upravit: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Opakuje se: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· další: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Doklad bez položek nelze uložit.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Číslo nejde změnit, uvádějí ho tyto doklady: %1. Ponech číslo %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Číslo %1 už má jiný doklad tohoto typu. Zadej jiné číslo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu nelze zapsat.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Změny se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná, a zkus to znovu.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Opakování se nepodařilo zrušit. Zkontroluj, zda je složka s daty dostupná, a zkus to znovu.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktury / dokumentu</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odběratel</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— ručně —</translation>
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
        <translation>Platba a opakování</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Platební odkaz</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Zrušit opakování</translation>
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
        <translation>Celkem</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Tažením přesuneš řádek</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Odebrat skupinu</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Odebrat položku</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Nadpis sekce (např. Grafické práce)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Vlastní sazba DPH řádku; prázdné pole = sazba dokladu</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Nastavení faktur</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Moje fakturačné údaje</source>
        <translation>Moje fakturační údaje</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Obchodní jméno / firma</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Ulice a číslo</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Stát</translation>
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
        <translation>Zápis v obchodním rejstříku (např. Městský soud v Praze, oddíl C, vložka 12345)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Platební odkaz (Stripe, PayPal, Revolut…)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Kontaktní údaje dodavatele</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Jméno / kontakt</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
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
        <translation>Logo a razítko</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo firmy</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Zobrazuje se vlevo nahoře na faktuře</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Razítko</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Zobrazuje se u řádku pro podpis</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Barva PDF (záhlaví a platební pruh)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Symbol měny</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Plátce DPH</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Sazba DPH (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Číslování</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Platební podmínky</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Splatnost (dny)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Způsob platby</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Způsob dodání (výchozí)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Konstantní symbol (výchozí)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zobrazit QR kód platby na faktuře</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC SEPA QR kód vytvořený z IBAN — funguje s bankovními aplikacemi (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Jazyk faktur</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Výchozí jazyk dokumentu</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Určuje jazyk nových faktur (IČO/VAT No., DPH/VAT, nadpisy PDF). Každou fakturu můžeš změnit zvlášť.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Patička (poznámky na faktuře)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>E-faktura</translation>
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
        <translation>Jedn.</translation>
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
        <translation>Celkem s DPH</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Přidat položku</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nová zálohová faktura</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Nová cenová nabídka</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nový dobropis</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nová faktura</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Doklad bez položek nelze vytvořit.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Číslo %1 už má jiný doklad tohoto typu. Zadej jiné číslo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu nelze zapsat.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Doklad se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná, a zkus to znovu.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Číslo faktury:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Jazyk dokumentu:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktury / dokumentu</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odběratel</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Nevyfakturované projekty klienta</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Položky</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Data</translation>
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
        <translation>Platba a opakování</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvořit</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Platební odkaz</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Opakovat fakturu</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>Faktura se automaticky vystaví a odešle klientovi e-mailem. Opakování můžeš kdykoli zrušit.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Zahrnout projekty do faktury (jen nevyfakturované)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>část na dokladu %1</translation>
    </message>
</context>
</TS>
