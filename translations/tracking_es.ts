<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Desactivar avisos</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Pon nombre a tu proyecto y guárdalo</translation>
    </message>
</context>
</TS>
