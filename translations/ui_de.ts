<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Ungespeicherte Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Was du im Formular geändert hast, wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Weiter bearbeiten</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Die Datei lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Die Datei ist zu groß (höchstens 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Die Datei ist kein PNG-, JPEG-, TIFF-, BMP- oder GIF-Bild.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Das Bild lässt sich nicht lesen: Es ist beschädigt oder zu groß.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Das Bild lässt sich nicht speichern.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Das Bild ist auch verkleinert größer als 2 MB.</translation>
    </message>
</context>
</TS>
