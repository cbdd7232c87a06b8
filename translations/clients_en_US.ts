<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Assign jobs to the client</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>No jobs. Create jobs in the Projects window first.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Choose the jobs that belong to the client %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Move the job?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>The job “%1” belongs to the client %2. Move it to the client %3? Its time then counts only there.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Jobs</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Issue invoice</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Total time</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Total fee</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Remove job from client</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>No projects in this job</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Billing details</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Remove job from client?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>The projects stay untouched; they are only detached from this client.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Assign job</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>No jobs. Click the Assign job button above.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Edit client</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Name / contact</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Billing details</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Street and number</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>City</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>ZIP/postal code</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>Company ID</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Notes...</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>unpaid: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n job</numerusform>
            <numerusform>%n jobs</numerusform>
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
        <translation>Newest</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Select a client</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Click a client on the left</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Sort clients</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Search clients…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>No clients</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Hide receivables</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Show receivables</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Hide hidden clients</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Show hidden clients</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>All clients are hidden</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Click the eye icon in the toolbar to show them</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>No client matches the search</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Show client</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Hide client</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Delete client</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Delete client?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Do you really want to delete the client &quot;%1&quot;? This cannot be undone.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Add a client with + and assign jobs to it</translation>
    </message>
</context>
</TS>
