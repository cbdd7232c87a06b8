<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>EInvoiceProblems</name>
    <message>
        <source>Chýba meno alebo názov dodávateľa.</source>
        <translation>請求元の氏名または名称がありません。</translation>
    </message>
    <message>
        <source>Chýba meno alebo firma odberateľa.</source>
        <translation>請求先の氏名または会社名がありません。</translation>
    </message>
    <message>
        <source>Štát dodávateľa nie je vyplnený.</source>
        <translation>請求元の国が入力されていません。</translation>
    </message>
    <message>
        <source>Štát dodávateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>請求元の国「%1」は既知の国ではありません。国名または ISO コード（例: SK）を入力してください。</translation>
    </message>
    <message>
        <source>Štát odberateľa „%1“ nie je známy štát. Zadajte jeho názov alebo kód ISO (napríklad SK).</source>
        <translation>請求先の国「%1」は既知の国ではありません。国名または ISO コード（例: SK）を入力してください。</translation>
    </message>
    <message>
        <source>Doklad nemá žiadnu položku s cenou (nadpisy sekcií sa nerátajú).</source>
        <translation>価格のある明細行がありません（セクション見出しは数えません）。</translation>
    </message>
    <message>
        <source>Zálohovú faktúru sieť PEPPOL neprenáša: jej pravidlá nepoznajú typ dokladu 325.</source>
        <translation>PEPPOL ネットワークは前払請求書を送信できません（規則に文書タイプ 325 がありません）。</translation>
    </message>
    <message>
        <source>PEPPOL vyžaduje referenciu odberateľa: vyplňte variabilný symbol.</source>
        <translation>PEPPOL では購入者参照が必要です。支払照合番号を入力してください。</translation>
    </message>
    <message>
        <source>Dodávateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému dodávateľovi z DIČ), no dodávateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>請求元に PEPPOL ネットワークの電子アドレスがありません。アドレスは VAT 番号（スロバキアの請求元は DIČ）から作られますが、PEPPOL がアドレスとして認める VAT 番号がありません。</translation>
    </message>
    <message>
        <source>Odberateľovi chýba elektronická adresa v sieti PEPPOL. Odvodí sa z IČ DPH (slovenskému odberateľovi z DIČ), no odberateľ nemá IČ DPH, ktoré sieť PEPPOL prijíma ako adresu.</source>
        <translation>請求先に PEPPOL ネットワークの電子アドレスがありません。アドレスは VAT 番号（スロバキアの請求先は DIČ）から作られますが、PEPPOL がアドレスとして認める VAT 番号がありません。</translation>
    </message>
    <message>
        <source>Dodávateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>請求元に法人番号も VAT 番号もありません（3 文字以上）。Facturae はこれがない書類を受け付けません。</translation>
    </message>
    <message>
        <source>Odberateľ nemá IČO ani IČ DPH (aspoň tri znaky); Facturae bez neho doklad neprijme.</source>
        <translation>請求先に法人番号も VAT 番号もありません（3 文字以上）。Facturae はこれがない書類を受け付けません。</translation>
    </message>
    <message>
        <source>Dobropis neuvádza číslo dokladu, ktorý opravuje; Facturae ho vyžaduje.</source>
        <translation>クレジットノートに訂正対象の書類番号がありません。Facturae では必須です。</translation>
    </message>
    <message>
        <source>Zálohovú faktúru formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>%1 形式は仮請求書を扱えません。請求書とクレジットノートのみに対応しています。</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát %1 neprenáša: pozná len faktúry a dobropisy.</source>
        <translation>%1 形式は見積書を扱えません。請求書とクレジットノートのみに対応しています。</translation>
    </message>
    <message>
        <source>Cenovú ponuku formát Factur-X neprenáša: jeho profil nepozná typ dokladu 331.</source>
        <translation>Factur-X 形式は見積書を扱えません。そのプロファイルは書類タイプ 331 に対応していません。</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>payment_link_label</source>
        <translation>支払いリンク</translation>
    </message>
</context>
</TS>
