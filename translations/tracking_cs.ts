<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Vypnout upozornění</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Pojmenuj a ulož si projekt</translation>
    </message>
</context>
</TS>
