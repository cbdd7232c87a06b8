<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Anzahlungsrechnung</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Gutschrift</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>Nach dem Betrag</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Vor dem Betrag</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML im PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML separat)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Italien)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Spanien)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Rechnungen werden nur als PDF exportiert.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>Die XML-Rechnung (CII, Profil COMFORT) ist direkt ins PDF eingebettet. Geeignet für Deutschland, Frankreich und die EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>Die XML-Rechnung (CII, Profil COMFORT) wird als eigene Datei neben dem PDF gespeichert.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML im Format PEPPOL BIS Billing 3.0 für PEPPOL-Netze und öffentliche Aufträge in der EU.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML im Format FatturaPA 1.2 für das italienische Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML im Format Facturae 3.2.1 für das spanische System FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Präfix + Nummer (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Präfix + Jahr + Nummer (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Präfix + Jahr + Monat + Nummer (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Jahr + Nummer (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Präfix/Jahr/Nummer (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Nicht wiederholen</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>Der Export enthält keine Daten; es wurde keine Datei gespeichert.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Die Datei %1 lässt sich nicht zum Schreiben öffnen: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
</TS>
