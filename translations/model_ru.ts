<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Счёт на предоплату</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Коммерческое предложение</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Кредит-нота</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>После суммы</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Перед суммой</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML внутри PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (отдельный XML)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Италия)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Испания)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Счета экспортируются только в PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>XML-счёт (CII, профиль COMFORT) встраивается прямо в PDF. Подходит для Германии, Франции и ЕС.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>XML-счёт (CII, профиль COMFORT) сохраняется отдельным файлом рядом с PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML в формате PEPPOL BIS Billing 3.0 для сетей PEPPOL и госзакупок в ЕС.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML в формате FatturaPA 1.2 для итальянской системы Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML в формате Facturae 3.2.1 для испанской системы FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Префикс + номер (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Префикс + год + номер (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Префикс + год + месяц + номер (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Год + номер (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Префикс/год/номер (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Не повторять</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Ежеквартально</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>В экспорте нет данных; файл не сохранён.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Не удаётся открыть файл %1 для записи: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
</context>
</TS>
