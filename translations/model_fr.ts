<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Facture d&apos;acompte</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Avoir</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>currency_position_after</source>
        <translation>Après le montant</translation>
    </message>
    <message>
        <source>currency_position_before</source>
        <translation>Avant le montant</translation>
    </message>
    <message>
        <source>einvoice_format_none</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd</source>
        <translation>Factur-X / ZUGFeRD (XML dans le PDF)</translation>
    </message>
    <message>
        <source>einvoice_format_zugferd_separate</source>
        <translation>Factur-X / ZUGFeRD (XML séparé)</translation>
    </message>
    <message>
        <source>einvoice_format_peppol_ubl</source>
        <translation>PEPPOL BIS 3.0 (UBL)</translation>
    </message>
    <message>
        <source>einvoice_format_fattura_pa</source>
        <translation>FatturaPA (Italie)</translation>
    </message>
    <message>
        <source>einvoice_format_factura_e</source>
        <translation>Facturae (Espagne)</translation>
    </message>
    <message>
        <source>einvoice_hint_none</source>
        <translation>Les factures sont exportées uniquement en PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd</source>
        <translation>La facture XML (CII, profil COMFORT) est intégrée directement dans le PDF. Adapté à l&apos;Allemagne, à la France et à l&apos;UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_zugferd_separate</source>
        <translation>La facture XML (CII, profil COMFORT) est enregistrée dans un fichier distinct à côté du PDF.</translation>
    </message>
    <message>
        <source>einvoice_hint_peppol_ubl</source>
        <translation>XML au format PEPPOL BIS Billing 3.0 pour les réseaux PEPPOL et les marchés publics dans l&apos;UE.</translation>
    </message>
    <message>
        <source>einvoice_hint_fattura_pa</source>
        <translation>XML au format FatturaPA 1.2 pour le Sistema di Interscambio (SdI) italien.</translation>
    </message>
    <message>
        <source>einvoice_hint_factura_e</source>
        <translation>XML au format Facturae 3.2.1 pour le système espagnol FACe.</translation>
    </message>
    <message>
        <source>inv_format_prefix_num</source>
        <translation>Préfixe + numéro (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_num</source>
        <translation>Préfixe + année + numéro (%1)</translation>
    </message>
    <message>
        <source>inv_format_prefix_year_month_num</source>
        <translation>Préfixe + année + mois + numéro (%1)</translation>
    </message>
    <message>
        <source>inv_format_year_num</source>
        <translation>Année + numéro (%1)</translation>
    </message>
    <message>
        <source>inv_format_slash</source>
        <translation>Préfixe/année/numéro (%1)</translation>
    </message>
    <message>
        <source>recurring_none</source>
        <translation>Ne pas répéter</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>budget_remaining</source>
        <translation>reste %1</translation>
    </message>
</context>
<context>
    <name>tolm::ExportFileWriter</name>
    <message>
        <source>Export neobsahuje žiadne údaje, súbor sa neuložil.</source>
        <translation>L&apos;export ne contient aucune donnée&#xa0;; aucun fichier n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá otvoriť na zápis: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 en écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo zapísať: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
</TS>
