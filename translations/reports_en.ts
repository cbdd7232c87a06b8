<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>All</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Detailed (every session)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>By day</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>By week</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Summary only</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Report layout</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>No project matches the filter.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>PDF summary</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Export PDF</translation>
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
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Save export</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Preparing the export…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>The export came out empty; no file was saved.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 of %n project</numerusform>
            <numerusform>%1 of %n projects</numerusform>
        </translation>
    </message>
</context>
</TS>
