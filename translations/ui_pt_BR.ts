<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Descartar as alterações não salvas?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>O que você alterou no formulário não será salvo.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Continuar editando</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>O arquivo é grande demais (no máximo 40 MB).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>O arquivo não é uma imagem PNG, JPEG, TIFF, BMP nem GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Não é possível ler a imagem: está danificada ou é grande demais.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Não é possível salvar a imagem.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Mesmo reduzida, a imagem tem mais de 2 MB.</translation>
    </message>
</context>
</TS>
