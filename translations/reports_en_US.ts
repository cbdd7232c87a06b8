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
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Standalone projects - not assigned to a job)</translation>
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
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Revenue — paid vs. unpaid</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>No invoices in this period</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Expected payments</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>All invoices are paid</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Net:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>VAT:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Total awaiting payment:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>%n day overdue</numerusform>
            <numerusform>%n days overdue</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Due: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(in %n day)</numerusform>
            <numerusform>(in %n days)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 VAT</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Export PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Total hours</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Earnings</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Average / day</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Best day</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Select active</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Selected projects: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Invoiced</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Unpaid (period)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>Total VAT</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Net: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>VAT: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Overdue (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>Upcoming (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Amounts in %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· documents in %1 are added without conversion</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>No jobs in this period</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>No activity in this period</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Activity over time</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Unpaid</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>No activity in this period (%1)</translation>
    </message>
</context>
</TS>
