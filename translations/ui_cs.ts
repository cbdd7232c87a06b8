<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Zahodit neuložené změny?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Co jsi ve formuláři změnil, se neuloží.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Pokračovat v úpravách</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Soubor je příliš velký (nejvýše 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Soubor není obrázek PNG, JPEG, TIFF, BMP ani GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Obrázek nelze načíst: je poškozený nebo příliš velký.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Obrázek nelze uložit.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Obrázek je i po zmenšení větší než 2 MB.</translation>
    </message>
</context>
</TS>
