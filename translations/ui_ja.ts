<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>DiscardChangesDialog</name>
    <message>
        <source>Zahodiť neuložené zmeny?</source>
        <translation>保存していない変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Čo si vo formulári zmenil, sa neuloží.</source>
        <translation>フォームで変更した内容は保存されません。</translation>
    </message>
    <message>
        <source>Zahodiť</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Pokračovať v úprave</source>
        <translation>編集を続ける</translation>
    </message>
</context>
<context>
    <name>DocumentImageImport</name>
    <message>
        <source>Súbor sa nedá otvoriť.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>Súbor je príliš veľký (najviac 40 MB).</source>
        <translation>ファイルが大きすぎます（最大 40 MB）。</translation>
    </message>
    <message>
        <source>Súbor nie je obrázok PNG, JPEG, TIFF, BMP ani GIF.</source>
        <translation>ファイルが PNG、JPEG、TIFF、BMP、GIF のいずれの画像でもありません。</translation>
    </message>
    <message>
        <source>Obrázok sa nedá načítať: je poškodený alebo príliš veľký.</source>
        <translation>画像を読み込めません。破損しているか大きすぎます。</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť.</source>
        <translation>画像を保存できません。</translation>
    </message>
    <message>
        <source>Obrázok je aj po zmenšení väčší ako 2 MB.</source>
        <translation>縮小しても画像が 2 MB を超えています。</translation>
    </message>
</context>
</TS>
