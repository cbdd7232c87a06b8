<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Nur PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>E-Rechnung</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Zahlungserinnerung: Beleg %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>Tagen</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Guten Tag,

wir möchten Sie freundlich daran erinnern, dass der Beleg %1 seit %2 %3 fällig ist und wir noch keine Zahlung erhalten haben. Offener Betrag: %4.

Bitte überweisen Sie den Betrag in den nächsten Tagen. Sollten Sie inzwischen bezahlt haben, betrachten Sie diese Nachricht bitte als gegenstandslos.

Vielen Dank und freundliche Grüße
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Guten Tag,

im Anhang erhalten Sie unseren Beleg – %1 Nr. %2.
Zahlbetrag: %3
Fällig am: %4

Vielen Dank für die Zusammenarbeit.

Mit freundlichen Grüßen
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Belegtyp</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Anzahlungen</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Gutschriften</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Export angehalten</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Einige Belege wurden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Keine Belege passen zum Filter</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>%1 PDF exportieren</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>Gespeicherte PDFs: %1 von %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>Der Export wurde abgebrochen; bereits gespeicherte Dateien bleiben im Ordner.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Diese Belege konnten nicht gespeichert werden:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n Beleg wird exportiert</numerusform>
            <numerusform>%n Belege werden exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Die Änderung konnte nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Die Positionen des Belegs lassen sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Ein anderer Beleg dieses Typs hat bereits die Nummer %1. Ändere das Präfix oder das Nummernformat in den Rechnungseinstellungen oder gib dem Beleg mit dieser Nummer eine andere Nummer.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Der Beleg konnte nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Das Löschen konnte nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist; der Beleg wird beim nächsten erfolgreichen Speichern gelöscht.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Ein Beleg vom Typ %1 bietet diese Aktion nicht an.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>Das Zahlungsdatum ist ungültig.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Rechnungssteller</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Erinnerung gesendet an</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Rechnung gesendet an</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Rechnung konnte nicht gesendet werden an</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Erinnerung konnte nicht gesendet werden an</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Beleg speichern</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Hierher exportieren</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Beleg %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Aus der Belegnummer „%1“ lässt sich kein Dateiname bilden. Ändere die Belegnummer.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>In den Rechnungseinstellungen ist kein E-Rechnungsformat gewählt.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>die E-Rechnung konnte nicht ins PDF eingebettet werden (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>das E-Rechnungspaket konnte nicht erstellt werden (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>MwSt. %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Abgelaufen</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>netto:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n Beleg</numerusform>
            <numerusform>%n Belege</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Beleg löschen</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Als bezahlt markieren</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Sprache der Rechnung / des Dokuments</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>Die Sprache wurde nicht geändert</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Steuerbeleg erstellen</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Gutschrift erstellen</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Beleg duplizieren</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Erinnerung per E-Mail</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Als offen markieren</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Bezug: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Versandverlauf</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>am</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Beleg %1 löschen?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Der Beleg wird endgültig gelöscht; seine Nummer kann erneut vergeben werden.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Der Beleg wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Der Beleg wurde nicht markiert</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Der Beleg wurde nicht erstellt</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>ZIP-Archiv (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Rechnung ausstellen</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Zahlungsdatum ändern</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>Das Zahlungsdatum wurde nicht geändert</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Wähle einen Beleg</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Klicke links auf einen Beleg</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Anzahlungen</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Keine Belege</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Erstelle einen mit +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Erwartete Zahlungen</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Insgesamt fakturiert</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Neuer Beleg</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Belege als PDF exportieren</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Rechnungseinstellungen</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Rechnungen suchen…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Der Beleg wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Beleg löschen</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Zahlungsdatum</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Wann ist die Zahlung für den Beleg eingegangen?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Ein wiederkehrendes Dokument konnte nicht ausgestellt werden</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Die Kopie von Dokument %1 konnte nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist; in einer Stunde wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Dokument %1 konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>Das PDF des Dokuments konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Das Dokument ist ausgestellt, aber die E-Mail an %1 wurde nicht gesendet: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Erinnerung gesendet</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Rechnung gesendet</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Der Versand konnte nicht protokolliert werden.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>Die E-Mail konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Zahlungserinnerung per E-Mail senden</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Rechnung per E-Mail senden</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>kunde@firma.de</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>E-Mail-Adresse des Kunden verwenden</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>Für den Kunden ist keine E-Mail-Adresse gespeichert. Ergänze sie unter Kunden.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Kopie senden an:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>SMTP-Konto wird geprüft…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Das Passwort des SMTP-Kontos konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Der Schlüsselbund des Systems antwortete: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP ist nicht eingerichtet</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Richte den SMTP-Server unter Einstellungen → E-Mail ein.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Wird gesendet…</translation>
    </message>
</context>
</TS>
