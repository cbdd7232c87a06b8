<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Pagados</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Detallado (cada sesión)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Por días</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Por semanas</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Solo resumen</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Formato del informe</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Ningún proyecto coincide con el filtro.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Resumen en PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Exportar PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Proyectos independientes, sin encargo asignado)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Guardar exportación</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Preparando la exportación…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>La exportación ha salido vacía; no se ha guardado ningún archivo.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 de %n proyecto</numerusform>
            <numerusform>%1 de %n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Ingresos: pagado frente a pendiente</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Pendiente de pago</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>No hay facturas en el periodo</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Cobros previstos</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Todas las facturas están pagadas</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>IVA:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Total pendiente de cobro:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Vencida hace %n día</numerusform>
            <numerusform>Vencida hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Vencimiento: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(en %n día)</numerusform>
            <numerusform>(en %n días)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 de IVA</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Exportar PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Horas totales</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Media / día</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Mejor día</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Seleccionar activos</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Proyectos seleccionados: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Facturado</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Pendiente (periodo)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>IVA total</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Base: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>IVA: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Vencidas (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>Próximas (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Importes en %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· los documentos en %1 se suman sin conversión</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Encargos</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>No hay encargos en el periodo</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Sin actividad en el periodo</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Actividad en el tiempo</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Pendiente de pago</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Sin actividad en el periodo (%1)</translation>
    </message>
</context>
</TS>
