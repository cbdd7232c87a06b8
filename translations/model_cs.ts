<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Faktura</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Zálohová faktura</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Cenová nabídka</translation>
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
        <source>currency_position_after</source>
        <translation>Za částkou</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Před částkou</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Žádný</translation>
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
        <translation>FatturaPA (Itálie)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Španělsko)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Faktury se exportují jen jako PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>XML faktura (CII, profil COMFORT) je vložena přímo do PDF. Vhodné pro Německo, Francii a EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>XML faktura (CII, profil COMFORT) se uloží jako samostatný soubor vedle PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML ve formátu PEPPOL BIS Billing 3.0 pro sítě PEPPOL a veřejné zakázky v EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML ve formátu FatturaPA 1.2 pro italský Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML ve formátu Facturae 3.2.1 pro španělský systém FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Předpona + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Předpona + rok + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Předpona + rok + měsíc + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Rok + číslo (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Předpona/rok/číslo (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Neopakovat</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Čtvrtletně</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>zbývá %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>Export neobsahuje žádné údaje, soubor se neuložil.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Soubor %1 nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Soubor %1 se nepodařilo zapsat: %2</translation>
    </message>
</context>
</TS>
