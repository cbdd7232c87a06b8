<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>en curso</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Presupuesto del proyecto</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Sin presupuesto</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Presupuesto del encargo</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Honorarios del proyecto</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Honorarios del encargo</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Sin tarifa</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>El presupuesto debe ser un número de horas positivo, p. ej. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n día con coincidencias</numerusform>
            <numerusform>%n días con coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Mes siguiente</translation>
    </message>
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
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>de actividad</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Sin sesiones</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Exportar este día</translation>
    </message>
</context>
<context>
    <name>tolm::EditableCard</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tolm::GroupTimeCard</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Proyecto independiente</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>El presupuesto debe ser un número de horas no negativo, p. ej. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Añadir tiempo manualmente</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descripción del trabajo</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>p. ej., Producción musical, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>La fecha u hora elegida no existe.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>El fin debe ser posterior al inicio.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Termina al día siguiente, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Notas del proyecto</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Seguimiento por URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>p. ej., </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Registrar el tiempo si la URL del navegador contiene este texto</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>El seguimiento web no está configurado</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Añadir tiempo manualmente</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Nombre original: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Añade notas, tareas o instrucciones del cliente…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sesiones (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Sin sesiones</translation>
    </message>
</context>
<context>
    <name>tolm::RateCard</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/h</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>La tarifa debe ser un número no negativo, p. ej. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Inactivo: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Editar sesión</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Eliminar sesión</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>¿Eliminar la sesión?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Se eliminará el registro %1. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Editar sesión</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Descripción / nota</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Nota…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descripción del trabajo</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>p. ej., Producción musical…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Se solapa con una sesión del proyecto «%1» (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Se solapa con una sesión sin proyecto (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Esta sesión ya no existe.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>El final no puede ser posterior a ahora.</translation>
    </message>
</context>
</TS>
