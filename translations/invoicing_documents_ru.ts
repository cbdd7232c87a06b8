<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Не указано имя или название поставщика.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Не указано имя или компания покупателя.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>Не указана страна поставщика.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Страна поставщика «%1» не распознана. Укажите её название или код ISO (например, SK).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>Страна покупателя «%1» не распознана. Укажите её название или код ISO (например, SK).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>В документе нет ни одной позиции с ценой (заголовки разделов не учитываются).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>Сеть PEPPOL не передаёт счета на предоплату: её правила не знают тип документа 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL требует ссылку покупателя: заполните вариабельный символ.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>У поставщика нет электронного адреса в сети PEPPOL. Он образуется из номера НДС (для словацкого поставщика — из DIČ), но у поставщика нет номера НДС, который PEPPOL принимает как адрес.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>У покупателя нет электронного адреса в сети PEPPOL. Он образуется из номера НДС (для словацкого покупателя — из DIČ), но у покупателя нет номера НДС, который PEPPOL принимает как адрес.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>У поставщика нет ни рег. номера, ни номера НДС (не менее трёх символов); Facturae не примет документ без них.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>У покупателя нет ни рег. номера, ни номера НДС (не менее трёх символов); Facturae не примет документ без них.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>В кредит-ноте не указан номер исправляемого документа; Facturae этого требует.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Формат %1 не передаёт счета на предоплату: он знает только счета и кредит-ноты.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>Формат %1 не передаёт коммерческие предложения: он знает только счета и кредит-ноты.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Формат Factur-X не передаёт коммерческие предложения: его профиль не знает тип документа 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Ссылка на оплату</translation>
    </message>
</context>
</TS>
