<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Переключено — таймер идёт</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Нет творческого приложения</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>идёт</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  из  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Отчёты и экспорт</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Далее →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Доступ к окнам приложений</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm считывает название активного проекта из окна приложения, в котором вы работаете. Для этого нужен сеанс X11 или XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Запускать Tolm автоматически при включении компьютера?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Почасовая ставка</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Укажите свою обычную почасовую ставку для расчёта гонорара. Позже её можно изменить для каждого проекта отдельно.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>Чем вы занимались в %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>Учтено времени: %1</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>ошибка записи на диск</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>запись в файл невозможна</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>файл занят другой программой</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Не удаётся сохранить: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (нажмите сюда)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>Отслеживание окон недоступно</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Войдите в сеанс X11 или XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Доступ разрешён ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Доступ не разрешён</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Войдите в сеанс X11 (например, «GNOME on Xorg») и снова запустите Tolm.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm запущен из временного расположения</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm запущен из папки загрузок или из временного места, откуда он может больше не запуститься, в том числе при входе в систему. Установите его командой «make install» в папке с исходным кодом Tolm (порядок описан в README); установленный Tolm появится в меню приложений.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Цель достигнута</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Проверить обновления…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Нет активного проекта</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>Не удалось восстановить резервную копию</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm продолжает работу с данными и настройками, которые были до восстановления.

Причина: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Открыть окно →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm работает без значка в трее</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>На этом рабочем столе нет системного трея для значка Tolm. Тем не менее Tolm работает и учитывает ваше время.

Главное окно открывается кнопкой ниже, сочетанием Super+Shift+T или повторным запуском Tolm. Когда трей появится, значок отобразится в нём сам.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Выйти из Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Открыть окно</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Добро пожаловать в Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Назад</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / час</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>Напр., разработка логотипа, правка текста, ревизия…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Заметка</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Напишите заметку...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm не может открыть свои данные и будет закрыт.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Не удалось запустить Tolm: другая копия удерживает его данные и не отвечает, или к данным нет доступа.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Открыть окно</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Сегодня сеансов нет</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Проект без названия</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Назовите и сохраните проект</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Отключить уведомления</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
