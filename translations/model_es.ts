<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Factura proforma</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Nota de crédito</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>Detrás del importe</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Delante del importe</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML dentro del PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML aparte)</translation>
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
        <translation>Facturae (España)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Las facturas se exportan solo como PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>La factura XML (CII, perfil COMFORT) va incrustada en el propio PDF. Indicado para Alemania, Francia y la UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>La factura XML (CII, perfil COMFORT) se guarda como un archivo aparte junto al PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML en formato PEPPOL BIS Billing 3.0 para las redes PEPPOL y la contratación pública en la UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML en formato FatturaPA 1.2 para el Sistema di Interscambio (SdI) italiano.</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML en formato Facturae 3.2.1 para el sistema FACe español.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Prefijo + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Prefijo + año + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Prefijo + año + mes + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Año + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Prefijo/año/número (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>No se repite</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Trimestralmente</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>quedan %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>La exportación no contiene datos; no se ha guardado ningún archivo.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>No se puede abrir el archivo %1 para escribir: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
</context>
</TS>
