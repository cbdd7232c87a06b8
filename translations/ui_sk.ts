<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Súbor sa nedá otvoriť.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Súbor je príliš veľký (najviac 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Obrázok sa nedá uložiť.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Obrázok je aj po zmenšení väčší ako 2 MB.</translation>
    </message>
</context>
</TS>
