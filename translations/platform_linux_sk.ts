<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Adresu aktívnej karty prehliadača nie je v Linuxe možné prečítať, preto karty prehliadača nevyberajú projekt.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
