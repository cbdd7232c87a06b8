<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Без группы</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>идёт</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Бюджет проекта</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>часы</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Бюджет не задан</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Бюджет заказа</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Гонорар за проект</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Гонорар за заказ</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Почасовая ставка</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Ставка не задана</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>Бюджет должен быть положительным числом часов, например 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n день с совпадениями</numerusform>
            <numerusform>%n дня с совпадениями</numerusform>
            <numerusform>%n дней с совпадениями</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Совпадений нет</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Поиск проекта…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Очистить поиск</translation>
    </message>
</context>
<context>
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>активно</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Нет сеансов</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Экспортировать этот день</translation>
    </message>
</context>
<context>
    <name>tolm::EditableCard</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>tolm::GroupTimeCard</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n проект</numerusform>
            <numerusform>%n проекта</numerusform>
            <numerusform>%n проектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Отдельный проект</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>Бюджет должен быть неотрицательным числом часов, например 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Добавить время вручную</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Описание работы</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>напр., Создание музыки, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>Выбранные дата или время не существуют.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>Конец должен быть позже начала.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Окончание на следующий день, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Заметки к проекту</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Отслеживание URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>напр., </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Учитывать время, если адрес в браузере содержит этот текст</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>Отслеживание сайтов не настроено</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Добавить время вручную</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Исходное имя: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Добавьте заметки, задачи или указания клиента…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Сеансы (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Нет сеансов</translation>
    </message>
</context>
<context>
    <name>tolm::RateCard</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/ч</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>Ставка должна быть неотрицательным числом, например 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Простой: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>идёт</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Изменить сеанс</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Удалить сеанс</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Удалить сеанс?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Запись %1 будет удалена. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Изменить сеанс</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Описание / заметка</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Заметка…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Описание работы</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>напр., Создание музыки…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Пересекается с сеансом проекта «%1» (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Пересекается с сеансом без проекта (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Этого сеанса больше нет.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>Окончание не может быть позже текущего момента.</translation>
    </message>
</context>
</TS>
