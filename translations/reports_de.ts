<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Detailliert (jede Sitzung)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Nach Tagen</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Nach Wochen</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Nur Zusammenfassung</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Berichtsformat</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Kein Projekt passt zum Filter.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>PDF-Zusammenfassung</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>PDF exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Einzelne Projekte – keinem Auftrag zugeordnet)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Export speichern</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Export wird vorbereitet…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>Der Export ist leer; es wurde keine Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 von %n Projekt</numerusform>
            <numerusform>%1 von %n Projekten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Umsatz — bezahlt vs. offen</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Keine Rechnungen im Zeitraum</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Erwartete Zahlungen</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Alle Rechnungen sind bezahlt</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>MwSt.:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Insgesamt offen:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>%n Tag überfällig</numerusform>
            <numerusform>%n Tage überfällig</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Fällig: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(in %n Tag)</numerusform>
            <numerusform>(in %n Tagen)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 MwSt.</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>PDF exportieren</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Stunden gesamt</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Schnitt / Tag</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Bester Tag</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Aktive auswählen</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Ausgewählte Projekte: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Fakturiert</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Offen (Zeitraum)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>MwSt. gesamt</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Netto: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>MwSt.: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n Beleg</numerusform>
            <numerusform>%n Belege</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Überfällig (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>Anstehend (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Beträge in %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· Belege in %1 sind ohne Umrechnung mitgezählt</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>Keine Aufträge im Zeitraum</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Keine Aktivität im Zeitraum</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Aktivität im Zeitverlauf</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Keine Aktivität im Zeitraum (%1)</translation>
    </message>
</context>
</TS>
