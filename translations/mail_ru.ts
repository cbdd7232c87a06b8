<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>сервер отклонил адрес получателя.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>сервер отклонил адрес отправителя.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>сервер отклонил сообщение.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>сервер не принял имя пользователя или пароль. Проверьте их в разделе Настройки → Эл. почта.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>сервер не найден. Проверьте его адрес в разделе Настройки → Эл. почта и подключение к интернету.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>не удалось подключиться к серверу. Проверьте сервер, порт и подключение к интернету.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>сервер не ответил вовремя. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>сервер не поддерживает шифрованное соединение (STARTTLS), поэтому сообщение не отправлено.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>не удалось установить защищённое соединение с сервером.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>сертификат сервера не является доверенным, поэтому сообщение не отправлено.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>соединение с сервером прервалось.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>сервер ответил неожиданным образом.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Не удалось отправить (код %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Не удалось отправить (код %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP не настроен. Настройте его в разделе Настройки → Эл. почта.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Не задан пароль учётной записи SMTP.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Не удалось прочитать пароль учётной записи SMTP из связки ключей: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>«%1» — не один действительный адрес эл. почты.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>«%1» — недопустимый адрес SMTP-сервера (Настройки → Эл. почта).</translation>
    </message>
</context>
</TS>
