<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>The user has no folder for sockets ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Another running copy of Tolm receives the tab addresses.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm cannot receive the addresses of browser tabs: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Browser tabs select no project: the browsers do not know Tolm. Run “tolm --install-browser-hosts” and add the Tolm extension to the browser (the README says how).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Browser tabs select no project: no browser with the Tolm extension has reported. Add the extension to the browser (the README says how).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (process %2) reports no tab address: it does not have the Tolm extension, or has not started it yet.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Show in File Manager</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>A Wayland session does not allow reading other applications&apos; windows, so automatic tracking does not work. Log in to an X11 (Xorg) session.</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>No X11 display is available, so other applications&apos; windows cannot be read.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>The X server does not answer. The connection will be restored automatically.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>The window manager does not publish a window list (EWMH), so other applications&apos; windows cannot be read.</translation>
    </message>
</context>
</TS>
