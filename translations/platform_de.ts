<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>Der Benutzer hat keinen Ordner für Sockets ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Die Tab-Adressen empfängt eine andere laufende Tolm-Instanz.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm kann keine Adressen von Browser-Tabs empfangen: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Browser-Tabs wählen kein Projekt: Die Browser kennen Tolm nicht. Führe „tolm --install-browser-hosts“ aus und füge dem Browser die Tolm-Erweiterung hinzu (Anleitung in der README).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Browser-Tabs wählen kein Projekt: Kein Browser mit der Tolm-Erweiterung hat sich gemeldet. Füge dem Browser die Erweiterung hinzu (Anleitung in der README).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (Prozess %2) meldet keine Tab-Adresse: Die Tolm-Erweiterung fehlt oder wurde noch nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Eine Wayland-Sitzung erlaubt nicht, die Fenster anderer Programme zu lesen, daher funktioniert die automatische Erfassung nicht. Melde dich in einer X11-Sitzung (Xorg) an.</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Es ist kein X11-Display verfügbar, daher können die Fenster anderer Programme nicht gelesen werden.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>Der X-Server antwortet nicht. Die Verbindung wird automatisch wiederhergestellt.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Der Fenstermanager veröffentlicht keine Fensterliste (EWMH), daher können die Fenster anderer Programme nicht gelesen werden.</translation>
    </message>
</context>
</TS>
