<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Name / Kontakt</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Firmen-ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>USt-IdNr.</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>Beleg %1 dieser Serie ist am %2 ausgestellt. Diesen Beleg mit dem Datum %3 ausstellen?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Früheres Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Datum ändern</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Elektronisch</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>Persönlich</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Per Post</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Banküberweisung</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Eigene Versandart…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Eigene Zahlungsart…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Ein Format ohne Präfix gibt allen Belegtypen dieselben Nummern.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 und %2 können dieselben Nummern erhalten. Gib jedem Typ ein eigenes Präfix.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>Eine Firmen-ID (IČO) hat 8 Ziffern. Bitte prüfe sie.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Die Prüfziffern der IBAN stimmen nicht. Daraus wird kein Zahlungs-QR-Code erstellt.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Nummernformat</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Präfix für Rechnungen</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Präfix für Anzahlungsrechnungen</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Präfix für Angebote</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Präfix für Gutschriften</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>E-Rechnungsformat</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Beispiel: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Bezahlte Anzahlungsrechnung verknüpfen – die Anzahlung wird automatisch abgezogen</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Rechnungsdatum</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Zahlungsziel (Tage)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Konstantsymbol</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Bearbeiten: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Wiederholt sich: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· nächste: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Ein Beleg ohne Positionen lässt sich nicht speichern.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Die Nummer lässt sich nicht ändern, diese Belege nennen sie: %1. Behalte die Nummer %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Ein anderer Beleg dieses Typs hat bereits die Nummer %1. Gib eine andere Nummer ein.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Die Positionen des Belegs lassen sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Die Änderungen konnten nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist, und versuche es erneut.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Die Wiederholung konnte nicht beendet werden. Prüfe, ob der Datenordner erreichbar ist, und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Sprache der Rechnung / des Dokuments</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— manuell —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Zahlung und Wiederholung</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Zahlungslink</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Wiederholung beenden</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Ziehen, um die Zeile zu verschieben</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Abschnitt entfernen</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Position entfernen</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Abschnittsüberschrift (z. B. Grafikdesign)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Eigener MwSt.-Satz der Zeile; leer = Satz des Belegs</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Rechnungseinstellungen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Moje fakturačné údaje</source>
        <translation>Meine Rechnungsdaten</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Straße und Hausnummer</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Firmen-ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>Handelsregistereintrag (z. B. Amtsgericht München, HRB 12345)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Zahlungslink (Stripe, PayPal, Revolut…)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Kontaktdaten des Rechnungsstellers</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Name / Kontakt</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logo und Stempel</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Erscheint oben links auf der Rechnung</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Erscheint bei der Unterschriftszeile</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>PDF-Farbe (Kopfzeile und Zahlungsstreifen)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Umsatzsteuerpflichtig</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>MwSt.-Satz (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Zahlungsbedingungen</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Zahlungsziel (Tage)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Versandart (Standard)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Konstantsymbol (Standard)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zahlungs-QR-Code auf der Rechnung anzeigen</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC-SEPA-QR-Code aus der IBAN – funktioniert mit Banking-Apps (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Rechnungssprache</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Standardsprache für Dokumente</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Bestimmt die Sprache neuer Rechnungen (IČO/VAT No., DPH/VAT, PDF-Überschriften). Du kannst sie für jede Rechnung einzeln ändern.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Fußzeile (Hinweise auf der Rechnung)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>E-Rechnung</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>Std.</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>Abschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Position hinzufügen</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Neue Anzahlungsrechnung</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Neues Angebot</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Neue Gutschrift</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Neue Rechnung</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Ein Beleg ohne Positionen lässt sich nicht erstellen.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Ein anderer Beleg dieses Typs hat bereits die Nummer %1. Gib eine andere Nummer ein.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Die Positionen des Belegs lassen sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Der Beleg konnte nicht gespeichert werden. Prüfe, ob der Datenordner erreichbar ist, und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Rechnungsnummer:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Dokumentsprache:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Sprache der Rechnung / des Dokuments</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Nicht abgerechnete Projekte des Kunden</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Abzug der Anzahlung</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Zahlung und Wiederholung</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Zahlungslink</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Rechnung wiederholen</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>Die Rechnung wird automatisch erstellt und dem Kunden per E-Mail geschickt. Du kannst das jederzeit beenden.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Projekte in die Rechnung aufnehmen (nur nicht abgerechnete)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>teils auf Beleg %1</translation>
    </message>
</context>
</TS>
