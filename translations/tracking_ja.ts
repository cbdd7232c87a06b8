<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="sk">
<context>
    <name>UntitledNotification</name>
    <message>
        <source>Vypnúť upozornenia</source>
        <translation>リマインダーをオフにする</translation>
    </message>
    <message>
        <source>Pomenuj a ulož si projekt</source>
        <translation>プロジェクトに名前を付けて保存してください</translation>
    </message>
</context>
</TS>
