<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Faktúra</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Zálohová faktúra</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Cenová ponuka</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Dobropis</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>recurring_none</source>
        <translation>Neopakovať</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Týždenne</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Mesačne</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Štvrťročne</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Ročne</translation>
    </message>
    <message>
        <source>currency_position_after</source>
        <translation>Za sumou</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Pred sumou</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Žiadna</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML v PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML zvlášť)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Taliansko)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Španielsko)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Faktúry sa exportujú len ako PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>XML faktúra (CII, profil COMFORT) je vložená priamo do PDF. Vhodné pre Nemecko, Francúzsko a EÚ.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>XML faktúra (CII, profil COMFORT) sa uloží ako samostatný súbor vedľa PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML vo formáte PEPPOL BIS Billing 3.0 pre siete PEPPOL a verejné obstarávanie v EÚ.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML vo formáte FatturaPA 1.2 pre talianske Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML vo formáte Facturae 3.2.1 pre španielsky systém FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Predpona + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Predpona + rok + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Predpona + rok + mesiac + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Rok + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Predpona/rok/číslo (%1)</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>zostáva %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>Export neobsahuje žiadne údaje, súbor sa neuložil.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Súbor %1 sa nedá otvoriť na zápis: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Súbor %1 sa nepodarilo zapísať: %2</translation>
    </message>
</context>
</TS>
