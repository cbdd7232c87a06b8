<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contatto</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N. registro imprese</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Codice fiscale</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>Partita IVA</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>Il documento %1 di questa serie è datato %2. Emettere questo documento con data %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Data di emissione precedente</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Cambia data</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Elettronicamente</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>Di persona</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Per posta</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Bonifico bancario</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Contanti</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Modalità di consegna personalizzata…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Metodo di pagamento personalizzato…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Un formato senza prefisso assegna gli stessi numeri a tutti i tipi di documento.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 e %2 possono ricevere gli stessi numeri. Assegna a ogni tipo un prefisso diverso.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>L’IČO ha 8 cifre. Controllalo.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Le cifre di controllo dell’IBAN non sono corrette. Non verrà creato il codice QR di pagamento.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Formato del numero</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Prefisso fatture</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Prefisso fatture proforma</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Prefisso preventivi</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Prefisso note di credito</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato fattura elettronica</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Esempio: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Collega una fattura proforma pagata: l’acconto viene detratto automaticamente</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Acconto</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Data di emissione</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Data di consegna</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Termine di pagamento (giorni)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Modalità di consegna</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Simbolo costante</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Modifica: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Si ripete: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· prossima: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Non è possibile salvare un documento senza righe.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>Il numero non si può cambiare, questi documenti lo citano: %1. Mantieni il numero %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Un altro documento di questo tipo ha già il numero %1. Inserisci un altro numero.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossibile salvare le righe del documento.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Impossibile salvare le modifiche. Verifica che la cartella dei dati sia disponibile e riprova.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Non è stato possibile annullare la ripetizione. Verifica che la cartella dei dati sia raggiungibile e riprova.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Numero documento</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Lingua della fattura / documento</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— manuale —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pagamento e ripetizione</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Link di pagamento</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Interrompi ripetizione</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Imponibile</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Trascina per spostare la riga</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Rimuovi la sezione</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Rimuovi la riga</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Titolo di sezione (es. Grafica)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Aliquota IVA propria della riga; vuoto = aliquota del documento</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Impostazioni fatture</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Moje fakturačné údaje</source>
        <translation>I miei dati di fatturazione</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Ragione sociale / azienda</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Via e numero civico</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N. registro imprese</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Codice fiscale</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>Partita IVA</translation>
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
        <translation>Iscrizione al registro delle imprese (es. Tribunale municipale BA III, sezione Sro, fasc. 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Link di pagamento (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Recapiti del fornitore</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contatto</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logo e timbro</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo aziendale</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Appare in alto a sinistra sulla fattura</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Appare accanto alla riga della firma</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Colore del PDF (intestazione e fascia di pagamento)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Simbolo della valuta</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Soggetto IVA</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Aliquota IVA (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Numerazione</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Condizioni di pagamento</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Termine di pagamento (giorni)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Modalità di consegna (predefinita)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Simbolo costante (predefinito)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostra il codice QR di pagamento sulla fattura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>Codice QR EPC SEPA generato dall’IBAN, compatibile con le app bancarie (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Lingua delle fatture</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Lingua predefinita del documento</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Determina la lingua delle nuove fatture (IČO/VAT No., DPH/VAT, titoli del PDF). Puoi cambiarla per ogni singola fattura.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Piè di pagina (note sulla fattura)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>Fattura elettronica</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
    <message>
        <source>Popis</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Q.tà</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>U.m.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Prezzo netto</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Prezzo lordo</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Totale IVA incl.</translation>
    </message>
    <message>
        <source>Pridať skupinu</source>
        <translation>Aggiungi sezione</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Aggiungi riga</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nuova fattura proforma</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Nuovo preventivo</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nuova nota di credito</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nuova fattura</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Non è possibile creare un documento senza righe.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Un altro documento di questo tipo ha già il numero %1. Inserisci un altro numero.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossibile salvare le righe del documento.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Impossibile salvare il documento. Verifica che la cartella dei dati sia disponibile e riprova.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Numero fattura:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Lingua del documento:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Lingua della fattura / documento</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Progetti del cliente non fatturati</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Detrazione dell’acconto</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pagamento e ripetizione</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Link di pagamento</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Ripeti fattura</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>La fattura verrà emessa e inviata automaticamente per e-mail al cliente. Puoi interrompere in qualsiasi momento.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Includi progetti nella fattura (solo non fatturati)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>in parte sul documento %1</translation>
    </message>
</context>
</TS>
