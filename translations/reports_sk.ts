<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Exportovať report</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Neuhradené</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Úhrada</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Podrobný (každé sedenie)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Po dňoch</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Po týždňoch</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Len súhrn</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Formát reportu</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Exportovať CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Filtru nezodpovedá žiadny projekt.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>PDF súhrn</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Exportovať PDF</translation>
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
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Uložiť export</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Pripravujem export…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>Export vyšiel prázdny, súbor sa neuložil.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 z %n projektu</numerusform>
            <numerusform>%1 z %n projektov</numerusform>
            <numerusform>%1 z %n projektov</numerusform>
        </translation>
    </message>
</context>
</TS>
