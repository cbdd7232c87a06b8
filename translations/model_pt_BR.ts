<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Fatura proforma</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Orçamento</translation>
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
        <translation>Depois do valor</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Antes do valor</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML dentro do PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML separado)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Itália)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Espanha)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>As faturas são exportadas somente como PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>A fatura XML (CII, perfil COMFORT) é incorporada no próprio PDF. Indicado para Alemanha, França e UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>A fatura XML (CII, perfil COMFORT) é salva como um arquivo separado ao lado do PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML no formato PEPPOL BIS Billing 3.0 para redes PEPPOL e compras públicas na UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML no formato FatturaPA 1.2 para o Sistema di Interscambio (SdI) italiano.</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML no formato Facturae 3.2.1 para o sistema espanhol FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Prefixo + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Prefixo + ano + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Prefixo + ano + mês + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Ano + número (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Prefixo/ano/número (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Não se repete</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Mensalmente</translation>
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
        <translation>restam %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>A exportação não contém dados; nenhum arquivo foi salvo.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Não é possível abrir o arquivo %1 para gravação: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
</context>
</TS>
