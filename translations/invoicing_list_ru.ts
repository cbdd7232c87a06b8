<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Только PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>Электронный счёт</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Отправить по почте</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Напоминание об оплате: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>день</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Здравствуйте!

Напоминаем, что срок оплаты документа %1 истёк %2 %3 назад, а оплата до сих пор не поступила. Сумма к оплате: %4.

Просим оплатить его в ближайшие дни. Если вы уже оплатили, пожалуйста, не обращайте внимания на это письмо.

Спасибо, с уважением,
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Здравствуйте!

Во вложении направляем вам документ: %1 № %2.
Сумма к оплате: %3
Срок оплаты: %4

Спасибо за сотрудничество.

С уважением,
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Период</translation>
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
        <source>Tento mesiac</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Прошлый год</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Тип документа</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Предоплата</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Кредит-ноты</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Не оплачено</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Экспорт остановлен</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Некоторые документы не сохранены</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Нет документов, подходящих под фильтр</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Экспортировать PDF: %1</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>Сохранено PDF: %1 из %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>Экспорт отменён; уже сохранённые файлы остались в папке.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Не удалось сохранить эти документы:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>Будет экспортирован %n документ</numerusform>
            <numerusform>Будут экспортированы %n документа</numerusform>
            <numerusform>Будут экспортированы %n документов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Не удалось сохранить изменение. Проверьте, доступна ли папка с данными, и повторите попытку.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Не удаётся записать позиции документа.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Номер %1 уже занят другим документом этого типа. Измените префикс или формат номера в настройках счетов либо дайте документу с этим номером другой номер.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Не удалось сохранить документ. Проверьте, доступна ли папка с данными, и повторите попытку.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Не удалось сохранить удаление. Проверьте, доступна ли папка с данными; документ будет удалён при следующем успешном сохранении.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Для документа типа %1 это действие недоступно.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>Дата оплаты недействительна.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Напоминание отправлено на</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Счёт отправлен на</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Не удалось отправить счёт на</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Не удалось отправить напоминание на</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Выберите папку</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Экспортировать сюда</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Документ %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Из номера документа «%1» нельзя составить имя файла. Измените номер документа.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>В настройках счетов не выбран формат электронного счёта.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>не удалось встроить электронный счёт в PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>не удалось создать пакет электронного счёта (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Ед.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Цена без НДС</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>НДС %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Цена с НДС</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Итого с НДС</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Оплачен</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Просрочен</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Не оплачен</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Действует</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Истекла</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>без НДС:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n документ</numerusform>
            <numerusform>%n документа</numerusform>
            <numerusform>%n документов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Удалить документ</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Отметить оплаченным</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Язык счёта / документа</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>Язык не изменён</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Выставить счёт-фактуру</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Выставить кредит-ноту</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Дублировать документ</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Напомнить по почте</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Отметить неоплаченным</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Связан с: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>История отправки</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Удалить документ %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Документ будет удалён безвозвратно; его номер можно будет использовать снова.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Документ не удалён</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Отметка документа не изменена</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Документ не выставлен</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Архив ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Выставить счёт</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Изменить дату оплаты</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>Дата оплаты не изменена</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Выберите документ</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Нажмите на документ слева</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Счета</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Предоплата</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Нет документов</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Создайте новый кнопкой +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Ожидаемые платежи</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Всего выставлено</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Новый документ</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Экспорт документов в PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Настройки счетов</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Поиск счёта…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Документ не удалён</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Удалить документ</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Дата оплаты</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Когда поступила оплата по документу?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Не удалось выставить повторяющийся документ</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Не удалось сохранить копию документа %1. Проверь, доступна ли папка с данными; через час будет новая попытка.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Не удалось отправить документ %1</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>Не удалось создать PDF документа: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Документ выставлен, но письмо на %1 не отправлено: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Напоминание отправлено</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Счёт отправлен</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Не удалось сохранить запись об отправке.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>Не удалось отправить письмо</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Отправить напоминание по почте</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Отправить счёт по почте</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>client@company.ru</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Использовать адрес клиента</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>У клиента не указан адрес почты. Добавьте его в разделе «Клиенты».</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Отправить копию на:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Проверка учётной записи SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Не удалось прочитать пароль учётной записи SMTP</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Ответ системного хранилища ключей: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP не настроен</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Настройте SMTP-сервер в разделе «Настройки → Почта».</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Отправка…</translation>
    </message>
</context>
</TS>
