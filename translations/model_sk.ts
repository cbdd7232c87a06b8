<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Faktúra</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Zálohová faktúra</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Cenová ponuka</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Dobropis</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>recurring_none</source>
        <translation>Neopakovať</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Týždenne</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Mesačne</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Štvrťročne</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Ročne</translation>
    </message>
</context>
</TS>
