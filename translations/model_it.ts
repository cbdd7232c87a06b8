<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Fattura</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Fattura proforma</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Preventivo</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Nota di credito</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>Dopo l’importo</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Prima dell’importo</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML nel PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML separato)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Italia)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Spagna)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Le fatture vengono esportate solo in PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>La fattura XML (CII, profilo COMFORT) è incorporata direttamente nel PDF. Adatto a Germania, Francia e UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>La fattura XML (CII, profilo COMFORT) viene salvata come file separato accanto al PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML in formato PEPPOL BIS Billing 3.0 per le reti PEPPOL e gli appalti pubblici nell’UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML in formato FatturaPA 1.2 per il Sistema di Interscambio (SdI).</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML in formato Facturae 3.2.1 per il sistema spagnolo FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Prefisso + numero (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Prefisso + anno + numero (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Prefisso + anno + mese + numero (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Anno + numero (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Prefisso/anno/numero (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Non si ripete</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Ogni trimestre</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>restano %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>L’esportazione non contiene dati; nessun file è stato salvato.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Impossibile scrivere il file %1: %2</translation>
    </message>
</context>
</TS>
