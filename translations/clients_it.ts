<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Assegna commesse al cliente</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Nessuna commessa. Crea prima le commesse nella finestra Progetti.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Scegli le commesse che appartengono al cliente %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Spostare la commessa?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>La commessa «%1» appartiene al cliente %2. Spostarla al cliente %3? Il suo tempo conterà poi solo lì.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Commesse</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emetti fattura</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Tempo totale</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Compenso totale</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Da pagare</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Rimuovi commessa dal cliente</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>Nessun progetto in questa commessa</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>pagato</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Indirizzo</translation>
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
        <source>Fakturačné údaje</source>
        <translation>Dati di fatturazione</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Rimuovere la commessa dal cliente?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>I progetti restano invariati: vengono solo scollegati da questo cliente.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Assegna commessa</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Nessuna commessa. Fai clic sul pulsante Assegna commessa qui sopra.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Paese</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Modifica cliente</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contatto</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Dati di fatturazione</translation>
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
        <source>Poznámky</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Note...</translation>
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
        <source>Vytvoriť</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>da pagare: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n commessa</numerusform>
            <numerusform>%n commesse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Nome A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Nome Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Più recenti</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Seleziona un cliente</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Fai clic su un cliente a sinistra</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Ordina clienti</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Cerca cliente…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Nessun cliente</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Nascondi crediti</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Mostra crediti</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Nascondi clienti nascosti</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Mostra clienti nascosti</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Tutti i clienti sono nascosti</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Fai clic sull’icona dell’occhio nella barra degli strumenti per mostrarli</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Nessun cliente corrisponde alla ricerca</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Mostra cliente</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Nascondi cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Elimina cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Eliminare il cliente?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Vuoi davvero eliminare il cliente &quot;%1&quot;? L’operazione non può essere annullata.</translation>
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
        <source>Nový klient</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Aggiungi un cliente con + e assegnagli delle commesse</translation>
    </message>
</context>
</TS>
