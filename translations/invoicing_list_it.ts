<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Solo PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>Fattura elettronica</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Sollecito di pagamento: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Gentile cliente,

le ricordiamo che il documento %1 è scaduto da %2 %3 e non abbiamo ancora ricevuto il pagamento. Importo dovuto: %4.

La preghiamo di provvedere al pagamento nei prossimi giorni. Se nel frattempo ha già pagato, non tenga conto di questo messaggio.

Grazie e cordiali saluti,
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Gentile cliente,

in allegato le inviamo il documento %1 n. %2.
Importo da pagare: %3
Scadenza: %4

Grazie per la collaborazione.

Cordiali saluti,
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Anno scorso</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Tipo di documento</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Fatture</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Preventivi</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Note di credito</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Da pagare</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Esportazione interrotta</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Alcuni documenti non sono stati salvati</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Nessun documento corrisponde al filtro</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Esporta %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>PDF salvati: %1 di %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>L’esportazione è stata annullata; i file già salvati restano nella cartella.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Impossibile salvare questi documenti:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>Verrà esportato %n documento</numerusform>
            <numerusform>Verranno esportati %n documenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Impossibile salvare la modifica. Verifica che la cartella dei dati sia disponibile e riprova.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Impossibile salvare le righe del documento.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Un altro documento di questo tipo ha già il numero %1. Cambia il prefisso o il formato del numero nelle impostazioni fatture, oppure assegna un altro numero al documento che ha questo numero.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Impossibile salvare il documento. Verifica che la cartella dei dati sia disponibile e riprova.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Impossibile salvare l’eliminazione. Verifica che la cartella dei dati sia disponibile; il documento verrà eliminato al prossimo salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Un documento di tipo %1 non offre questa azione.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>La data di pagamento non è valida.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Sollecito inviato a</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Fattura inviata a</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Impossibile inviare la fattura a</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Impossibile inviare il sollecito a</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Salva documento</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Esporta qui</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Documento %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Impossibile ricavare un nome di file dal numero di documento «%1». Cambia il numero del documento.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>Nelle impostazioni fatture non è stato scelto nessun formato di fattura elettronica.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>impossibile incorporare la fattura elettronica nel PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>impossibile creare il pacchetto della fattura elettronica (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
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
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Pagata</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Scaduta</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Da pagare</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Valida</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Scaduta</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>IVA escl.:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documenti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Elimina documento</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Segna come pagata</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Lingua della fattura / documento</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>La lingua non è stata cambiata</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Emetti fattura d’acconto</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Emetti nota di credito</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplica documento</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Sollecito via e-mail</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Segna come da pagare</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>In relazione a: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Cronologia invii</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>il</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Eliminare il documento %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>Il documento verrà eliminato definitivamente; il suo numero potrà essere riutilizzato.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Il documento non è stato eliminato</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>Il documento non è stato contrassegnato</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>Il documento non è stato emesso</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Archivio ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emetti fattura</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Cambia data di pagamento</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>La data di pagamento non è stata modificata</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Seleziona un documento</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Fai clic su un documento a sinistra</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Fatture</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proforma</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Preventivi</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Nessun documento</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Creane uno con +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Incassi previsti</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Totale fatturato</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Nuovo documento</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Esporta documenti in PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Impostazioni fatture</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Cerca fattura…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>Il documento non è stato eliminato</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Elimina documento</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Data di pagamento</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Quando è arrivato il pagamento del documento?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Non è stato possibile emettere un documento ricorrente</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Non è stato possibile salvare la copia del documento %1. Verifica che la cartella dei dati sia raggiungibile; si riproverà tra un’ora.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Non è stato possibile inviare il documento %1</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>Non è stato possibile creare il PDF del documento: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>Il documento è stato emesso, ma l’e-mail a %1 non è partita: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Sollecito inviato</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Fattura inviata</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Impossibile salvare la registrazione dell’invio.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>Impossibile inviare l’e-mail</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Invia sollecito via e-mail</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Invia fattura via e-mail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>cliente@azienda.it</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Usa l’e-mail del cliente</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>Il cliente non ha un indirizzo e-mail salvato. Aggiungilo in Clienti.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Invia copia a:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Verifica dell’account SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Impossibile leggere la password dell’account SMTP</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>Il portachiavi di sistema ha risposto: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP non configurato</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Configura il server SMTP in Impostazioni → E-mail.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Invio in corso…</translation>
    </message>
</context>
</TS>
