<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Используется язык системы. Измените, чтобы выбрать другой.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>Изменение вступит в силу после перезапуска приложения.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Перед обновлением  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Перед сбросом  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>Нет доступа на запись в папку резервных копий «%1».</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Не удалось скопировать данные: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>Копия данных не прошла проверку: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Не удалось записать архив резервной копии: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Не удалось открыть резервную копию: это не zip-архив или он повреждён.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>В резервной копии нет данных приложения.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Резервная копия отклонена: файл «%1» в ней имеет небезопасный путь.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Резервная копия отклонена: «%1» в ней не является обычным файлом.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Резервная копия отклонена: объём данных больше %1 МБ.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Не удалось прочитать данные из резервной копии: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Не удалось сохранить данные из резервной копии: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Не удалось открыть данные из резервной копии: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Резервная копия отклонена: в ней нет базы данных.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Резервная копия отклонена: данные в ней повреждены (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Резервная копия отклонена: данные в ней не относятся к этому приложению.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>Резервная копия создана более новой версией приложения; эта версия не может её восстановить.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Не удалось подготовить резервную копию к восстановлению: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Не удалось применить восстановленные данные: %1</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Отслеживание</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Годовая цель</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Показывать полосу цели в главном окне</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Годовая цель по выручке</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Считать выручку без НДС</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>Полоса показывает, какую часть цели на этот год уже покрыли ваши счета.</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Язык приложения</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Показывать время рядом со значком в трее</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Напоминание о безымянном проекте</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Если вы работаете больше 20 секунд над проектом с именем Untitled или New File, появится напоминание.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Не удалось изменить автозапуск: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Не удалось перезапустить Tolm (%1). Закройте его и запустите вручную; выбранный язык будет применён при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Настройки Tolm</translation>
    </message>
</context>
</TS>
