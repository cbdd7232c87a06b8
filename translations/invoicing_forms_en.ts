<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Name / contact</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT ID</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>Document %1 of this series is dated %2. Issue this document dated %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Earlier issue date</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Change date</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Electronically</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>In person</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>By post</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Bank transfer</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Custom delivery method…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Custom payment method…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>A layout without a prefix gives every document type the same numbers.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 and %2 can get the same numbers. Give each type a prefix of its own.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>A company ID (IČO) has 8 digits. Please check it.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>The IBAN&apos;s check digits are wrong. No payment QR code will be made from it.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Number format</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Invoice prefix</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Proforma invoice prefix</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Quote prefix</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Credit note prefix</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>E-invoice format</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Example: %1</translation>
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
        <translation>Typed in</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Link a paid proforma invoice — its deposit is deducted automatically</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Payment term (days)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Delivery method</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Constant symbol</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Edit: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Repeats: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· next: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>A document without lines cannot be saved.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>The number cannot be changed, these documents refer to it: %1. Keep the number %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Another document of this type already has the number %1. Enter a different number.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>The document&apos;s lines cannot be written.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The changes could not be saved. Check that the data folder is available and try again.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The repetition could not be cancelled. Check that the data folder is available and try again.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Document number</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Invoice / document language</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— typed in —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Payment and repetition</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Payment link</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Stop repeating</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Net</translation>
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
        <translation>Choose an image</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Drag to move the line</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Remove the section</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Remove the line</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Section heading (e.g. Graphic design)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>The line&apos;s own VAT rate; leave empty for the document&apos;s rate</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Invoice settings</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Moje fakturačné údaje</source>
        <translation>My billing details</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Business name / company</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>City</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT ID</translation>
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
        <translation>Business register entry (e.g. Municipal Court BA III, section Sro, file no. 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Payment link (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Supplier contact details</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Name / contact</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logo and stamp</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Company logo</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Shown at the top left of the invoice</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Shown by the signature line</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>PDF colour (header and payment strip)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Currency symbol</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>VAT payer</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>VAT rate (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Payment term (days)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Delivery method (default)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Constant symbol (default)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Show the payment QR code on the invoice</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC SEPA QR code made from the IBAN — works with banking apps (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Invoice language</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Default document language</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Sets the language of new invoices (IČO/VAT No., DPH/VAT, PDF headings). You can change it for each invoice.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Footer (notes on the invoice)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>E-invoice</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>hrs</translation>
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
        <translation>Qty</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Net price</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>VAT %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Gross price</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Total incl. VAT</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Add section</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Add line</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>New proforma invoice</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>New quote</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>New credit note</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>New invoice</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>A document without lines cannot be created.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Another document of this type already has the number %1. Enter a different number.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>The document&apos;s lines cannot be written.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The document could not be saved. Check that the data folder is available and try again.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Invoice number:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Document language:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Invoice / document language</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Client&apos;s unbilled projects</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Deposit deduction</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Payment and repetition</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Payment link</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Repeat invoice</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>The invoice will be issued and e-mailed to the client automatically. You can stop it at any time.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Include projects in the invoice (unbilled only)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>partly on document %1</translation>
    </message>
</context>
</TS>
