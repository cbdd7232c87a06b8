<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignorar proyecto</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN VIVO</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>p. ej., Vídeo de boda – montaje</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Encargo</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Nombre del nuevo encargo</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Dirección web (opcional)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>p. ej., figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Sin encargo</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Nuevo encargo…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>Se creará el encargo «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sesión</numerusform>
            <numerusform>%n sesiones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Sin encargo —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Ocultar</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Elige un proyecto</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Haz clic en un proyecto a la izquierda para ver sus detalles</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Proyectos independientes</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportar informe…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Desanclar</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Anclar arriba</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Añadir un proyecto al encargo</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Cambiar el color del encargo</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renombrar el encargo</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Marcar todos como pendientes</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Marcar todos como pagados</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Ocultar todos</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportar informe…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Eliminar grupo</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuevo encargo</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Un encargo agrupa varios proyectos de un mismo cliente.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Color del encargo</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renombrar proyecto</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renombrar el encargo</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>¿Eliminar el proyecto?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Se eliminarán el proyecto y todas sus sesiones. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>¿Eliminar el grupo?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Eliminar el grupo y los proyectos</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Quitar el grupo (conservar los proyectos)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Quitar el grupo vacío</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>También se eliminarán todas sus sesiones. Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Color del encargo: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Color del proyecto: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>Se quitará el grupo «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>¿Eliminar %n proyecto?</numerusform>
            <numerusform>¿Eliminar %n proyectos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>El grupo «%1» contiene %n proyecto. ¿Qué quieres hacer?</numerusform>
            <numerusform>El grupo «%1» contiene %n proyectos. ¿Qué quieres hacer?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Añadir un encargo o un proyecto</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Nuevo encargo</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Proyectos de la carpeta</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Nombre A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Orden de carpetas</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automático por actividad</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Ocultar pagados</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Mostrar pagados</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Ocultar ocultos</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Terminar selección múltiple</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Selección múltiple</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Sin proyectos</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Inicia Final Cut Pro y abre un proyecto</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>o crea un proyecto manualmente con +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Marcar como pendiente</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Marcar como pagado</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Mostrar proyecto</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Ocultar proyecto</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Volver a seguir el proyecto</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Cambiar el color del proyecto</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Mover al encargo</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Nuevo encargo…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renombrar proyecto</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>¿Ignorar el proyecto?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>El tiempo de «%1» dejará de registrarse y el proyecto desaparecerá de la lista. Lo encontrarás entre los proyectos ocultos, desde donde puedes volver a seguirlo.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>pagado</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Buscar proyecto…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Tiempo trabajado</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Honorarios</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Encargo</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sí</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Sin proyectos: mueve aquí un proyecto con el botón derecho</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Proyectos independientes</translation>
    </message>
</context>
</TS>
