<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Игнорировать проект</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>напр., Свадебный фильм – монтаж</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Название нового заказа</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Почасовая ставка</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Веб-адрес (необязательно)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>напр., figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Без заказа</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Новый заказ…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Будет создан заказ «%1»</translation>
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
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Без заказа —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Скрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>Выбран %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
            <numerusform>Выбрано %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Выберите проект</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Нажмите на проект слева, чтобы увидеть подробности</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Отдельные проекты</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Диапазон</translation>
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
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Экспорт отчёта…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n проект</numerusform>
            <numerusform>%n проекта</numerusform>
            <numerusform>%n проектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Закрепить вверху</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Добавить проект в заказ</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Изменить цвет заказа</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Переименовать заказ</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Снять оплату со всех</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Отметить все оплаченными</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Скрыть все</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Экспорт отчёта…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Удалить группу</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Новый заказ</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Заказ объединяет несколько проектов одного клиента.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Цвет заказа</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Переименовать проект</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Переименовать заказ</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Удалить проект?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Проект и все его сеансы будут удалены. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Удалить группу?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Удалить группу и проекты</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Убрать группу (проекты сохранить)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Убрать пустую группу</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Все их сеансы тоже будут удалены. Это действие нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Цвет заказа: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Цвет проекта: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Группа «%1» будет убрана.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Удалить %n проект?</numerusform>
            <numerusform>Удалить %n проекта?</numerusform>
            <numerusform>Удалить %n проектов?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>В группе «%1» %n проект. Что сделать?</numerusform>
            <numerusform>В группе «%1» %n проекта. Что сделать?</numerusform>
            <numerusform>В группе «%1» %n проектов. Что сделать?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Добавить заказ или проект</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Новый заказ</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Проекты в папке</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Последняя активность</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Название А–Я</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Порядок папок</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Авто по активности</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Скрыть оплаченные</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Показать оплаченные</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Скрыть скрытые</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Показать скрытые</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Завершить выбор</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Множественный выбор</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Нет проектов</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Запустите Final Cut Pro и откройте проект</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>или создайте проект вручную кнопкой +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Отметить неоплаченным</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Отметить оплаченным</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Показать проект</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Скрыть проект</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Снова отслеживать проект</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Изменить цвет проекта</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Переместить в заказ</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Без группы</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Новый заказ…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Переименовать проект</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Игнорировать проект?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>Время по «%1» больше не будет отслеживаться, и проект исчезнет из списка. Его можно найти среди скрытых проектов и снова включить отслеживание.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>оплачено</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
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
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Отработано</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Гонорар</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Почасовая ставка</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / ч</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Заказ</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Без группы</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>да</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Нет проектов — переместите сюда проект через правый клик</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Отдельные проекты</translation>
    </message>
</context>
</TS>
