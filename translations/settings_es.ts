<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Usa el idioma del sistema. Cámbialo para usar otro idioma.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>El cambio se aplicará al reiniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Antes de la actualización  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Antes del restablecimiento  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 horas (predeterminado)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 horas</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>No se puede escribir en la carpeta de copias de seguridad «%1».</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>No se pudieron copiar los datos: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>La copia de los datos no superó la comprobación: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>No se pudo escribir el archivo de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>No se pudo abrir la copia de seguridad: no es un archivo zip o está dañada.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>La copia de seguridad no contiene datos de la aplicación.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Copia de seguridad rechazada: su archivo «%1» tiene una ruta peligrosa.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Copia de seguridad rechazada: «%1» no es un archivo normal.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Copia de seguridad rechazada: sus datos ocupan más de %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>No se pudieron leer los datos de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>No se pudieron guardar los datos de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>No se pudieron abrir los datos de la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Copia de seguridad rechazada: no contiene la base de datos.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Copia de seguridad rechazada: sus datos están dañados (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Copia de seguridad rechazada: sus datos no pertenecen a esta aplicación.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>La copia de seguridad la creó una versión más reciente de la aplicación; esta no puede restaurarla.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>No se pudo preparar la copia de seguridad para restaurarla: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>No se pudieron poner en uso los datos restaurados: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>No se pudieron leer los ajustes de la copia de seguridad (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>La copia preparada para restaurar («%1») ya no está en la carpeta de copias de seguridad.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>No se pudo hacer la copia de seguridad, así que no se ha eliminado nada. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>No se pudieron eliminar los datos: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Los datos se han eliminado, pero no se pudo reiniciar Tolm (%1). Ábrelo tú mismo.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Ventanas de otras aplicaciones</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Disponible — Tolm lee los nombres de las ventanas y los proyectos</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>No disponible — el seguimiento automático no funciona</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Las ventanas de otras aplicaciones se pueden leer en una sesión X11 (Xorg) y en las aplicaciones que se ejecutan a través de XWayland. Inicia una sesión X11 y vuelve a abrir Tolm.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Tiempo de inactividad</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Disponible — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>No disponible — la inactividad no detiene el temporizador (sí lo detienen el cambio a otra app o la suspensión)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Detener por inactividad: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Margen al cambiar de app: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Sin redondeo</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Al alza, de 15 en 15 minutos</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Al alza, de 30 en 30 minutos</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Objetivo anual</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Mostrar la barra del objetivo en la ventana principal</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Objetivo anual de ingresos</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Contar los ingresos sin IVA</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>La barra muestra qué parte del objetivo de este año han alcanzado ya tus facturas.</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Última copia: %1 (copias: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Tamaño de la carpeta: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Todos los datos y ajustes actuales (vendedor, IBAN, numeración de documentos, cuenta de correo) se sustituirán por la copia de seguridad del %1 y Tolm se reiniciará.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Copia automática cada hora</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Copia automática cada 2 horas</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Copia automática cada 4 horas</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Copia automática cada 12 horas</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Copia automática una vez al día</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Copia automática cada 2 días</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Copia automática cada 8 horas y tras los cambios</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Factura electrónica</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato de factura electrónica</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Las copias están en la nube — a salvo aunque pierdas el ordenador.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Frecuencia personalizada</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Hacer copia cada</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>El cambio se aplica al instante.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Carpeta personalizada</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Esta carpeta no está en la nube. Si le pasa algo al ordenador, las copias de seguridad pueden perderse. Te recomendamos una carpeta sincronizada con Nextcloud, Dropbox, Syncthing u otro servicio.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Restaurar una copia</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ La restauración sustituye todos los datos actuales. La app se reiniciará automáticamente.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>No hay copias de seguridad</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Restablecer todos los datos</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Elimina todos los proyectos, sesiones y ajustes. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>No se ha elegido ninguna carpeta</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Todavía no se ha hecho ninguna copia</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Elige una copia…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Haciendo la copia previa al restablecimiento…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Preparando la copia para restaurarla…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Haciendo la copia…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>La última copia ha fallado: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Elegir la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>¿Restaurar la copia de seguridad?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Restaurar y reiniciar</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>No se puede restaurar la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>La copia de seguridad se restaurará en el próximo inicio, pero no se pudo reiniciar Tolm (%1). Ciérralo y ábrelo tú mismo.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>El restablecimiento no está disponible en esta compilación.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>¿Restablecer todos los datos?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Primero se hará una copia de seguridad que nunca se elimina automáticamente. Después se eliminarán todos los proyectos, sesiones, clientes, documentos, ajustes y la contraseña de la cuenta de correo, y Tolm se reiniciará. Podrás recuperar los datos restaurando esa copia (marcada como «Antes del restablecimiento»).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>El puerto debe ser un número entre 1 y 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Activado: cifrado desde el inicio (puerto 465). Desactivado: STARTTLS (puerto 587) — la conexión siempre va cifrada.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Datos de acceso</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>Correo (usuario)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Nombre Apellido / Empresa</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Nombre del remitente</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Contraseña / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>En Gmail, usa una &lt;b&gt;App Password&lt;/b&gt; (no tu contraseña habitual). Créala en: myaccount.google.com → Seguridad → Contraseñas de aplicaciones.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Prueba de envío</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Correo de prueba</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Enviar prueba</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>El llavero no está disponible, así que la contraseña no se puede leer ni guardar: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>No se pudo guardar la contraseña en el llavero: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Enviando…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Mostrar el tiempo junto al icono de la bandeja</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Aviso de proyecto sin nombre</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Si trabajas más de 20 segundos en un proyecto llamado Untitled o New File, aparecerá un aviso.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>No se pudo cambiar el inicio automático: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>No se pudo reiniciar Tolm (%1). Ciérralo y ábrelo tú mismo; el idioma elegido se aplicará en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Color del PDF de la factura</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Imagen de marca en el PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Nombre Apellido</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Tarifa por hora predeterminada</translation>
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
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostrar el código QR de pago en la factura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>Código QR EPC SEPA a partir del IBAN — compatible con las apps bancarias (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Define el color del encabezado de la tabla y de la franja inferior con el resumen del pago.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Ajustes de Tolm</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>Si no usas el ratón ni el teclado durante estos minutos, el temporizador se detiene automáticamente.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Cuando cambias a otra app (p. ej., el navegador), el temporizador sigue en marcha durante este tiempo.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Nota rápida tras la sesión</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Una ventana al terminar una sesión en una app sin proyectos (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Redondear el tiempo al exportar</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>El redondeo solo se aplica al exportar — los registros originales no cambian.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Acceso al escritorio</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Volver a comprobar</translation>
    </message>
</context>
</TS>
