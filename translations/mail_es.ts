<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>el servidor rechazó la dirección del destinatario.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>el servidor rechazó la dirección del remitente.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>el servidor rechazó el mensaje.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>el servidor no aceptó el usuario o la contraseña. Revísalos en Ajustes → Correo electrónico.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>no se encontró el servidor. Revisa su dirección en Ajustes → Correo electrónico y la conexión a internet.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>no se pudo conectar con el servidor. Revisa el servidor, el puerto y la conexión a internet.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>el servidor no respondió a tiempo. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>el servidor no ofrece conexión cifrada (STARTTLS), así que el mensaje no se envió.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>no se pudo establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>el certificado del servidor no es de confianza, así que el mensaje no se envió.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>se interrumpió la conexión con el servidor.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>el servidor respondió de forma inesperada.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Error al enviar (código %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Error al enviar (código %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP no está configurado. Configúralo en Ajustes → Correo electrónico.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Falta la contraseña de la cuenta SMTP.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>No se pudo leer la contraseña de la cuenta SMTP del llavero: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>«%1» no es una única dirección de correo válida.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>«%1» no es una dirección de servidor SMTP válida (Ajustes → Correo electrónico).</translation>
    </message>
</context>
</TS>
