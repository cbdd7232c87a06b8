<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Desativar lembretes</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Dê um nome ao projeto e salve-o</translation>
    </message>
</context>
</TS>
