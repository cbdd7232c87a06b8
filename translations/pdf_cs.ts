<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>tolm::PdfDocumentWriter</name>
    <message>
        <source>Dokument sa nedá nakresliť bez grafického prostredia.</source>
        <translation>Dokument nelze vykreslit bez grafického prostředí.</translation>
    </message>
    <message>
        <source>Pre PDF dokument nie je dosť pamäte.</source>
        <translation>Pro PDF dokument není dost paměti.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo začať.</source>
        <translation>PDF dokument se nepodařilo začít.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo dokončiť.</source>
        <translation>PDF dokument se nepodařilo dokončit.</translation>
    </message>
</context>
</TS>
