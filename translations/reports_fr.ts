<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Exporter un rapport</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Impayés</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Payés</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Détaillé (chaque session)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Résumé uniquement</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Présentation du rapport</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Aucun projet ne correspond au filtre.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Résumé PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Exporter en PDF</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Projets indépendants – sans mission associée)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Enregistrer l&apos;export</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Préparation de l&apos;export…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>L&apos;export est vide&#xa0;; aucun fichier n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 sur %n projet</numerusform>
            <numerusform>%1 sur %n projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Chiffre d&apos;affaires — payé / impayé</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Impayé</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Aucune facture sur la période</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Paiements attendus</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Toutes les factures sont payées</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>HT&#xa0;:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>TVA&#xa0;:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Total en attente de paiement&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>En retard de %n jour</numerusform>
            <numerusform>En retard de %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Échéance&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(dans %n jour)</numerusform>
            <numerusform>(dans %n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 TVA</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Heures totales</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Moyenne / jour</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Meilleur jour</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Sélectionner les actifs</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Projets sélectionnés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Facturé</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Impayé (période)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>TVA totale</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>HT&#xa0;: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>TVA&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Total&#xa0;: %1</translation>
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
        <translation>En retard (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>À venir (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Montants en %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· les documents en %1 sont comptés sans conversion</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Missions</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>Aucune mission sur la période</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Aucune activité sur la période</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Activité dans le temps</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Impayé</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Aucune activité sur la période (%1)</translation>
    </message>
</context>
</TS>
