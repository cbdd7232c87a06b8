<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>The file is too large (40 MB at most).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>The file is not a PNG, JPEG, TIFF, BMP or GIF image.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>The image cannot be read: it is damaged or too large.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>The image cannot be stored.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Even scaled down, the image is larger than 2 MB.</translation>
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
        <translation>Company ID (IČO)</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Tax ID (DIČ)</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT ID (IČ DPH)</translation>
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
        <translation>Due in (days)</translation>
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
</TS>
