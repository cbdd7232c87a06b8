<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>Falta o nome ou a razão social do fornecedor.</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>Falta o nome ou a empresa do cliente.</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>O país do fornecedor não foi preenchido.</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>O país do fornecedor “%1” não é um país conhecido. Informe o nome ou o código ISO (por exemplo, SK).</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>O país do cliente “%1” não é um país conhecido. Informe o nome ou o código ISO (por exemplo, SK).</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>O documento não tem nenhum item com preço (títulos de seção não contam).</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>A rede PEPPOL não transmite faturas proforma: suas regras não aceitam o tipo de documento 325.</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>O PEPPOL exige uma referência do comprador: preencha o símbolo variável.</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>O fornecedor não tem endereço eletrônico na rede PEPPOL. Ele é obtido do ID de IVA (para um fornecedor eslovaco, do DIČ), mas o fornecedor não tem um ID de IVA que o PEPPOL aceite como endereço.</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>O cliente não tem endereço eletrônico na rede PEPPOL. Ele é obtido do ID de IVA (para um cliente eslovaco, do DIČ), mas o cliente não tem um ID de IVA que o PEPPOL aceite como endereço.</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>O fornecedor não tem ID da empresa nem ID de IVA (pelo menos três caracteres); o Facturae não aceita o documento sem um deles.</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>O cliente não tem ID da empresa nem ID de IVA (pelo menos três caracteres); o Facturae não aceita o documento sem um deles.</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>A nota de crédito não informa o número do documento que corrige; o Facturae exige isso.</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>O formato %1 não transmite faturas proforma: conhece apenas faturas e notas de crédito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>O formato %1 não transmite orçamentos: conhece apenas faturas e notas de crédito.</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>O formato Factur-X não transmite orçamentos: seu perfil não conhece o tipo de documento 331.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>Link de pagamento</translation>
    </message>
</context>
</TS>
