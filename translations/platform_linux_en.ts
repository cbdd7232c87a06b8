<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Adresu aktívnej karty prehliadača nie je v Linuxe možné prečítať, preto karty prehliadača nevyberajú projekt.</source>
        <translation>On Linux the address of the browser&apos;s active tab cannot be read, so browser tabs do not select a project.</translation>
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
        <translation>The X server does not respond. The connection will be restored automatically.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>The window manager does not publish its window list (EWMH), so other applications&apos; windows cannot be read.</translation>
    </message>
</context>
</TS>
