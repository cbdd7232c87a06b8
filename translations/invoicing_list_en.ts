<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>email_reminder_subject</source>
        <translation>Payment reminder: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>day</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>days</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Hello,

this is a friendly reminder that document %1 is %2 %3 past its due date and we have not received payment yet. Amount due: %4.

Please settle it within the next few days. If you have paid in the meantime, please disregard this message.

Thank you and kind regards,
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Hello,

please find attached our %1 no. %2.
Amount due: %3
Due date: %4

Thank you for your business.

Kind regards,
%5</translation>
    </message>
    <message>
        <source>recurring_email_body</source>
        <translation>Hello,

please find attached document %1.

Thank you for your business.

Kind regards</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Reminder sent</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Invoice sent</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>The record of this sending could not be saved.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>The e-mail could not be sent</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Send reminder by e-mail</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Send invoice by e-mail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>client@company.com</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Use the client's e-mail address</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>The client has no e-mail address. Add it under Clients.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Send a copy to:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Checking the SMTP account…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>The SMTP account password could not be read</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>The system keychain replied: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP is not configured</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Set up the SMTP server in Settings → E-mail.</translation>
    </message>
</context>
</TS>
