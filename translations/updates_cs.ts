<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Kontroluji aktualizace…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Je dostupná nová verze</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Spouštím novou verzi…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Je dostupná nová verze %1 %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Doporučujeme aktualizovat pro nejlepší zážitek.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Aktualizovat nyní</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Tuto kopii %1 spravuje správce balíčků systému: aktualizujte ji přes něj.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Aktualizace %1 %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Stahuji aktualizaci…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Stahuji… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Rozbaluji a instaluji…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Zálohuji data před aktualizací…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Instaluji aktualizaci…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 je aktuální</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Chyba při stahování</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Chyba při instalaci</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Aktualizace není možná</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Kontrola aktualizací selhala</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Toto sestavení %1 nemá adresu aktualizací: novou verzi přinese nové sestavení (make install) nebo správce balíčků systému.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>Verze %1 (build %2) je nejnovější.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Aktualizaci se nepodařilo rozbalit.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>Aktualizace neobsahuje složku verze „%1“, ve které by měly být všechny její soubory.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>Ve složce verze „%1“ v aktualizaci chybí program „%2“.</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 neběží z instalace, kterou lze aktualizovat (spustili jste ji přímo ze složky sestavení nebo z rozbaleného archivu).

✅ Řešení — stačí to udělat jednou:
1. Ukončete %1
2. Nainstalujte ji pro svého uživatele příkazem „make install“ (do ~/.local)
3. Spusťte ji z nabídky aplikací

Od té chvíle bude automatická aktualizace fungovat normálně.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 je spuštěna ze složky, do které nelze zapisovat.

Nainstalujte ji pro svého uživatele příkazem „make install“ (do ~/.local) a spusťte ji odtamtud.

Ruční stažení: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 je nainstalována správcem balíčků systému.

Aktualizujte ji přes správce balíčků.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Zkuste aktualizovat ručně z %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Informace o nové verzi se nepodařilo načíst.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>Aktualizace není podepsaná.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>Podpis aktualizace není platný.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>Aktualizaci lze stáhnout jen přes zabezpečené spojení (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>Aktualizace obsahuje nebezpečnou položku: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>Aktualizace je po rozbalení příliš velká.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Stažený soubor je příliš velký.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>Spojení se serverem se přerušilo, dorazilo jen %1 z %2. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Server neposlal žádná data %1 s, stahování se proto zastavilo. Zkuste to znovu později.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Server odpověděl stavem HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>Odpověď serveru nemá očekávaný tvar.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>Záloha dat před aktualizací se nezdařila, aktualizace proto nepokračuje.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>Nová verze je nainstalovaná, ale nepodařilo se ji spustit. Spustí se při příštím startu.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>Verze %1 právě běží.</translation>
    </message>
</context>
</TS>
