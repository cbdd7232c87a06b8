<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="sk">
<context>
    <name>tolm::PdfDocumentWriter</name>
    <message>
        <source>Dokument sa nedá nakresliť bez grafického prostredia.</source>
        <translation>Le document ne peut pas être dessiné sans environnement graphique.</translation>
    </message>
    <message>
        <source>Pre PDF dokument nie je dosť pamäte.</source>
        <translation>Mémoire insuffisante pour le document PDF.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo začať.</source>
        <translation>Le document PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo dokončiť.</source>
        <translation>Le document PDF n&apos;a pas pu être terminé.</translation>
    </message>
</context>
</TS>
