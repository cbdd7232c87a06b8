<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>Не оплачено</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>Подробно (каждый сеанс)</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>По дням</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>Только итоги</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>Формат отчёта</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>Нет проектов, подходящих под фильтр.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>Сводка PDF</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>Экспорт PDF</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n сеанс</numerusform>
            <numerusform>%n сеанса</numerusform>
            <numerusform>%n сеансов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>(Отдельные проекты — без заказа)</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>Сохранить экспорт</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>Подготовка экспорта…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>Экспорт получился пустым; файл не сохранён.</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 из %n проекта</numerusform>
            <numerusform>%1 из %n проектов</numerusform>
            <numerusform>%1 из %n проектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>Выручка — оплачено и не оплачено</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Не оплачено</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>Нет счетов за период</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Ожидаемые платежи</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>Все счета оплачены</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>Без НДС:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>НДС:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>Всего ожидает оплаты:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>Просрочен на %n день</numerusform>
            <numerusform>Просрочен на %n дня</numerusform>
            <numerusform>Просрочен на %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>Срок оплаты: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>(через %n день)</numerusform>
            <numerusform>(через %n дня)</numerusform>
            <numerusform>(через %n дней)</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>+ %1 НДС</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>Экспорт PDF</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>Всего часов</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>Заработок</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>В среднем / день</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>Лучший день</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>Выбрать активные</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>Выбран %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>Выбрано проектов: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>Выставлено</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>Не оплачено (период)</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>НДС всего</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>Без НДС: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>НДС: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>Итого: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n документ</numerusform>
            <numerusform>%n документа</numerusform>
            <numerusform>%n документов</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>Просроченные (%1)</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>Предстоящие (%1)</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>Суммы в %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· документы в %1 учтены без пересчёта</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>Финансы</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>Заказы</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Žiadne zákazky v období</source>
        <translation>Нет заказов за период</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>Нет активности за период</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>Активность по времени</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Не оплачено</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>Нет активности за период (%1)</translation>
    </message>
</context>
</TS>
