<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Solo PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>Factura electrónica</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Recordatorio de pago: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>día</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>días</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Hola:

te recordamos que el documento %1 lleva %2 %3 vencido y todavía no hemos recibido el pago. Importe pendiente: %4.

Te rogamos que lo abones en los próximos días. Si ya lo has pagado, ignora este mensaje.

Gracias y un saludo,
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Hola:

te enviamos adjunto el documento %1 n.º %2.
Importe a pagar: %3
Vencimiento: %4

Gracias por tu confianza.

Un saludo,
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Periodo</translation>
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
        <source>Tento mesiac</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Año pasado</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Notas de crédito</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Pendiente de pago</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Exportación detenida</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Algunos documentos no se guardaron</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Ningún documento coincide con el filtro</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Exportar %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>PDF guardados: %1 de %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>Se ha cancelado la exportación; los archivos ya guardados se quedan en la carpeta.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>No se pudieron guardar estos documentos:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>Se exportará %n documento</numerusform>
            <numerusform>Se exportarán %n documentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>No se pudo guardar el cambio. Comprueba que la carpeta de datos esté disponible y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>No se pueden guardar las líneas del documento.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Otro documento de este tipo ya tiene el número %1. Cambia el prefijo o el formato del número en los ajustes de facturación, o da otro número al documento que tiene ese número.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>No se pudo guardar el documento. Comprueba que la carpeta de datos esté disponible y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>No se pudo guardar la eliminación. Comprueba que la carpeta de datos esté disponible; el documento se eliminará la próxima vez que se guarde correctamente.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Un documento de tipo %1 no ofrece esta acción.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>La fecha de pago no es válida.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Recordatorio enviado a</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Factura enviada a</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>No se pudo enviar la factura a</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>No se pudo enviar el recordatorio a</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Elige una carpeta</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Exportar aquí</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Documento %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>No se puede formar un nombre de archivo a partir del número de documento «%1». Cambia el número del documento.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>No se ha elegido ningún formato de factura electrónica en los ajustes de facturación.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>no se pudo incrustar la factura electrónica en el PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>no se pudo crear el paquete de la factura electrónica (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Precio sin IVA</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Precio con IVA</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Total con IVA</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Pagada</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Vigente</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Vencida</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>sin IVA:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Eliminar documento</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Marcar como pagada</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma de la factura / documento</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>No se ha cambiado el idioma</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Emitir factura de anticipo</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Emitir nota de crédito</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplicar documento</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Recordatorio por correo</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Marcar como pendiente</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>En relación con: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Historial de envíos</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>el</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>¿Eliminar el documento %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>El documento se eliminará definitivamente; su número podrá volver a usarse.</translation>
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
        <source>Doklad sa nevymazal</source>
        <translation>No se ha eliminado el documento</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>No se ha marcado el documento</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>No se ha emitido el documento</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Archivo ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emitir factura</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Cambiar fecha de pago</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>La fecha de pago no se cambió</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Elige un documento</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Haz clic en un documento a la izquierda</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Presupuestos</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Sin documentos</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Crea uno con +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Cobros previstos</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Total facturado</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Exportar documentos como PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Ajustes de facturación</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Buscar factura…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>No se ha eliminado el documento</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Eliminar documento</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>¿Cuándo llegó el pago del documento?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>No se pudo emitir un documento recurrente</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>No se pudo guardar la copia del documento %1. Comprueba que la carpeta de datos esté disponible; se volverá a intentar dentro de una hora.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>No se pudo enviar el documento %1</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>No se pudo crear el PDF del documento: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>El documento está emitido, pero el correo a %1 no se envió: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Recordatorio enviado</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Factura enviada</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>No se pudo guardar el registro del envío.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>No se pudo enviar el correo</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Enviar recordatorio por correo</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Enviar factura por correo</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>cliente@empresa.es</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Usar el correo del cliente</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>El cliente no tiene correo electrónico guardado. Añádelo en Clientes.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Enviar copia a:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Comprobando la cuenta SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>No se pudo leer la contraseña de la cuenta SMTP</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>El llavero del sistema respondió: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP no está configurado</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Configura el servidor SMTP en Ajustes → Correo electrónico.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Enviando…</translation>
    </message>
</context>
</TS>
