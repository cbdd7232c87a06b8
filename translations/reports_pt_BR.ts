<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Pagos</translation>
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
        <translation>Detalhado (cada sessão)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>Por semana</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Somente resumo</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Formato do relatório</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Nenhum projeto corresponde ao filtro.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Resumo em PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Exportar PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessão</numerusform>
            <numerusform>%n sessões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Projetos avulsos, sem trabalho atribuído)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Salvar exportação</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Preparando a exportação…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>A exportação saiu vazia; nenhum arquivo foi salvo.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 de %n projeto</numerusform>
            <numerusform>%1 de %n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Receita — pago x em aberto</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Nenhuma fatura no período</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Recebimentos previstos</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Todas as faturas estão pagas</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Líquido:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>IVA:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Total a receber:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Vencida há %n dia</numerusform>
            <numerusform>Vencida há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Vencimento: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(em %n dia)</numerusform>
            <numerusform>(em %n dias)</numerusform>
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
        <translation>Total de horas</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Ganhos</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>Média / dia</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Melhor dia</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Selecionar ativos</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Projetos selecionados: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Faturado</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Em aberto (período)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>IVA total</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Líquido: %1</translation>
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
        <translation>A vencer (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Valores em %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· documentos em %1 são somados sem conversão</translation>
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
        <translation>Finanças</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>Nenhum trabalho no período</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Nenhuma atividade no período</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Atividade ao longo do tempo</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Em aberto</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Sem atividade no período (%1)</translation>
    </message>
</context>
</TS>
