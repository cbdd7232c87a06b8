<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Erinnerungen ausschalten</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Benenne und speichere dein Projekt</translation>
    </message>
</context>
</TS>
