<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>server odmítl adresu příjemce.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>server odmítl adresu odesílatele.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>server zprávu odmítl.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>server nepřijal jméno nebo heslo. Zkontrolujte je v Nastavení → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>server nebyl nalezen. Zkontrolujte jeho adresu v Nastavení → E-mail a připojení k internetu.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>k serveru se nepodařilo připojit. Zkontrolujte server, port a připojení k internetu.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>server neodpověděl včas. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>server nenabízí šifrované spojení (STARTTLS), zpráva proto neodešla.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>zabezpečené spojení se serverem se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>certifikát serveru není důvěryhodný, zpráva proto neodešla.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>spojení se serverem se přerušilo.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>server odpověděl neočekávaně.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Odesílání selhalo (kód %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Odesílání selhalo (kód %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP není nastaveno. Nastavte ho v Nastavení → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Chybí heslo účtu SMTP.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Heslo účtu SMTP se nepodařilo přečíst z klíčenky: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>„%1“ není jedna platná e-mailová adresa.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>„%1“ není platná adresa serveru SMTP (Nastavení → E-mail).</translation>
    </message>
</context>
</TS>
