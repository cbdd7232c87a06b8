<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Esporta report</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Da pagare</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Pagati</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Dettagliato (ogni sessione)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Per settimana</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Solo riepilogo</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Formato del report</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Nessun progetto corrisponde al filtro.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Riepilogo PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Esporta PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessione</numerusform>
            <numerusform>%n sessioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Progetti singoli, senza commessa assegnata)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Salva esportazione</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Preparazione dell’esportazione…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>L’esportazione è risultata vuota; nessun file è stato salvato.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 di %n progetto</numerusform>
            <numerusform>%1 di %n progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Ricavi — pagati e da pagare</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Da pagare</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Nessuna fattura nel periodo</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Incassi previsti</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Tutte le fatture sono pagate</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Imponibile:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>IVA:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Totale in attesa di pagamento:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Scaduta da %n giorno</numerusform>
            <numerusform>Scaduta da %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Scadenza: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(tra %n giorno)</numerusform>
            <numerusform>(tra %n giorni)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 di IVA</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Esporta PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Ore totali</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Guadagni</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Media / giorno</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Giorno migliore</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Seleziona attivi</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Progetti selezionati: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Fatturato</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Da pagare (periodo)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>IVA totale</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Imponibile: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>IVA: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Scadute (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>In arrivo (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Importi in %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· i documenti in %1 sono sommati senza conversione</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finanze</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Commesse</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>Nessuna commessa nel periodo</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Nessuna attività nel periodo</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Attività nel tempo</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Da pagare</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Nessuna attività nel periodo (%1)</translation>
    </message>
</context>
</TS>
