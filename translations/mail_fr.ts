<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>le serveur a refusé l&apos;adresse du destinataire.</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>le serveur a refusé l&apos;adresse de l&apos;expéditeur.</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>le serveur a refusé le message.</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>le serveur n&apos;a pas accepté l&apos;identifiant ou le mot de passe. Vérifiez-les dans Réglages → E-mail.</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>le serveur est introuvable. Vérifiez son adresse dans Réglages → E-mail et la connexion Internet.</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>impossible de se connecter au serveur. Vérifiez le serveur, le port et la connexion Internet.</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>le serveur n&apos;a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>le serveur ne propose pas de connexion chiffrée (STARTTLS), le message n&apos;est donc pas parti.</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>impossible d&apos;établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>le certificat du serveur n&apos;est pas fiable, le message n&apos;est donc pas parti.</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>la connexion au serveur a été interrompue.</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>le serveur a répondu de façon inattendue.</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>L&apos;envoi a échoué (code %1).</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>L&apos;envoi a échoué (code %1) : %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP n&apos;est pas configuré. Configurez-le dans Réglages → E-mail.</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>Le mot de passe du compte SMTP manque.</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>Impossible de lire le mot de passe du compte SMTP dans le trousseau : %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>« %1 » n&apos;est pas une adresse e-mail unique valide.</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>« %1 » n&apos;est pas une adresse de serveur SMTP valide (Réglages → E-mail).</translation>
    </message>
</context>
</TS>
