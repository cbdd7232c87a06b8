<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Controllo aggiornamenti…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Avvio della nuova versione…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Nuova versione di %1 disponibile: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Consigliamo di aggiornare per un&apos;esperienza migliore.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Questa copia di %1 è gestita dal gestore di pacchetti del sistema: aggiornala tramite esso.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Aggiornamento di %1 alla %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Download dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Download… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Estrazione e installazione…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Backup dei dati prima dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Installazione dell&apos;aggiornamento…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 è aggiornato</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Errore di installazione</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Aggiornamento non possibile</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Controllo aggiornamenti non riuscito</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Questa build di %1 non ha un indirizzo per gli aggiornamenti: la nuova versione arriverà con una nuova build (make install) o dal gestore di pacchetti del sistema.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>La versione %1 (build %2) è la più recente.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Impossibile estrarre l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>L&apos;aggiornamento non contiene la cartella della versione «%1» che dovrebbe contenere tutti i suoi file.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>Nella cartella della versione «%1» dell&apos;aggiornamento manca il programma «%2».</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 non è in esecuzione da un&apos;installazione aggiornabile (l&apos;hai avviato direttamente dalla cartella di build o da un archivio estratto).

✅ Soluzione — basta farlo una volta:
1. Chiudi %1
2. Installalo per il tuo utente con «make install» (in ~/.local)
3. Avvialo dal menu delle applicazioni

Da quel momento l&apos;aggiornamento automatico funzionerà normalmente.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 è in esecuzione da una cartella in cui non si può scrivere.

Installalo per il tuo utente con «make install» (in ~/.local) e avvialo da lì.

Download manuale: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 è stato installato dal gestore di pacchetti del sistema.

Aggiornalo tramite il gestore di pacchetti.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Prova ad aggiornare manualmente da %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Impossibile caricare le informazioni sulla nuova versione.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>L&apos;aggiornamento non è firmato.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>La firma dell&apos;aggiornamento non è valida.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>L&apos;aggiornamento si può scaricare solo tramite una connessione sicura (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>L&apos;aggiornamento contiene un elemento pericoloso: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>L&apos;aggiornamento è troppo grande una volta estratto.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Il file scaricato è troppo grande.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>La connessione con il server si è interrotta, sono arrivati solo %1 di %2. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Il server non ha inviato dati per %1 s, quindi il download si è interrotto. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Il server ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>La risposta del server non ha la forma prevista.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>Il backup dei dati prima dell&apos;aggiornamento non è riuscito, quindi l&apos;aggiornamento non prosegue.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>La nuova versione è installata ma non è stato possibile avviarla. Si avvierà la prossima volta.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>La versione %1 è già in esecuzione.</translation>
    </message>
</context>
</TS>
