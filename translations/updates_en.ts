<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>Starting the new version…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>A new version of %1 is available: %2</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>We recommend updating for the best experience.</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>This copy of %1 is managed by the system&apos;s package manager: update it there.</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>Updating %1 to %2</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>Downloading the update…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>Downloading… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>Unpacking and installing…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>Backing up your data before the update…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>Installing the update…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 is up to date</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>Download error</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>Installation error</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>Update not possible</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>Update check failed</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>This build of %1 has no update address: a new version comes with a new build (make install) or from the system&apos;s package manager.</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>Version %1 (build %2) is the latest.</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>The update could not be unpacked.</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>The update has no version folder “%1” to hold all its files.</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>The version folder “%1” of the update lacks the program “%2”.</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 is not running from an installation that can be updated (you started it straight from the build folder or from an unpacked archive).

✅ Solution — you only need to do this once:
1. Quit %1
2. Install it for your user with “make install” (into ~/.local)
3. Start it from the applications menu

From then on automatic updates will work normally.</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 is running from a folder that cannot be written to.

Install it for your user with “make install” (into ~/.local) and start it from there.

Manual download: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 was installed by the system&apos;s package manager.

Update it with the package manager.</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

Try updating manually from %2.</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>The information about the new version could not be loaded.

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>The update is not signed.</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>The update&apos;s signature is not valid.</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>The update can only be downloaded over a secure connection (https).</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>The update contains an unsafe entry: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>The update is too large once unpacked.</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>The downloaded file is too large.</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>The connection to the server broke off; only %1 of %2 arrived. Try again later.</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>The server sent no data for %1 s, so the download stopped. Try again later.</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>The server answered with HTTP status %1.</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>The server&apos;s answer does not have the expected form.</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>The backup of your data before the update failed, so the update does not go on.

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>The new version is installed but could not be started. It will start the next time.</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>Version %1 is running right now.</translation>
    </message>
</context>
</TS>
