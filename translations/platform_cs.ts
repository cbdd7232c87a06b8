<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>Uživatel nemá složku pro sokety ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Adresy karet přijímá jiná spuštěná kopie Tolmu.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm nemůže přijímat adresy karet prohlížečů: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Karty prohlížeče nevybírají projekt: prohlížeče neznají Tolm. Spusť „tolm --install-browser-hosts“ a přidej do prohlížeče rozšíření Tolm (postup je v README).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Karty prohlížeče nevybírají projekt: žádný prohlížeč s rozšířením Tolm se neozval. Přidej rozšíření do prohlížeče (postup je v README).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (proces %2) nehlásí adresu karty: nemá rozšíření Tolm, nebo ho ještě nespustil.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Relace Wayland nedovoluje číst okna jiných aplikací, proto automatické sledování nefunguje. Přihlas se do relace X11 (Xorg).</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Není dostupný žádný displej X11, proto nelze číst okna jiných aplikací.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>X server neodpovídá. Připojení se obnoví automaticky.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>Správce oken nezveřejňuje seznam oken (EWMH), proto nelze číst okna jiných aplikací.</translation>
    </message>
</context>
</TS>
