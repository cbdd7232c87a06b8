<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Проверка обновлений…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Запуск новой версии…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Доступна новая версия %1: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Рекомендуем обновиться для лучшей работы.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Эта копия %1 управляется системным менеджером пакетов: обновите её через него.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Обновление %1 до %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Загрузка обновления…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Загрузка… %1 МБ (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Распаковка и установка…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Резервное копирование данных перед обновлением…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Установка обновления…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 — последняя версия</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Ошибка установки</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Обновление невозможно</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>У этой сборки %1 нет адреса обновлений: новая версия придёт с новой сборкой (make install) или через системный менеджер пакетов.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>Версия %1 (сборка %2) — последняя.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Не удалось распаковать обновление.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>В обновлении нет папки версии «%1», в которой должны быть все его файлы.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>В папке версии «%1» обновления нет программы «%2».</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 запущен не из установки, которую можно обновить (вы запустили его прямо из папки сборки или из распакованного архива).

✅ Решение — достаточно сделать это один раз:
1. Закройте %1
2. Установите его для своего пользователя командой «make install» (в ~/.local)
3. Запустите его из меню приложений

После этого автоматическое обновление будет работать как обычно.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 запущен из папки, в которую нельзя записывать.

Установите его для своего пользователя командой «make install» (в ~/.local) и запускайте оттуда.

Ручная загрузка: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 установлен системным менеджером пакетов.

Обновите его через менеджер пакетов.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Попробуйте обновиться вручную с %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Не удалось загрузить сведения о новой версии.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>Обновление не подписано.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>Подпись обновления недействительна.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>Обновление можно загрузить только через защищённое соединение (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>Обновление содержит небезопасный элемент: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>Обновление слишком велико после распаковки.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Загруженный файл слишком велик.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>Соединение с сервером прервалось, получено только %1 из %2. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Сервер не присылал данные %1 с, поэтому загрузка остановлена. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Сервер ответил кодом HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>Ответ сервера имеет неожиданный вид.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>Не удалось создать резервную копию данных перед обновлением, поэтому обновление не продолжается.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>Новая версия установлена, но запустить её не удалось. Она запустится при следующем старте.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>Версия %1 уже запущена.</translation>
    </message>
</context>
</TS>
