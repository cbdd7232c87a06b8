<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Disattiva i promemoria</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Dai un nome al progetto e salvalo</translation>
    </message>
</context>
</TS>
