<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="sk">
<context>
    <name>tolm::PdfDocumentWriter</name>
    <message>
        <source>Dokument sa nedá nakresliť bez grafického prostredia.</source>
        <translation>Документ нельзя отрисовать без графической среды.</translation>
    </message>
    <message>
        <source>Pre PDF dokument nie je dosť pamäte.</source>
        <translation>Недостаточно памяти для PDF-документа.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo začať.</source>
        <translation>Не удалось начать PDF-документ.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo dokončiť.</source>
        <translation>Не удалось завершить PDF-документ.</translation>
    </message>
</context>
</TS>
