<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nombre / contacto</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Dirección</translation>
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
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>El documento %1 de esta serie tiene fecha %2. ¿Emitir este documento con fecha %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Fecha de emisión anterior</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Cambiar fecha</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Electrónicamente</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>En persona</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Por correo postal</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Transferencia bancaria</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Método de entrega personalizado…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Método de pago personalizado…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Un formato sin prefijo da los mismos números a todos los tipos de documento.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 y %2 pueden recibir los mismos números. Pon a cada tipo un prefijo distinto.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>El IČO tiene 8 dígitos. Compruébalo.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Los dígitos de control del IBAN no son correctos. No se creará el código QR de pago a partir de él.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Formato del número</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Prefijo de facturas</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Prefijo de facturas proforma</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Prefijo de presupuestos</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Prefijo de notas de crédito</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato de factura electrónica</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Ejemplo: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Vincular una factura proforma pagada: el anticipo se descuenta automáticamente</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Plazo de pago (días)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Método de entrega</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Símbolo constante</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Editar: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Se repite: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· siguiente: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>No se puede guardar un documento sin líneas.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>El número no se puede cambiar, estos documentos lo citan: %1. Mantén el número %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Otro documento de este tipo ya tiene el número %1. Introduce otro número.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>No se pueden guardar las líneas del documento.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>No se pudieron guardar los cambios. Comprueba que la carpeta de datos esté disponible y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>No se pudo cancelar la repetición. Comprueba que la carpeta de datos esté disponible y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Número de documento</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma de la factura / documento</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— manual —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pago y repetición</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Enlace de pago</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Dejar de repetir</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Base imponible</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Arrastra para mover la línea</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Quitar la sección</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Quitar la línea</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Encabezado de sección (p. ej., Diseño gráfico)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Tipo de IVA propio de la línea; vacío = tipo del documento</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Ajustes de facturación</translation>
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
        <source>Moje fakturačné údaje</source>
        <translation>Mis datos de facturación</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Nombre comercial / empresa</translation>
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
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>Inscripción en el registro mercantil (p. ej., Juzgado Municipal BA III, sección Sro, expediente 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Enlace de pago (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Datos de contacto del proveedor</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nombre / contacto</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logotipo y sello</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Aparece arriba a la izquierda en la factura</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Aparece junto a la línea de firma</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Color del PDF (encabezado y franja de pago)</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Símbolo de moneda</translation>
    </message>
    <message>
        <source>DPH</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Sujeto a IVA</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Tipo de IVA (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Plazo de pago (días)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Método de entrega (predeterminado)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Símbolo constante (predeterminado)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostrar el código QR de pago en la factura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>Código QR EPC SEPA generado a partir del IBAN, compatible con las apps bancarias (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Idioma de las facturas</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Idioma predeterminado del documento</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Determina el idioma de las facturas nuevas (IČO/VAT No., DPH/VAT, encabezados del PDF). Puedes cambiarlo en cada factura.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Pie de página (notas en la factura)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>Factura electrónica</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>Añadir sección</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Añadir línea</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nueva factura proforma</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Nuevo presupuesto</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nueva nota de crédito</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nueva factura</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>No se puede crear un documento sin líneas.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Otro documento de este tipo ya tiene el número %1. Introduce otro número.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>No se pueden guardar las líneas del documento.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>No se pudo guardar el documento. Comprueba que la carpeta de datos esté disponible y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Número de factura:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Idioma del documento:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma de la factura / documento</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Proyectos del cliente sin facturar</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Descuento del anticipo</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pago y repetición</translation>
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
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Enlace de pago</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Repetir factura</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>La factura se emitirá y se enviará por correo electrónico al cliente automáticamente. Puedes cancelarlo en cualquier momento.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Incluir proyectos en la factura (solo los no facturados)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>en parte en el documento %1</translation>
    </message>
</context>
</TS>
