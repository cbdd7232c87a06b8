<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Proforma invoice</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Credit note</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>recurring_none</source>
        <translation>Does not repeat</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>currency_position_after</source>
        <translation>After the amount</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Before the amount</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>None</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML inside the PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (separate XML)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Italy)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Spain)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Invoices are exported as PDF only.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>The XML invoice (CII, COMFORT profile) is embedded in the PDF itself. Suited to Germany, France and the EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>The XML invoice (CII, COMFORT profile) is saved as a file of its own beside the PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML in PEPPOL BIS Billing 3.0 for PEPPOL networks and public procurement in the EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML in FatturaPA 1.2 for the Italian Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML in Facturae 3.2.1 for the Spanish FACe system.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Prefix + number (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Prefix + year + number (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Prefix + year + month + number (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Year + number (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Prefix/year/number (%1)</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>%1 left</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>The export holds no data; no file was saved.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>The file %1 cannot be opened for writing: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
</TS>
