<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>¿Descartar los cambios no guardados?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Lo que cambiaste en el formulario no se guardará.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Seguir editando</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>El archivo es demasiado grande (máximo 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>El archivo no es una imagen PNG, JPEG, TIFF, BMP ni GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>No se puede leer la imagen: está dañada o es demasiado grande.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>No se puede guardar la imagen.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Incluso reducida, la imagen ocupa más de 2 MB.</translation>
    </message>
</context>
</TS>
