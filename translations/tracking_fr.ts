<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>Désactiver les rappels</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>Nommez et enregistrez votre projet</translation>
    </message>
</context>
</TS>
