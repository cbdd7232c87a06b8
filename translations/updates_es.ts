<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Iniciando la nueva versión…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Nueva versión de %1 disponible: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Recomendamos actualizar para disfrutar de la mejor experiencia.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Esta copia de %1 la gestiona el gestor de paquetes del sistema: actualícela desde él.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Actualización de %1 a %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Descargando la actualización…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Descargando… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Descomprimiendo e instalando…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Haciendo copia de seguridad de los datos antes de actualizar…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Instalando la actualización…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 está actualizado</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Error de instalación</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>No es posible actualizar</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Error al buscar actualizaciones</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Esta compilación de %1 no tiene dirección de actualizaciones: la nueva versión llegará con una nueva compilación (make install) o con el gestor de paquetes del sistema.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>La versión %1 (compilación %2) es la más reciente.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>No se pudo descomprimir la actualización.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>La actualización no contiene la carpeta de versión «%1» que debería contener todos sus archivos.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>En la carpeta de versión «%1» de la actualización falta el programa «%2».</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 no se ejecuta desde una instalación que se pueda actualizar (lo inició directamente desde la carpeta de compilación o desde un archivo descomprimido).

✅ Solución — basta con hacerlo una vez:
1. Cierre %1
2. Instálelo para su usuario con «make install» (en ~/.local)
3. Inícielo desde el menú de aplicaciones

A partir de entonces la actualización automática funcionará con normalidad.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 se ejecuta desde una carpeta en la que no se puede escribir.

Instálelo para su usuario con «make install» (en ~/.local) e inícielo desde allí.

Descarga manual: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 se instaló con el gestor de paquetes del sistema.

Actualícelo con el gestor de paquetes.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Intente actualizar manualmente desde %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>No se pudo cargar la información sobre la nueva versión.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>La actualización no está firmada.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>La firma de la actualización no es válida.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>La actualización solo se puede descargar mediante una conexión segura (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>La actualización contiene un elemento peligroso: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>La actualización es demasiado grande una vez descomprimida.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>El archivo descargado es demasiado grande.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>Se interrumpió la conexión con el servidor; solo llegaron %1 de %2. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>El servidor no envió datos durante %1 s, por lo que la descarga se detuvo. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>El servidor respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>La respuesta del servidor no tiene la forma esperada.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>La copia de seguridad de los datos antes de actualizar falló, por lo que la actualización no continúa.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>La nueva versión está instalada, pero no se pudo iniciar. Se iniciará la próxima vez.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>La versión %1 se está ejecutando ahora.</translation>
    </message>
</context>
</TS>
