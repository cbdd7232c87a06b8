<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Назначить заказы клиенту</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Заказов нет. Сначала создайте заказы в окне «Проекты».</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Выберите заказы, которые относятся к клиенту %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Перенести заказ?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>Заказ «%1» принадлежит клиенту %2. Перенести его к клиенту %3? Тогда его время будет учитываться только там.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Заказы</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Выставить счёт</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Общее время</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Общий гонорар</translation>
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
        <source>Odstrániť zákazku od klienta</source>
        <translation>Убрать заказ у клиента</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>В этом заказе нет проектов</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>оплачено</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Адрес</translation>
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
        <source>Fakturačné údaje</source>
        <translation>Платёжные реквизиты</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Убрать заказ у клиента?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Проекты останутся без изменений, они лишь будут отвязаны от этого клиента.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Назначить заказ</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Заказов нет. Нажмите кнопку «Назначить заказ» выше.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Страна</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Изменить клиента</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Новый клиент</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Имя / контакт</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Платёжные реквизиты</translation>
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
        <source>Poznámky</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Заметки...</translation>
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
        <source>Vytvoriť</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>не оплачено: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n заказ</numerusform>
            <numerusform>%n заказа</numerusform>
            <numerusform>%n заказов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Имя А → Я</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Имя Я → А</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Выберите клиента</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Нажмите на клиента слева</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Сортировка клиентов</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Поиск клиента…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Нет клиентов</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Скрыть задолженности</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Показать задолженности</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Скрыть скрытых клиентов</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Показать скрытых клиентов</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Все клиенты скрыты</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Чтобы показать их, нажмите на значок глаза на панели инструментов</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Ничего не найдено</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Нет клиентов, соответствующих запросу</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Показать клиента</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Скрыть клиента</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Удалить клиента</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Удалить клиента?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Удалить клиента «%1»? Это действие нельзя отменить.</translation>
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
        <source>Nový klient</source>
        <translation>Новый клиент</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Добавьте клиента кнопкой + и назначьте ему заказы</translation>
    </message>
</context>
</TS>
