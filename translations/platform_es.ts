<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>El usuario no tiene carpeta para sockets ($XDG_RUNTIME_DIR).</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>Otra copia de Tolm en ejecución recibe las direcciones de las pestañas.</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm no puede recibir las direcciones de las pestañas del navegador: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>Las pestañas del navegador no seleccionan ningún proyecto: los navegadores no conocen Tolm. Ejecuta «tolm --install-browser-hosts» y añade la extensión de Tolm al navegador (el README explica cómo).</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>Las pestañas del navegador no seleccionan ningún proyecto: ningún navegador con la extensión de Tolm se ha comunicado. Añade la extensión al navegador (el README explica cómo).</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1 (proceso %2) no comunica la dirección de la pestaña: no tiene la extensión de Tolm o aún no la ha iniciado.</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Una sesión Wayland no permite leer las ventanas de otras aplicaciones, así que el seguimiento automático no funciona. Inicia una sesión X11 (Xorg).</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>No hay ninguna pantalla X11 disponible, así que no se pueden leer las ventanas de otras aplicaciones.</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>El servidor X no responde. La conexión se restablecerá automáticamente.</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>El gestor de ventanas no publica su lista de ventanas (EWMH), así que no se pueden leer las ventanas de otras aplicaciones.</translation>
    </message>
</context>
</TS>
