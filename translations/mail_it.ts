<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>il server ha rifiutato l&apos;indirizzo del destinatario.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>il server ha rifiutato l&apos;indirizzo del mittente.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>il server ha rifiutato il messaggio.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>il server non ha accettato il nome utente o la password. Controllali in Impostazioni → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>il server non è stato trovato. Controlla il suo indirizzo in Impostazioni → E-mail e la connessione a Internet.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>impossibile connettersi al server. Controlla server, porta e connessione a Internet.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>il server non ha risposto in tempo. Riprova più tardi.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>il server non offre una connessione cifrata (STARTTLS), quindi il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>impossibile stabilire una connessione sicura con il server.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>il certificato del server non è attendibile, quindi il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>la connessione con il server si è interrotta.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>il server ha risposto in modo inatteso.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>Invio non riuscito (codice %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>Invio non riuscito (codice %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP non è configurato. Configuralo in Impostazioni → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Manca la password dell&apos;account SMTP.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Impossibile leggere la password dell&apos;account SMTP dal portachiavi: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>«%1» non è un singolo indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>«%1» non è un indirizzo di server SMTP valido (Impostazioni → E-mail).</translation>
    </message>
</context>
</TS>
