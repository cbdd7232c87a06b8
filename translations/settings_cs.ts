<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Používá jazyk systému. Pro jiný jazyk ho změň.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>Změna se projeví po restartu aplikace.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Před aktualizací  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Před resetem  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 hodiny</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 hodiny</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 hodin (výchozí)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 hodin</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 hodin</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>Do složky záloh „%1“ nelze zapisovat.</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Data se nepodařilo zkopírovat: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>Kopie dat neprošla kontrolou: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Archiv zálohy se nepodařilo zapsat: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Zálohu se nepodařilo otevřít: není to archiv ZIP nebo je poškozená.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>V záloze nejsou žádná data aplikace.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Záloha byla odmítnuta: soubor „%1“ v ní má nebezpečnou cestu.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Záloha byla odmítnuta: „%1“ v ní není obyčejný soubor.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Záloha byla odmítnuta: data v ní jsou větší než %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Data ze zálohy se nepodařilo přečíst: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Data ze zálohy se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Data ze zálohy se nepodařilo otevřít: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Záloha byla odmítnuta: neobsahuje databázi.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Záloha byla odmítnuta: data v ní jsou poškozená (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Záloha byla odmítnuta: data v ní nepatří této aplikaci.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>Zálohu vytvořila novější verze aplikace; tato ji neumí obnovit.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Zálohu se nepodařilo připravit k obnovení: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Obnovená data se nepodařilo použít: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Nastavení v záloze se nepodařilo přečíst (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>Záloha připravená k obnovení („%1“) už není ve složce záloh.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>Zálohu se nepodařilo vytvořit, proto se nic nesmazalo. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Data se nepodařilo smazat: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Data jsou smazaná, ale Tolm se nepodařilo znovu spustit (%1). Spusť ho ručně.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Sledování</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Fakturace</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>O aplikaci</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Okna jiných aplikací</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Dostupné — Tolm čte názvy oken a projektů</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Nedostupné — automatické sledování nefunguje</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>Okna jiných aplikací lze číst v relaci X11 (Xorg) a v aplikacích běžících přes XWayland. Přihlas se do relace X11 a spusť Tolm znovu.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Doba nečinnosti</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Dostupná</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Dostupná — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Nedostupná — nečinnost časovač nezastaví (zastaví ho přepnutí do jiné aplikace nebo režim spánku)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Zastavit při nečinnosti: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Tolerance po přepnutí: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Bez zaokrouhlování</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Nahoru na 15 minut</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Nahoru na 30 minut</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Roční cíl</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Zobrazit lištu cíle v hlavním okně</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Roční cíl tržeb</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Počítat tržby bez DPH</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>Lišta ukazuje, jakou část letošního cíle už tvé faktury dosáhly.</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Poslední záloha: %1 (záloh: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Velikost složky: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Všechna aktuální data i nastavení (dodavatel, IBAN, číslování dokladů, e-mailový účet) se nahradí zálohou z %1 a Tolm se restartuje.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Automatická záloha každou hodinu</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Automatická záloha každé 2 hodiny</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Automatická záloha každé 4 hodiny</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Automatická záloha každých 12 hodin</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Automatická záloha jednou denně</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Automatická záloha každé 2 dny</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Automatická záloha každých 8 hodin a po změnách</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Elektronická faktura</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formát e-faktury</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnostika</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Automatická záloha</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Zálohy jsou online — v bezpečí i při ztrátě počítače.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Zálohovat teď</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Vlastní frekvence zálohování</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Interval zálohování</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>Změna se projeví okamžitě.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Vlastní složka záloh</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Tato složka není online. Pokud se s počítačem něco stane, zálohy se mohou ztratit. Doporučujeme složku, kterou synchronizuje Nextcloud, Dropbox, Syncthing nebo jiná služba.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Složku se nepodařilo otevřít: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Obnovit zálohu</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ Obnovení nahradí všechna aktuální data. Aplikace se automaticky restartuje.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Žádné zálohy nejsou k dispozici</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Nebezpečná zóna</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Resetovat všechna data</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Smaže všechny projekty, relace a nastavení. Nelze vrátit.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Není vybrána žádná složka</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Záloha ještě nebyla vytvořena</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Vyber zálohu…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Vytváří se záloha před resetem…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Záloha se připravuje k obnovení…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Zálohuje se…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>Poslední záloha selhala: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Vybrat složku záloh</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Obnovit zálohu?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Obnovit a restartovat</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>Zálohu nelze obnovit: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>Záloha se obnoví při dalším spuštění, ale Tolm se nepodařilo znovu spustit (%1). Ukonči ho a spusť ho ručně.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>Reset není v tomto sestavení dostupný.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Resetovat všechna data?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Nejprve se vytvoří záloha, která se nikdy automaticky nesmaže. Potom se smažou všechny projekty, relace, klienti, doklady, nastavení i heslo e-mailového účtu a Tolm se restartuje. Data lze vrátit obnovením této zálohy (označené „Před resetem“).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>Port musí být číslo od 1 do 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP server</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Zapnuto: šifrování od začátku (port 465). Vypnuto: STARTTLS (port 587) — spojení je šifrované vždy.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Přihlašovací údaje</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-mail (login)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Jméno Příjmení / Firma</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Jméno odesílatele</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Heslo / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Pro Gmail použij &lt;b&gt;App Password&lt;/b&gt; (ne běžné heslo). Vygeneruj ho na: myaccount.google.com → Zabezpečení → Hesla aplikací.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Test odesílání</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>Testovací e-mail</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Odeslat test</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>Klíčenka není dostupná, heslo nelze přečíst ani uložit: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Heslo se nepodařilo uložit do klíčenky: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Odesílá se…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Jazyk aplikace</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Spouštět se systémem</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Zobrazit čas sledování u ikony na panelu</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Upozornění na nepojmenovaný projekt</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Pokud pracuješ déle než 20 sekund na projektu s názvem Untitled nebo New File, zobrazí se upozornění.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Automatické spouštění se nepodařilo změnit: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm se nepodařilo znovu spustit (%1). Ukonči ho a spusť ho ručně; zvolený jazyk se použije při dalším spuštění.</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Barva PDF faktury</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Branding v PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Tvoje jméno</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Jméno Příjmení</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo firmy</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktury</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Výchozí hodinová sazba</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Symbol měny</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zobrazit QR kód platby na faktuře</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>EPC SEPA QR kód z IBAN — funguje s bankovními aplikacemi (SK, CZ, EU).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Určuje barvu záhlaví tabulky a spodního pruhu s platebním souhrnem.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Vybrat logo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Obrázky (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Nastavení Tolm</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Časovač</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>Když tolik minut nepoužiješ myš ani klávesnici, časovač se automaticky zastaví.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Když přepneš do jiné aplikace (např. do prohlížeče), časovač poběží ještě po tuto dobu.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Rychlá poznámka po relaci</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Okno po skončení relace v aplikaci bez projektů (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Zaokrouhlit čas při exportu</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>Zaokrouhlování se použije jen při exportu — původní záznamy zůstanou beze změny.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Přístup k ploše</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Zkontrolovat znovu</translation>
    </message>
</context>
</TS>
