<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>email_reminder_subject</source>
        <translation>Upomienka: úhrada dokladu %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>deň</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Dobrý deň,

dovoľujeme si Vás upozorniť, že doklad %1 je %2 %3 po splatnosti a jeho úhradu sme zatiaľ neprijali. Suma na úhradu: %4.

Prosíme Vás o úhradu v najbližších dňoch. Ak ste medzitým zaplatili, považujte, prosím, túto správu za bezpredmetnú.

Ďakujeme a s pozdravom
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Dobrý deň,

v prílohe Vám posielame doklad – %1 č. %2.
Suma na úhradu: %3
Splatnosť: %4

Ďakujeme za spoluprácu.

S pozdravom
%5</translation>
    </message>
    <message>
        <source>recurring_email_body</source>
        <translation>Dobrý deň,

v prílohe Vám posielame doklad %1.

Ďakujeme za spoluprácu.

S pozdravom</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Upomienka odoslaná</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Faktúra odoslaná</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Záznam o odoslaní sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>E-mail sa nepodarilo odoslať</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Odoslať upomienku e-mailom</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Odoslať faktúru e-mailom</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>klient@firma.sk</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Použiť e-mail klienta</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>Klient nemá uložený e-mail. Doplňte ho v Klienti.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Odoslať kópiu na:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Overuje sa SMTP účet…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Heslo SMTP účtu sa nepodarilo prečítať</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Kľúčenka systému odpovedala: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP nie je nakonfigurované</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Nastavte SMTP server v Nastaveniach → E-mail.</translation>
    </message>
</context>
</TS>
