<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Chybí jméno nebo název dodavatele.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Chybí jméno nebo firma odběratele.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>Stát dodavatele není vyplněn.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Stát dodavatele „%1“ není známý stát. Zadej jeho název nebo kód ISO (například CZ).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Stát odběratele „%1“ není známý stát. Zadej jeho název nebo kód ISO (například CZ).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>Doklad nemá žádnou položku s cenou (nadpisy sekcí se nepočítají).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>Zálohovou fakturu síť PEPPOL nepřenáší: její pravidla neznají typ dokladu 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL vyžaduje referenci odběratele: vyplň variabilní symbol.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Dodavateli chybí elektronická adresa v síti PEPPOL. Odvozuje se z IČ DPH (u slovenského dodavatele z DIČ), dodavatel však nemá IČ DPH, které síť PEPPOL přijímá jako adresu.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Odběrateli chybí elektronická adresa v síti PEPPOL. Odvozuje se z IČ DPH (u slovenského odběratele z DIČ), odběratel však nemá IČ DPH, které síť PEPPOL přijímá jako adresu.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Dodavatel nemá IČO ani IČ DPH (alespoň tři znaky); Facturae bez něj doklad nepřijme.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Odběratel nemá IČO ani IČ DPH (alespoň tři znaky); Facturae bez něj doklad nepřijme.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>Dobropis neuvádí číslo dokladu, který opravuje; Facturae ho vyžaduje.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Formát %1 nepřenáší zálohové faktury: zná jen faktury a dobropisy.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Formát %1 nepřenáší cenové nabídky: zná jen faktury a dobropisy.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Formát Factur-X nepřenáší cenové nabídky: jeho profil nezná typ dokladu 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Platební odkaz</translation>
    </message>
</context>
</TS>
