<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>Abandonner les modifications non enregistrées ?</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>Ce que vous avez modifié dans le formulaire ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>Continuer la modification</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>Le fichier est trop volumineux (40 Mo au maximum).</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>Le fichier n&apos;est pas une image PNG, JPEG, TIFF, BMP ou GIF.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>Impossible de lire l&apos;image&#xa0;: elle est endommagée ou trop grande.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>Même réduite, l&apos;image dépasse 2 Mo.</translation>
    </message>
</context>
</TS>
