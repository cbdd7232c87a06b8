<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Aufträge dem Kunden zuordnen</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Keine Aufträge. Lege zuerst Aufträge im Fenster Projekte an.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Wähle die Aufträge, die zum Kunden %1 gehören.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Auftrag verschieben?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>Der Auftrag „%1“ gehört zum Kunden %2. Zum Kunden %3 verschieben? Seine Zeit zählt dann nur dort.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Rechnung stellen</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Honorar gesamt</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Auftrag vom Kunden entfernen</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>Keine Projekte in diesem Auftrag</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Firmen-ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Rechnungsdaten</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Auftrag vom Kunden entfernen?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Die Projekte bleiben unverändert; sie werden nur von diesem Kunden gelöst.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Auftrag zuordnen</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Keine Aufträge. Klicke oben auf Auftrag zuordnen.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Kunden bearbeiten</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Neuer Kunde</translation>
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
        <translation>Name / Kontakt</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Rechnungsdaten</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Straße und Hausnummer</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Firmen-ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Notizen…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>offen: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n Auftrag</numerusform>
            <numerusform>%n Aufträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Name A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Name Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Älteste</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Wähle einen Kunden</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Klicke links auf einen Kunden</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Kunden sortieren</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Kunden suchen…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Keine Kunden</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Forderungen ausblenden</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Forderungen anzeigen</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Ausgeblendete Kunden verbergen</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Ausgeblendete Kunden anzeigen</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Alle Kunden sind ausgeblendet</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Klicke auf das Augensymbol in der Symbolleiste, um sie anzuzeigen</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Kein Kunde passt zur Suche</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Kunden einblenden</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Kunden ausblenden</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Kunden löschen</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Kunden löschen?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Möchtest du den Kunden „%1“ wirklich löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Lege mit + einen Kunden an und ordne ihm Aufträge zu</translation>
    </message>
</context>
</TS>
