<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Přiřadit zakázky klientovi</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Žádné zakázky. Nejprve vytvoř zakázky v okně Projekty.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Vyber zakázky, které patří klientovi %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Přesunout zakázku?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>Zakázka „%1“ patří klientovi %2. Přesunout ji ke klientovi %3? Její čas se pak počítá jen u něj.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Zakázky</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Vystavit fakturu</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Celkový čas</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Celkový honorář</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Uhrazené</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Neuhrazené</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Odebrat zakázku klientovi</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>V této zakázce nejsou žádné projekty</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>uhrazeno</translation>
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
        <translation>Fakturační údaje</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Odebrat zakázku klientovi?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Projekty zůstanou beze změny, jen se od tohoto klienta odpojí.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Přiřadit zakázku</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Žádné zakázky. Klikni nahoře na tlačítko Přiřadit zakázku.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Stát</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Upravit klienta</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nový klient</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Jméno / kontakt</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Fakturační údaje</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Ulice a číslo</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Město</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PSČ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Stát</translation>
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
        <translation>Poznámky…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Vytvořit</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>neuhrazeno: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n zakázka</numerusform>
            <numerusform>%n zakázky</numerusform>
            <numerusform>%n zakázek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Jméno A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Jméno Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Nejnovější</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Nejstarší</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Vyber klienta</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Klikni na klienta vlevo</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Seřadit klienty</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Hledat klienta…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Vymazat hledání</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Žádní klienti</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Skrýt pohledávky</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Zobrazit pohledávky</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Skrýt skryté klienty</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Zobrazit skryté klienty</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Všichni klienti jsou skrytí</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Zobrazíš je kliknutím na ikonu oka na liště nástrojů</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Žádné výsledky</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Hledání neodpovídá žádný klient</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Zobrazit klienta</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Skrýt klienta</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Smazat klienta</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Smazat klienta?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Opravdu chceš smazat klienta „%1“? Tuto akci nelze vrátit.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Nový klient</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Přidej klienta přes + a přiřaď mu zakázky</translation>
    </message>
</context>
</TS>
