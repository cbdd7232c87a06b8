<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Name oder Firma des Rechnungsstellers fehlt.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Name oder Firma des Kunden fehlt.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>Das Land des Rechnungsstellers ist nicht ausgefüllt.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Das Land des Rechnungsstellers „%1“ ist kein bekanntes Land. Gib seinen Namen oder ISO-Code ein (zum Beispiel DE).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Das Land des Kunden „%1“ ist kein bekanntes Land. Gib seinen Namen oder ISO-Code ein (zum Beispiel DE).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>Der Beleg hat keine Position mit Preis (Abschnittsüberschriften zählen nicht).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>Das PEPPOL-Netz überträgt keine Anzahlungsrechnungen: Seine Regeln kennen den Belegtyp 325 nicht.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL verlangt eine Käuferreferenz: Fülle das Variabelsymbol aus.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Dem Rechnungssteller fehlt die elektronische Adresse im PEPPOL-Netz. Sie wird aus der USt-IdNr. abgeleitet (bei slowakischen Rechnungsstellern aus der DIČ), doch der Rechnungssteller hat keine USt-IdNr., die PEPPOL als Adresse annimmt.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Dem Kunden fehlt die elektronische Adresse im PEPPOL-Netz. Sie wird aus der USt-IdNr. abgeleitet (bei slowakischen Kunden aus der DIČ), doch der Kunde hat keine USt-IdNr., die PEPPOL als Adresse annimmt.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Der Rechnungssteller hat weder Firmen-ID noch USt-IdNr. (mindestens drei Zeichen); ohne sie nimmt Facturae den Beleg nicht an.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Der Kunde hat weder Firmen-ID noch USt-IdNr. (mindestens drei Zeichen); ohne sie nimmt Facturae den Beleg nicht an.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>Die Gutschrift nennt die Nummer des Belegs nicht, den sie korrigiert; Facturae verlangt sie.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Das Format %1 überträgt keine Anzahlungsrechnungen: Es kennt nur Rechnungen und Gutschriften.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Das Format %1 überträgt keine Angebote: Es kennt nur Rechnungen und Gutschriften.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Das Format Factur-X überträgt keine Angebote: Sein Profil kennt den Belegtyp 331 nicht.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Zahlungslink</translation>
    </message>
</context>
</TS>
