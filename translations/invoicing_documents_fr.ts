<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Le nom ou la raison sociale du fournisseur manque.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Le nom ou la société du client manque.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>Le pays du fournisseur n&apos;est pas renseigné.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Le pays du fournisseur «&#xa0;%1&#xa0;» n&apos;est pas un pays connu. Saisissez son nom ou son code ISO (par exemple FR).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Le pays du client «&#xa0;%1&#xa0;» n&apos;est pas un pays connu. Saisissez son nom ou son code ISO (par exemple FR).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>Le document n&apos;a aucune ligne avec un prix (les titres de section ne comptent pas).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>Le réseau PEPPOL ne transmet pas les factures d&apos;acompte&#xa0;: ses règles ne connaissent pas le type de document 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL exige une référence acheteur&#xa0;: renseignez le symbole variable.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Le fournisseur n&apos;a pas d&apos;adresse électronique dans le réseau PEPPOL. Elle est dérivée du n° TVA (pour un fournisseur slovaque, du DIČ), mais le fournisseur n&apos;a pas de n° TVA que PEPPOL accepte comme adresse.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Le client n&apos;a pas d&apos;adresse électronique dans le réseau PEPPOL. Elle est dérivée du n° TVA (pour un client slovaque, du DIČ), mais le client n&apos;a pas de n° TVA que PEPPOL accepte comme adresse.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Le fournisseur n&apos;a ni n° d&apos;entreprise ni n° TVA (au moins trois caractères)&#xa0;; Facturae refuse le document sans l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Le client n&apos;a ni n° d&apos;entreprise ni n° TVA (au moins trois caractères)&#xa0;; Facturae refuse le document sans l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>L&apos;avoir n&apos;indique pas le numéro du document qu&apos;il corrige&#xa0;; Facturae l&apos;exige.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Le format %1 ne transmet pas les factures proforma : il ne connaît que les factures et les avoirs.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Le format %1 ne transmet pas les devis : il ne connaît que les factures et les avoirs.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Le format Factur-X ne transmet pas les devis : son profil ne connaît pas le type de document 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Lien de paiement</translation>
    </message>
</context>
</TS>
