<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Manca il nome o la ragione sociale del fornitore.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Manca il nome o l’azienda del cliente.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>Il paese del fornitore non è compilato.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Il paese del fornitore «%1» non è un paese noto. Inserisci il nome o il codice ISO (ad esempio SK).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Il paese del cliente «%1» non è un paese noto. Inserisci il nome o il codice ISO (ad esempio SK).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>Il documento non ha nessuna riga con prezzo (i titoli di sezione non contano).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>La rete PEPPOL non trasmette fatture proforma: le sue regole non prevedono il tipo di documento 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL richiede un riferimento dell’acquirente: compila il simbolo variabile.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Il fornitore non ha un indirizzo elettronico nella rete PEPPOL. Si ricava dalla partita IVA (per un fornitore slovacco dal DIČ), ma il fornitore non ha una partita IVA che PEPPOL accetti come indirizzo.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>Il cliente non ha un indirizzo elettronico nella rete PEPPOL. Si ricava dalla partita IVA (per un cliente slovacco dal DIČ), ma il cliente non ha una partita IVA che PEPPOL accetti come indirizzo.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Il fornitore non ha né numero di registro imprese né partita IVA (almeno tre caratteri); Facturae non accetta il documento senza.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>Il cliente non ha né numero di registro imprese né partita IVA (almeno tre caratteri); Facturae non accetta il documento senza.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>La nota di credito non indica il numero del documento che rettifica; Facturae lo richiede.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Il formato %1 non trasmette fatture proforma: conosce solo fatture e note di credito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Il formato %1 non trasmette preventivi: conosce solo fatture e note di credito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Il formato Factur-X non trasmette preventivi: il suo profilo non conosce il tipo di documento 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Link di pagamento</translation>
    </message>
</context>
</TS>
