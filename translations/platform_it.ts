<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>L’utente non ha una cartella per i socket ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Gli indirizzi delle schede vengono ricevuti da un’altra copia di Tolm in esecuzione.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm non può ricevere gli indirizzi delle schede del browser: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Le schede del browser non selezionano alcun progetto: i browser non conoscono Tolm. Esegui «tolm --install-browser-hosts» e aggiungi l’estensione Tolm al browser (il README spiega come).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Le schede del browser non selezionano alcun progetto: nessun browser con l’estensione Tolm si è fatto vivo. Aggiungi l’estensione al browser (il README spiega come).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (processo %2) non comunica l’indirizzo della scheda: non ha l’estensione Tolm oppure non l’ha ancora avviata.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Mostra nel file manager</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Una sessione Wayland non consente di leggere le finestre delle altre applicazioni, quindi il tracciamento automatico non funziona. Accedi a una sessione X11 (Xorg).</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Nessun display X11 disponibile: impossibile leggere le finestre delle altre applicazioni.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>Il server X non risponde. La connessione verrà ripristinata automaticamente.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Il window manager non pubblica l’elenco delle finestre (EWMH): impossibile leggere le finestre delle altre applicazioni.</translation>
    </message>
</context>
</TS>
