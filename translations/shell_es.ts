<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>En otra app: el temporizador sigue</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Ninguna app creativa</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>en curso</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  de  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Informes y exportación</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Siguiente →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Acceso a las ventanas de las aplicaciones</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm lee el nombre del proyecto activo de la ventana de la aplicación en la que trabajas. Para ello necesita una sesión X11 o XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>¿Quieres que Tolm se inicie automáticamente al encender el ordenador?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Define tu tarifa por hora habitual para calcular tus honorarios. Más adelante puedes cambiarla para cada proyecto.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>¿Qué has hecho en %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 de tiempo registrado</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>error al escribir en el disco</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>no se puede escribir en el archivo</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>No se puede guardar: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (haz clic aquí)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>El seguimiento de ventanas no está disponible</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Inicia una sesión X11 o XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Acceso concedido ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Acceso no concedido</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Inicia una sesión X11 (por ejemplo, «GNOME on Xorg») y vuelve a abrir Tolm.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm se está ejecutando desde una ubicación temporal</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm se ha iniciado desde la carpeta de descargas o desde una ubicación temporal, desde donde puede que no vuelva a iniciarse, tampoco al iniciar sesión. Instálalo con «make install» en la carpeta del código fuente de Tolm (el README lo explica); el Tolm instalado aparece en el menú de aplicaciones.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Objetivo cumplido</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Ningún proyecto activo</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>No se pudo restaurar la copia de seguridad</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm continúa con los datos y ajustes que tenía antes de la restauración.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Abrir ventana →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm se está ejecutando sin icono en la bandeja</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Este escritorio no tiene bandeja del sistema donde mostrar el icono de Tolm. Aun así, Tolm se está ejecutando y registra tu tiempo.

Abre la ventana principal con el botón de abajo, con el atajo Super+Mayús+T o volviendo a iniciar Tolm. Cuando aparezca una bandeja, el icono se mostrará en ella automáticamente.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Salir de Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Abrir ventana</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Te damos la bienvenida a Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Atrás</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / hora</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>P. ej., diseño de logotipo, corrección de textos, revisión…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Escribe una nota...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm no puede abrir sus datos y se cerrará.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm no se pudo iniciar: otra copia tiene sus datos y no responde, o no se puede acceder a ellos.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Abrir ventana</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Hoy no hay sesiones</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Proyecto sin nombre</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Pon nombre al proyecto y guárdalo</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Desactivar notificaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
