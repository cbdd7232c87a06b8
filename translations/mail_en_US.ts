<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>the server refused the recipient&apos;s address.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>the server refused the sender&apos;s address.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>the server refused the message.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>the server did not accept the user name or password. Check them in Settings → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>the server was not found. Check its address in Settings → E-mail and the internet connection.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>could not connect to the server. Check the server, the port and the internet connection.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>the server did not answer in time. Try again later.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>the server offers no encrypted connection (STARTTLS), so the message was not sent.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>a secure connection to the server could not be established.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>the server&apos;s certificate is not trusted, so the message was not sent.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>the connection to the server was interrupted.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>the server gave an unexpected answer.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Sending failed (code %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Sending failed (code %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP is not set up. Set it up in Settings → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>The SMTP account&apos;s password is missing.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>The SMTP account&apos;s password could not be read from the keyring: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>“%1” is not a single valid e-mail address.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>“%1” is not a valid SMTP server address (Settings → E-mail).</translation>
    </message>
</context>
</TS>
