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
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Ajustes de Tolm</translation>
    </message>
</context>
</TS>
