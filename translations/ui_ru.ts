<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Отменить несохранённые изменения?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Изменения в форме не будут сохранены.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Продолжить редактирование</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Не удаётся открыть файл.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Файл слишком большой (не более 40 МБ).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Файл не является изображением PNG, JPEG, TIFF, BMP или GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Не удаётся прочитать изображение: оно повреждено или слишком велико.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Не удаётся сохранить изображение.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Даже после уменьшения изображение больше 2 МБ.</translation>
    </message>
</context>
</TS>
