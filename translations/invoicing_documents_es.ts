<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Falta el nombre o la razón social del proveedor.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Falta el nombre o la empresa del cliente.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>No se ha indicado el país del proveedor.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>El país del proveedor «%1» no es un país conocido. Introduce su nombre o su código ISO (por ejemplo, SK).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>El país del cliente «%1» no es un país conocido. Introduce su nombre o su código ISO (por ejemplo, SK).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>El documento no tiene ninguna línea con precio (los encabezados de sección no cuentan).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>La red PEPPOL no transmite facturas proforma: sus reglas no admiten el tipo de documento 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL exige una referencia del comprador: rellena el símbolo variable.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>El proveedor no tiene dirección electrónica en la red PEPPOL. Se obtiene del NIF-IVA (para un proveedor eslovaco, del DIČ), pero el proveedor no tiene un NIF-IVA que PEPPOL acepte como dirección.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>El cliente no tiene dirección electrónica en la red PEPPOL. Se obtiene del NIF-IVA (para un cliente eslovaco, del DIČ), pero el cliente no tiene un NIF-IVA que PEPPOL acepte como dirección.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>El proveedor no tiene número de empresa ni NIF-IVA (al menos tres caracteres); Facturae no acepta el documento sin uno de ellos.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>El cliente no tiene número de empresa ni NIF-IVA (al menos tres caracteres); Facturae no acepta el documento sin uno de ellos.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>La nota de crédito no indica el número del documento que rectifica; Facturae lo exige.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>El formato %1 no admite facturas proforma: solo conoce facturas y notas de crédito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>El formato %1 no admite presupuestos: solo conoce facturas y notas de crédito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>El formato Factur-X no admite presupuestos: su perfil no conoce el tipo de documento 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Enlace de pago</translation>
    </message>
</context>
</TS>
