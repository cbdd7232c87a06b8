<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Discard unsaved changes?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>What you changed in the form will not be saved.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Keep editing</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>The file is too large (40 MB at most).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>The file is not a PNG, JPEG, TIFF, BMP or GIF image.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>The image cannot be read: it is damaged or too large.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>The image cannot be stored.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Even scaled down, the image is larger than 2 MB.</translation>
    </message>
</context>
</TS>
