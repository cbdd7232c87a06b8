<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Ročný cieľ</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Zobraziť lištu cieľa v hlavnom okne</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Ročný cieľ tržieb</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Počítať tržby bez DPH</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>Lišta ukazuje, akú časť tohtoročného cieľa už tvoje faktúry dosiahli.</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Posledná záloha: %1 (záloh: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Veľkosť priečinka: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Všetky aktuálne dáta aj nastavenia (dodávateľ, IBAN, číslovanie dokladov, e-mailový účet) sa nahradia zálohou z %1 a Tolm sa reštartuje.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Automatická záloha každú hodinu</translation>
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
        <translation>Automatická záloha každých 12 hodín</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Automatická záloha raz denne</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Automatická záloha každé 2 dni</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Automatická záloha každých 8 hodín a po zmenách</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Elektronická faktúra</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formát e-faktúry</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Verzia %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Odosiela sa…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Spustiť so systémom</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logo firmy</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faktúry</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Mena</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Symbol meny</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Zobraziť QR kód platby na faktúre</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
