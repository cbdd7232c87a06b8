<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>tolm::PdfDocumentWriter</name>
    <message>
        <source>Dokument sa nedá nakresliť bez grafického prostredia.</source>
        <translation>Não é possível desenhar o documento sem um ambiente gráfico.</translation>
    </message>
    <message>
        <source>Pre PDF dokument nie je dosť pamäte.</source>
        <translation>Não há memória suficiente para o documento PDF.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo začať.</source>
        <translation>Não foi possível iniciar o documento PDF.</translation>
    </message>
    <message>
        <source>PDF dokument sa nepodarilo dokončiť.</source>
        <translation>Não foi possível concluir o documento PDF.</translation>
    </message>
</context>
</TS>
