<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Отключить напоминания</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Назовите и сохраните проект</translation>
    </message>
</context>
</TS>
