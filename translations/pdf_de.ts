<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>tolm::PdfDocumentWriter</name>
    <message>
        <source>Dokument sa nedá nakresliť bez grafického prostredia.</source>
        <translation>Das Dokument lässt sich ohne grafische Oberfläche nicht zeichnen.</translation>
    </message>
    <message>
        <source>Pre PDF dokument nie je dosť pamäte.</source>
        <translation>Für das PDF-Dokument reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo začať.</source>
        <translation>Das PDF-Dokument konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo dokončiť.</source>
        <translation>Das PDF-Dokument konnte nicht fertiggestellt werden.</translation>
    </message>
</context>
</TS>
