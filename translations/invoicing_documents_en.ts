<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>The supplier&apos;s name is missing.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>The customer&apos;s name or company is missing.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>The supplier&apos;s country is not filled in.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>The supplier&apos;s country “%1” is not a known country. Enter its name or its ISO code (for example SK).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>The customer&apos;s country “%1” is not a known country. Enter its name or its ISO code (for example SK).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>The document has no priced line (section headings do not count).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>The PEPPOL network does not carry proforma invoices: its rules do not know document type 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL requires a buyer reference: fill in the variable symbol.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>The supplier has neither a company number nor a VAT number (at least three characters); Facturae does not accept the document without one.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>The customer has neither a company number nor a VAT number (at least three characters); Facturae does not accept the document without one.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>The credit note does not name the document it corrects; Facturae requires it.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>The supplier has no electronic address in the PEPPOL network. It is derived from the VAT number (for a Slovak supplier, from the tax number DIČ), but the supplier has no VAT number that PEPPOL accepts as an address.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>The customer has no electronic address in the PEPPOL network. It is derived from the VAT number (for a Slovak customer, from the tax number DIČ), but the customer has no VAT number that PEPPOL accepts as an address.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>The %1 format does not carry proforma invoices: it knows invoices and credit notes only.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>The %1 format does not carry quotes: it knows invoices and credit notes only.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>The Factur-X format does not carry quotes: its profile does not know document type 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Payment link</translation>
    </message>
</context>
</TS>
