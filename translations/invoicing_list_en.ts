<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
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
        <source>einvoice_export_btn</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>PDF only</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>E-invoice</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Send by e-mail</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Date range</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>This year</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Last year</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Document type</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Quotes</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Credit notes</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Export stopped</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Some documents were not saved</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>No documents match the filter</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Export %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>PDFs saved: %1 of %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>The export was stopped; the files already saved stay in the folder.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>These documents could not be saved:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n document will be exported</numerusform>
            <numerusform>%n documents will be exported</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The change could not be saved. Check that the data folder is available and try again.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>The document&apos;s lines cannot be written.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Another document of this type already has the number %1. Change the prefix or the number format in the invoice settings, or give the document with that number another number.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>The document could not be saved. Check that the data folder is available and try again.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>The deletion could not be saved. Check that the data folder is available; the document is deleted at the next successful save.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>A document of type %1 does not offer this action.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>The payment date is not valid.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Reminder sent to</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Invoice sent to</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Invoice could not be sent to</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Reminder could not be sent to</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Export here</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Document %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>No file name can be made from the document number “%1”. Change the document number.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>No e-invoice format is chosen in the invoice settings.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>the e-invoice could not be attached to the PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>the e-invoice package could not be made (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Net price</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>VAT %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Gross price</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Total incl. VAT</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Valid</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Expired</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>excl. VAT:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n document</numerusform>
            <numerusform>%n documents</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Mark as paid</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Invoice / document language</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>The language was not changed</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Issue tax document</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Issue credit note</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplicate document</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Reminder by e-mail</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Mark as unpaid</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Related to: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Sending history</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Delete document %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>The document is deleted for good; its number may be used again.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>The document was not deleted</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>The document was not marked</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>The document was not issued</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>ZIP archive (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Issue invoice</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Change payment date</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>The payment date was not changed</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Choose a document</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Click a document on the left</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Quotes</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>No documents</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Create one with +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Expected payments</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Invoiced in total</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Export documents as PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Invoice settings</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Search invoices…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>The document was not deleted</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Delete document</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Payment date</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>When did the payment for the document arrive?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>A recurring document could not be issued</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>The copy of document %1 could not be saved. Check that the data folder is available; it will be tried again in an hour.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Document %1 could not be sent</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>The document’s PDF could not be made: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>The document has been issued, but the e-mail to %1 was not sent: %2</translation>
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
        <translation>Use the client&apos;s e-mail address</translation>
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
    <message>
        <source>Odosiela sa…</source>
        <translation>Sending…</translation>
    </message>
</context>
</TS>
