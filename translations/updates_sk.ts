<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Kontrolujem aktualizácie…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>Dostupná nová verzia</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Spúšťam novú verziu…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>Dostupná nová verzia %1 %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>Odporúčame aktualizovať pre najlepší zážitok.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Aktualizovať teraz</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Preskočiť túto verziu</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Neskôr</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Aktualizácia %1 %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Sťahujem aktualizáciu…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Sťahujem… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Rozbaľujem a inštalujem…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Zálohujem dáta pred aktualizáciou…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Inštalujem aktualizáciu…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 je aktuálny</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Chyba pri sťahovaní</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Chyba pri inštalácii</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Aktualizácia nie je možná</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Kontrola aktualizácií zlyhala</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Aktualizácie</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>Verzia %1 (build %2) je najnovšia.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>Nepodarilo sa rozbaliť aktualizáciu.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Skúste aktualizovať manuálne z %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>Informácie o novej verzii sa nepodarilo načítať.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>Aktualizácia nie je podpísaná.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>Podpis aktualizácie nie je platný.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>Aktualizácia obsahuje nebezpečnú položku: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>Aktualizácia je po rozbalení príliš veľká.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>Stiahnutý súbor je príliš veľký.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>Server odpovedal stavom HTTP %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>Odpoveď servera nemá očakávaný tvar.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>Verzia %1 práve beží.</translation>
    </message>
</context>
</TS>
