<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Имя / контакт</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>Номер НДС</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>Документ %1 этой серии выставлен %2. Выставить этот документ датой %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Более ранняя дата выставления</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Изменить дату</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Электронно</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>Лично</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Почтой</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Банковский перевод</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Наличные</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Другой способ доставки…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Другой способ оплаты…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Формат без префикса даёт всем типам документов одинаковые номера.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>У %1 и %2 могут совпасть номера. Задайте каждому типу свой префикс.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>IČO состоит из 8 цифр. Проверьте его.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Неверные контрольные цифры IBAN. QR-код для оплаты по нему не будет создан.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Формат номера</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Префикс счетов</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Префикс счетов на предоплату</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Префикс предложений</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Префикс кредит-нот</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Формат электронного счёта</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Пример: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Вручную</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Привязать оплаченный счёт на предоплату — аванс вычитается автоматически</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Аванс</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Дата выставления</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Дата поставки</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Оплатить до</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Срок оплаты (дни)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Константный символ</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Изменить: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Повтор: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· следующий: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Нельзя сохранить документ без позиций.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Номер нельзя изменить, на него ссылаются эти документы: %1. Оставьте номер %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Номер %1 уже занят другим документом этого типа. Введите другой номер.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Не удаётся записать позиции документа.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Не удалось сохранить изменения. Проверьте, доступна ли папка с данными, и повторите попытку.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Не удалось отменить повторение. Проверь, доступна ли папка с данными, и попробуй ещё раз.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Номер документа</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Язык счёта / документа</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— вручную —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Позиции</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Оплата и повтор</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Ссылка на оплату</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Отменить повтор</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Без НДС</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Итого</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Изображения (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Перетащите, чтобы переместить строку</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Удалить раздел</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Удалить позицию</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Заголовок раздела (напр., Графический дизайн)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Своя ставка НДС позиции; пусто — ставка документа</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Настройки счетов</translation>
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
        <source>Moje fakturačné údaje</source>
        <translation>Мои реквизиты</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Название / компания</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Улица и дом</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Город</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Рег. номер</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>ИНН</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>Номер НДС</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>Запись в торговом реестре (напр., Городской суд BA III, отдел Sro, дело № 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Ссылка на оплату (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Контакты поставщика</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Имя / контакт</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Логотип и печать</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Отображается в левом верхнем углу счёта</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Отображается у строки подписи</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Цвет PDF (шапка и полоса оплаты)</translation>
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
        <source>DPH</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Плательщик НДС</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Ставка НДС (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Нумерация</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Условия оплаты</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Срок оплаты (дни)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Способ оплаты</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Способ доставки (по умолчанию)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Константный символ (по умолчанию)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Показывать QR-код для оплаты в счёте</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR-код EPC SEPA, созданный из IBAN, — читается банковскими приложениями (SK, CZ, ЕС).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Язык счетов</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Язык документа по умолчанию</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Определяет язык новых счетов (IČO/VAT No., DPH/VAT, заголовки PDF). Для каждого счёта его можно изменить.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Нижний колонтитул (примечания в счёте)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>Электронный счёт</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>ч</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>Добавить раздел</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Добавить позицию</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Новый счёт на предоплату</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Новое предложение</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Новая кредит-нота</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Новый счёт</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Нельзя создать документ без позиций.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Номер %1 уже занят другим документом этого типа. Введите другой номер.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Не удаётся записать позиции документа.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Не удалось сохранить документ. Проверьте, доступна ли папка с данными, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Номер счёта:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Язык документа:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Язык счёта / документа</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Неоплаченные проекты клиента</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Позиции</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Даты</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Зачёт аванса</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Оплата и повтор</translation>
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
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Ссылка на оплату</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Повторять счёт</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>Счёт будет автоматически выставляться и отправляться клиенту по электронной почте. Это можно отменить в любой момент.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Включить проекты в счёт (только неоплаченные)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>частично в документе %1</translation>
    </message>
</context>
</TS>
