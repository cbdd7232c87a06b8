<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>server odmietol adresu príjemcu.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>server odmietol adresu odosielateľa.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>server správu odmietol.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>server neodpovedal včas. Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>certifikát servera nie je dôveryhodný, správa preto neodišla.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>spojenie so serverom sa prerušilo.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>server odpovedal nečakane.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Odosielanie zlyhalo (kód %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Odosielanie zlyhalo (kód %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Chýba heslo SMTP účtu.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>„%1“ nie je jedna platná e-mailová adresa.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</translation>
    </message>
</context>
</TS>
