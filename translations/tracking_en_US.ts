<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Turn off reminders</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Name and save your project</translation>
    </message>
</context>
</TS>
