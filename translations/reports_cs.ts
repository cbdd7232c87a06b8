<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Exportovat report</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Neuhrazené</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Uhrazené</translation>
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
        <translation>Podrobný (každá relace)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Po dnech</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Po týdnech</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Jen souhrn</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Formát reportu</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Filtru neodpovídá žádný projekt.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Souhrn PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Exportovat PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n relace</numerusform>
            <numerusform>%n relace</numerusform>
            <numerusform>%n relací</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Samostatné projekty – bez přiřazené zakázky)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Uložit export</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Připravuji export…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>Export vyšel prázdný, soubor se neuložil.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 z %n projektu</numerusform>
            <numerusform>%1 z %n projektů</numerusform>
            <numerusform>%1 z %n projektů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Tržby — uhrazené vs. neuhrazené</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhrazené</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Žádné faktury v období</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Očekávané platby</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Všechny faktury jsou uhrazené</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Základ:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>DPH:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Celkem čeká na úhradu:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Po splatnosti %n den</numerusform>
            <numerusform>Po splatnosti %n dny</numerusform>
            <numerusform>Po splatnosti %n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Splatnost: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(za %n den)</numerusform>
            <numerusform>(za %n dny)</numerusform>
            <numerusform>(za %n dní)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 DPH</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Exportovat PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Hodiny celkem</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Výdělky</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Průměr / den</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Nejlepší den</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Vybrat aktivní</translation>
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
        <translation>Vybrané projekty: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Fakturováno</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Neuhrazené (období)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>DPH celkem</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Základ: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>DPH: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Celkem: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n doklad</numerusform>
            <numerusform>%n doklady</numerusform>
            <numerusform>%n dokladů</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Po splatnosti (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>Nadcházející (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Částky v měně %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· doklady v %1 jsou započteny bez přepočtu</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finance</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Zakázky</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 dní</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Vlastní</translation>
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
        <translation>Žádné zakázky v období</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Žádná aktivita v období</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Aktivita v čase</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhrazené</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Bez aktivity v období (%1)</translation>
    </message>
</context>
</TS>
