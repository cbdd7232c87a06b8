<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>前払請求書</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>クレジットノート</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>金額の後</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>金額の前</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD（XML を PDF に埋め込み）</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD（XML を別ファイル）</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA（イタリア）</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae（スペイン）</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>請求書は PDF としてのみ書き出されます。</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>XML 請求書（CII、COMFORT プロファイル）を PDF に直接埋め込みます。ドイツ、フランス、EU 向けです。</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>XML 請求書（CII、COMFORT プロファイル）を PDF の横に別ファイルとして保存します。</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>PEPPOL ネットワークと EU の公共調達向けの PEPPOL BIS Billing 3.0 形式の XML です。</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>イタリアの Sistema di Interscambio（SdI）向けの FatturaPA 1.2 形式の XML です。</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>スペインの FACe システム向けの Facturae 3.2.1 形式の XML です。</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>接頭辞 + 番号（%1）</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>接頭辞 + 年 + 番号（%1）</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>接頭辞 + 年 + 月 + 番号（%1）</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>年 + 番号（%1）</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>接頭辞/年/番号（%1）</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>繰り返さない</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>書き出すデータがないため、ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>ファイル %1 を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>ファイル %1 を書き込めませんでした: %2</translation>
    </message>
</context>
</TS>
