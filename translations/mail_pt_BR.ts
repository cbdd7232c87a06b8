<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>o servidor recusou o endereço do destinatário.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>o servidor recusou o endereço do remetente.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>o servidor recusou a mensagem.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>o servidor não aceitou o usuário ou a senha. Verifique-os em Configurações → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>o servidor não foi encontrado. Verifique o endereço em Configurações → E-mail e a conexão com a internet.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>não foi possível conectar ao servidor. Verifique o servidor, a porta e a conexão com a internet.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>o servidor não respondeu a tempo. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>o servidor não oferece conexão criptografada (STARTTLS), por isso a mensagem não foi enviada.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>não foi possível estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>o certificado do servidor não é confiável, por isso a mensagem não foi enviada.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>a conexão com o servidor foi interrompida.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>o servidor respondeu de forma inesperada.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Falha no envio (código %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Falha no envio (código %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>O SMTP não está configurado. Configure-o em Configurações → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Falta a senha da conta SMTP.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Não foi possível ler a senha da conta SMTP do chaveiro: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>“%1” não é um único endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>“%1” não é um endereço de servidor SMTP válido (Configurações → E-mail).</translation>
    </message>
</context>
</TS>
