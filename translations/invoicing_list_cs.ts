<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Jen PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>E-faktura</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Odeslat e-mailem</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Upomínka: úhrada dokladu %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>den</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>dní</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Dobrý den,

dovolujeme si Vás upozornit, že doklad %1 je %2 %3 po splatnosti a jeho úhradu jsme zatím neobdrželi. Částka k úhradě: %4.

Prosíme Vás o úhradu v nejbližších dnech. Pokud jste mezitím zaplatili, považujte prosím tuto zprávu za bezpředmětnou.

Děkujeme a s pozdravem
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Dobrý den,

v příloze Vám zasíláme doklad – %1 č. %2.
Částka k úhradě: %3
Splatnost: %4

Děkujeme za spolupráci.

S pozdravem
%5</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Období</translation>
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
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Letos</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Loni</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Typ dokladu</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktury</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Zálohové</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Nabídky</translation>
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
        <translation>Neuhrazené</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Export zastaven</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Některé doklady se neuložily</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Filtru nevyhovují žádné doklady</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Exportovat PDF (%1)</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>Uložená PDF: %1 z %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>Export byl zrušen; již uložené soubory zůstaly ve složce.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Tyto doklady se nepodařilo uložit:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>Exportuje se %n doklad</numerusform>
            <numerusform>Exportují se %n doklady</numerusform>
            <numerusform>Exportuje se %n dokladů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Změnu se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná, a zkus to znovu.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Položky dokladu nelze zapsat.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Číslo %1 už má jiný doklad tohoto typu. Změň předponu nebo formát čísla v nastavení faktur, nebo dej dokladu s tímto číslem jiné číslo.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Doklad se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná, a zkus to znovu.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Smazání se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná; doklad se smaže při příštím úspěšném uložení.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Doklad typu %1 tuto akci nenabízí.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>Datum úhrady není platné.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Dodavatel</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Odběratel</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Upomínka odeslána na</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Faktura odeslána na</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Fakturu se nepodařilo odeslat na</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Upomínku se nepodařilo odeslat na</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Uložit doklad</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Vyber složku</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Exportovat sem</translation>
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
        <translation>Z čísla dokladu „%1“ nelze vytvořit název souboru. Změň číslo dokladu.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>V nastavení faktur není zvolen formát e-faktury.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>e-fakturu se nepodařilo vložit do PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>balíček e-faktury se nepodařilo vytvořit (%1).</translation>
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
        <translation>Jedn.</translation>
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
        <translation>Celkem s DPH</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Uhrazená</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Po splatnosti</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Neuhrazená</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Platná</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Po platnosti</translation>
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
            <numerusform>%n dokladů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Smazat doklad</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Označit jako uhrazenou</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Jazyk faktury / dokumentu</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>Jazyk se nezměnil</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Vystavit daňový doklad</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Vystavit dobropis</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplikovat doklad</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Upomínka e-mailem</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Označit jako neuhrazenou</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Ve vztahu k: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Historie odesílání</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>dne</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Smazat doklad %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Doklad se smaže natrvalo; jeho číslo se může znovu použít.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Doklad se nesmazal</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Doklad se neoznačil</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Doklad se nevystavil</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Archiv ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Vystavit fakturu</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Změnit datum úhrady</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>Datum úhrady se nezměnilo</translation>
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
        <translation>Klikni na doklad vlevo</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktury</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Zálohové</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Nabídky</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Žádné doklady</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Vytvoř nový přes +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Očekávané platby</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Vyfakturováno celkem</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Nový doklad</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Exportovat doklady jako PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Nastavení faktur</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Hledat fakturu…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Doklad se nesmazal</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Smazat doklad</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Datum úhrady</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Kdy přišla platba za doklad?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Opakovaný doklad se nepodařilo vystavit</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Kopii dokladu %1 se nepodařilo uložit. Zkontroluj, zda je složka s daty dostupná; za hodinu se to zkusí znovu.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Doklad %1 se nepodařilo odeslat</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>PDF dokladu se nepodařilo vytvořit: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Doklad je vystavený, ale e-mail na %1 neodešel: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Upomínka odeslána</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Faktura odeslána</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Záznam o odeslání se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>E-mail se nepodařilo odeslat</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Odeslat upomínku e-mailem</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Odeslat fakturu e-mailem</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>klient@firma.cz</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Použít e-mail klienta</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>Klient nemá uložený e-mail. Doplň ho v Klientech.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Odeslat kopii na:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Ověřuje se účet SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Heslo účtu SMTP se nepodařilo přečíst</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Klíčenka systému odpověděla: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP není nastaveno</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Nastav SMTP server v Nastavení → E-mail.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Odesílá se…</translation>
    </message>
</context>
</TS>
