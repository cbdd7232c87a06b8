<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Scartare le modifiche non salvate?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Ciò che hai modificato nel modulo non verrà salvato.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Continua a modificare</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Il file è troppo grande (massimo 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Il file non è un’immagine PNG, JPEG, TIFF, BMP o GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Impossibile leggere l’immagine: è danneggiata o troppo grande.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Impossibile salvare l’immagine.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Anche ridotta, l’immagine supera i 2 MB.</translation>
    </message>
</context>
</TS>
