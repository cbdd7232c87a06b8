<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Asignar encargos al cliente</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>No hay encargos. Crea primero encargos en la ventana Proyectos.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Elige los encargos que pertenecen al cliente %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>¿Mover el encargo?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>El encargo «%1» pertenece al cliente %2. ¿Moverlo al cliente %3? Su tiempo contará entonces solo allí.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Encargos</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emitir factura</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Tiempo total</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Honorarios totales</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Pendiente de pago</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Quitar encargo del cliente</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>No hay proyectos en este encargo</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>pagado</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N.º de empresa</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>NIF-IVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Datos de facturación</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>¿Quitar el encargo del cliente?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Los proyectos no se modifican; solo se desvinculan de este cliente.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Asignar encargo</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>No hay encargos. Haz clic en el botón Asignar encargo de arriba.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Editar cliente</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nombre / contacto</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Datos de facturación</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Calle y número</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>País</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>N.º de empresa</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>NIF-IVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Notas...</translation>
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
        <source>Vytvoriť</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>pendiente: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n encargo</numerusform>
            <numerusform>%n encargos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Nombre A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Nombre Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Más antiguos</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Elige un cliente</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Haz clic en un cliente a la izquierda</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Ordenar clientes</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Buscar cliente…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Sin clientes</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Ocultar cobros pendientes</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Mostrar cobros pendientes</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Ocultar clientes ocultos</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Mostrar clientes ocultos</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Todos los clientes están ocultos</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Haz clic en el icono del ojo de la barra de herramientas para mostrarlos</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Ningún cliente coincide con la búsqueda</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Mostrar cliente</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Ocultar cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Eliminar cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>¿Eliminar el cliente?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>¿Seguro que quieres eliminar el cliente &quot;%1&quot;? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Añade un cliente con + y asígnale encargos</translation>
    </message>
</context>
</TS>
