<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Presunúť zákazku?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhradené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhradené</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>uhradené</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>IČO</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>IČ DPH</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation type="unfinished">Štát</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Meno / kontakt</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefón</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Ulica a číslo</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Mesto</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Štát</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>IČO</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>DIČ</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>IČ DPH</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvoriť</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n zákazka</numerusform>
            <numerusform>%n zákazky</numerusform>
            <numerusform>%n zákaziek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Zoradiť</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazať hľadanie</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
