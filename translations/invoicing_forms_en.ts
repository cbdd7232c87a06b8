<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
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
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Another document of this type already has the number %1. Enter a different number.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>The document's lines cannot be written.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The changes could not be saved. Check that the data folder is available and try again.</translation>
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
        <translation>The line's own VAT rate; leave empty for the document's rate</translation>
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
        <translation>The document's lines cannot be written.</translation>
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
        <translation>Client's unbilled projects</translation>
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
</context>
</TS>
