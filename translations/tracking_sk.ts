<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
