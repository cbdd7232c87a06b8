<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Neue Version wird gestartet…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Neue Version von %1 verfügbar: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Wir empfehlen das Update für das beste Erlebnis.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Diese Kopie von %1 wird vom Paketmanager des Systems verwaltet: Aktualisieren Sie sie darüber.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Update von %1 auf %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Update wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Wird heruntergeladen… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Wird entpackt und installiert…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Daten werden vor dem Update gesichert…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Update wird installiert…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 ist aktuell</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Fehler bei der Installation</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Update nicht möglich</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Dieser Build von %1 hat keine Update-Adresse: Eine neue Version kommt mit einem neuen Build (make install) oder über den Paketmanager des Systems.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>Version %1 (Build %2) ist die neueste.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Das Update ließ sich nicht entpacken.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>Das Update enthält keinen Versionsordner „%1“, der alle seine Dateien enthalten sollte.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>Im Versionsordner „%1“ des Updates fehlt das Programm „%2“.</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 läuft nicht aus einer Installation, die sich aktualisieren lässt (Sie haben es direkt aus dem Build-Ordner oder aus einem entpackten Archiv gestartet).

✅ Lösung — das ist nur einmal nötig:
1. Beenden Sie %1
2. Installieren Sie es für Ihren Benutzer mit „make install“ (nach ~/.local)
3. Starten Sie es aus dem Anwendungsmenü

Ab dann funktionieren automatische Updates normal.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 läuft aus einem Ordner, in den nicht geschrieben werden kann.

Installieren Sie es für Ihren Benutzer mit „make install“ (nach ~/.local) und starten Sie es von dort.

Manueller Download: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 wurde vom Paketmanager des Systems installiert.

Aktualisieren Sie es über den Paketmanager.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Versuchen Sie, manuell von %2 zu aktualisieren.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Die Informationen zur neuen Version ließen sich nicht laden.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>Das Update ist nicht signiert.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>Die Signatur des Updates ist ungültig.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>Das Update kann nur über eine sichere Verbindung (https) heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>Das Update enthält einen unsicheren Eintrag: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>Das Update ist entpackt zu groß.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Die heruntergeladene Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen, nur %1 von %2 sind angekommen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Der Server hat %1 s lang keine Daten gesendet, der Download wurde daher angehalten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Der Server hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>Die Antwort des Servers hat nicht die erwartete Form.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>Die Datensicherung vor dem Update ist fehlgeschlagen, das Update wird daher nicht fortgesetzt.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>Die neue Version ist installiert, ließ sich aber nicht starten. Sie startet beim nächsten Mal.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>Version %1 läuft gerade.</translation>
    </message>
</context>
</TS>
