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
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 часа</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 часов (по умолчанию)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 часов</translation>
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
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Не удалось прочитать настройки в резервной копии (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>Резервная копия, подготовленная к восстановлению («%1»), больше не находится в папке резервных копий.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>Не удалось создать резервную копию, поэтому ничего не удалено. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Не удалось удалить данные: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Данные удалены, но перезапустить Tolm не удалось (%1). Запустите его вручную.</translation>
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
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Окна других приложений</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Доступно — Tolm читает названия окон и проектов</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Недоступно — автоматическое отслеживание не работает</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Окна других приложений можно читать в сеансе X11 (Xorg) и в приложениях, работающих через XWayland. Войдите в сеанс X11 и снова запустите Tolm.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Время простоя</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Доступно — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Недоступно — бездействие не останавливает таймер (его останавливает переключение на другое приложение или спящий режим)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Остановка при бездействии: %1 мин</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Допуск после переключения: %1 мин</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Без округления</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Вверх до 15 минут</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Вверх до 30 минут</translation>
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
    <message>
        <source>backup_last_info</source>
        <translation>Последняя резервная копия: %1 (всего копий: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Размер папки: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Все текущие данные и настройки (продавец, IBAN, нумерация документов, учётная запись почты) будут заменены резервной копией от %1, и Tolm перезапустится.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Автоматическое копирование каждый час</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Автоматическое копирование каждые 2 часа</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Автоматическое копирование каждые 4 часа</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Автоматическое копирование каждые 12 часов</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Автоматическое копирование раз в день</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Автоматическое копирование каждые 2 дня</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Автоматическое копирование каждые 8 часов и после изменений</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Электронный счёт</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Формат электронного счёта</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Диагностика</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Автоматическое копирование</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Резервные копии хранятся онлайн — они в безопасности, даже если компьютер пропадёт.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Создать копию</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Своя частота копирования</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Интервал копирования</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>Изменение применяется сразу.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Своя папка для копий</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Эта папка не хранится онлайн. Если с компьютером что-то случится, резервные копии могут пропасть. Рекомендуем папку, которую синхронизирует Nextcloud, Dropbox, Syncthing или другой сервис.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Не удалось открыть папку: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ Восстановление заменит все текущие данные. Приложение перезапустится автоматически.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Нет доступных резервных копий</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Опасная зона</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Сбросить все данные</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Удаляет все проекты, сеансы и настройки. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Резервная копия ещё не создавалась</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Выберите копию…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Создаётся резервная копия перед сбросом…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Резервная копия готовится к восстановлению…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Резервное копирование…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>Последнее резервное копирование не удалось: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Выберите папку для резервных копий</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Восстановить резервную копию?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Восстановить и перезапустить</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>Не удаётся восстановить резервную копию: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>Резервная копия будет восстановлена при следующем запуске, но перезапустить Tolm не удалось (%1). Закройте его и запустите вручную.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>В этой сборке сброс недоступен.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Сбросить все данные?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Сначала создаётся резервная копия, которая никогда не удаляется автоматически. Затем удаляются все проекты, сеансы, клиенты, документы, настройки и пароль учётной записи почты, и Tolm перезапускается. Данные можно вернуть, восстановив эту копию (с пометкой «Перед сбросом»).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>Порт должен быть числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-сервер</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Вкл.: шифрование с самого начала (порт 465). Выкл.: STARTTLS (порт 587) — соединение шифруется в любом случае.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>Эл. почта (логин)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Имя Фамилия / Компания</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Имя отправителя</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Пароль / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Для Gmail используйте &lt;b&gt;App Password&lt;/b&gt; (не обычный пароль). Создайте его на странице myaccount.google.com → Безопасность → Пароли приложений.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Проверка отправки</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Тестовое письмо</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Отправить тест</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>Хранилище ключей недоступно, поэтому пароль нельзя ни прочитать, ни сохранить: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Не удалось сохранить пароль в хранилище ключей: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Отправка…</translation>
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
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Цвет PDF счёта</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Брендинг в PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Имя Фамилия</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Почасовая ставка по умолчанию</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Символ валюты</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Показывать QR-код для оплаты в счёте</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR-код EPC SEPA из IBAN — читается банковскими приложениями (SK, CZ, ЕС).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Задаёт цвет шапки таблицы и нижней полосы с итогами оплаты.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Выберите логотип</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Настройки Tolm</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>Если вы столько минут не пользуетесь мышью и клавиатурой, таймер автоматически останавливается.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Когда вы переключаетесь на другое приложение (например, браузер), таймер идёт ещё столько времени.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Быстрая заметка после сеанса</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Окно после окончания сеанса в приложении без проектов (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Округлять время при экспорте</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>Округление применяется только при экспорте — исходные записи остаются без изменений.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Доступ к рабочему столу</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Проверить снова</translation>
    </message>
</context>
</TS>
