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
        <source>einvoice_export_btn</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Len PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>E-faktúra</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Odoslať e-mailom</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Dátumové obdobie</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Tento mesiac</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Minulý rok</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Typ dokladu</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktúry</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Zálohové</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Cenové</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Dobropisy</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhradené</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Export zastavený</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Niektoré doklady sa neuložili</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Žiadne doklady nevyhovujú filtru</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Exportovať %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>Uložené PDF: %1 z %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>Export bol zrušený; už uložené súbory zostali v priečinku.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Tieto doklady sa nepodarilo uložiť:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n doklad bude exportovaný</numerusform>
            <numerusform>%n doklady budú exportované</numerusform>
            <numerusform>%n dokladov bude exportovaných</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu sa nedajú zapísať.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Dodávateľ</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odberateľ</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Upomienka odoslaná na</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Faktúra odoslaná na</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Faktúru sa nepodarilo odoslať na</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Upomienku sa nepodarilo odoslať na</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Uložiť doklad</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Vyber priečinok</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Exportovať sem</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Doklad %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>V nastaveniach faktúr nie je zvolený formát e-faktúry.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>e-faktúru sa nepodarilo vložiť do PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>balík e-faktúry sa nepodarilo vytvoriť (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Mn.</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Jed.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Cena bez DPH</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>DPH %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Cena s DPH</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Spolu s DPH</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Uhradená</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Po splatnosti</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Neuhradená</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>bez DPH:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n doklad</numerusform>
            <numerusform>%n doklady</numerusform>
            <numerusform>%n dokladov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Export sa nepodaril</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Vymazať doklad</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Označiť uhradenú</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktúry / dokumentu</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Akcie</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>Jazyk sa nezmenil</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Vystaviť daňový doklad</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Vystaviť dobropis</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplikovať doklad</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Upomienka e-mailom</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Označiť ako neuhradenú</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Vo vzťahu k: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>História odosielania</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>dňa</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Vymazať doklad %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Doklad sa nevymazal</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Doklad sa neoznačil</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Doklad sa nevystavil</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Archív ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Vyber doklad</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Klikni na doklad vľavo</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Všetky</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktúry</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Zálohové</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Cenové</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Žiadne doklady</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Vytvor nový cez +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Očakávané platby</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Vyfakturované spolu</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Nový doklad</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Exportovať doklady ako PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Nastavenia faktúr</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Hľadať faktúru…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Doklad sa nevymazal</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Vymazať doklad</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished">Zrušiť</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Opakovaný doklad sa nepodarilo vystaviť</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Doklad %1 sa nepodarilo odoslať</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>PDF dokladu sa nepodarilo vytvoriť: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</translation>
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
    <message>
        <source>Odosiela sa…</source>
        <translation>Odosiela sa…</translation>
    </message>
</context>
</TS>
