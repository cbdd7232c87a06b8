<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>InvoiceType</name>
    <message>
        <source>Faktúra</source>
        <comment>Invoice type</comment>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Zálohová faktúra</source>
        <comment>Proforma invoice type</comment>
        <translation>Proforma invoice</translation>
    </message>
    <message>
        <source>Cenová ponuka</source>
        <comment>Quote type</comment>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Dobropis</source>
        <comment>Credit note type</comment>
        <translation>Credit note</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>recurring_none</source>
        <translation>Does not repeat</translation>
    </message>
    <message>
        <source>recurring_weekly</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>recurring_monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>recurring_quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>recurring_yearly</source>
        <translation>Yearly</translation>
    </message>
</context>
</TS>
