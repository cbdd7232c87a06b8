<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>der Server hat die Empfängeradresse abgelehnt.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>der Server hat die Absenderadresse abgelehnt.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>der Server hat die Nachricht abgelehnt.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>der Server hat Benutzername oder Passwort nicht angenommen. Prüfen Sie sie unter Einstellungen → E-Mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>der Server wurde nicht gefunden. Prüfen Sie seine Adresse unter Einstellungen → E-Mail und die Internetverbindung.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>keine Verbindung zum Server möglich. Prüfen Sie Server, Port und Internetverbindung.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>der Server hat nicht rechtzeitig geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>der Server bietet keine verschlüsselte Verbindung (STARTTLS) an, die Nachricht wurde daher nicht gesendet.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>die gesicherte Verbindung zum Server ließ sich nicht aufbauen.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>das Zertifikat des Servers ist nicht vertrauenswürdig, die Nachricht wurde daher nicht gesendet.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>der Server hat unerwartet geantwortet.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Senden fehlgeschlagen (Code %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Senden fehlgeschlagen (Code %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP ist nicht eingerichtet. Richten Sie es unter Einstellungen → E-Mail ein.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Das Passwort des SMTP-Kontos fehlt.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Das Passwort des SMTP-Kontos ließ sich nicht aus dem Schlüsselbund lesen: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>„%1“ ist keine einzelne gültige E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>„%1“ ist keine gültige SMTP-Serveradresse (Einstellungen → E-Mail).</translation>
    </message>
</context>
</TS>
