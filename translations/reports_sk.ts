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
        <translation>Podrobný (každá session)</translation>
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
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhradené</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Očakávané platby</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Po splatnosti %n deň</numerusform>
            <numerusform>Po splatnosti %n dni</numerusform>
            <numerusform>Po splatnosti %n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(za %n deň)</numerusform>
            <numerusform>(za %n dni)</numerusform>
            <numerusform>(za %n dní)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n vybraný</numerusform>
            <numerusform>%n vybrané</numerusform>
            <numerusform>%n vybraných</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n doklad</numerusform>
            <numerusform>%n doklady</numerusform>
            <numerusform>%n dokladov</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhradené</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
