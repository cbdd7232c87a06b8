<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>UpdateTexts</name>
    <message>
        <source>Kontrolujem aktualizácie…</source>
        <translation>アップデートを確認しています…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Spúšťam novú verziu…</source>
        <translation>新しいバージョンを起動しています…</translation>
    </message>
    <message>
        <source>Dostupná nová verzia %1 %2</source>
        <translation>%1 の新しいバージョン %2 があります</translation>
    </message>
    <message>
        <source>Odporúčame aktualizovať pre najlepší zážitok.</source>
        <translation>快適にお使いいただくため、アップデートをおすすめします。</translation>
    </message>
    <message>
        <source>Aktualizovať teraz</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Preskočiť túto verziu</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Neskôr</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Túto kópiu %1 spravuje správca balíkov systému: aktualizujte ju cez neho.</source>
        <translation>この %1 はシステムのパッケージマネージャーが管理しています。パッケージマネージャーからアップデートしてください。</translation>
    </message>
    <message>
        <source>Aktualizácia %1 %2</source>
        <translation>%1 を %2 にアップデート</translation>
    </message>
    <message>
        <source>Sťahujem aktualizáciu…</source>
        <translation>アップデートをダウンロードしています…</translation>
    </message>
    <message>
        <source>Sťahujem… %1 MB (%2 %)</source>
        <translation>ダウンロード中… %1 MB (%2 %)</translation>
    </message>
    <message>
        <source>Rozbaľujem a inštalujem…</source>
        <translation>展開してインストールしています…</translation>
    </message>
    <message>
        <source>Zálohujem dáta pred aktualizáciou…</source>
        <translation>アップデート前にデータをバックアップしています…</translation>
    </message>
    <message>
        <source>Inštalujem aktualizáciu…</source>
        <translation>アップデートをインストールしています…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 je aktuálny</source>
        <translation>%1 は最新です</translation>
    </message>
    <message>
        <source>Chyba pri sťahovaní</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Chyba pri inštalácii</source>
        <translation>インストールエラー</translation>
    </message>
    <message>
        <source>Chyba</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Aktualizácia nie je možná</source>
        <translation>アップデートできません</translation>
    </message>
    <message>
        <source>Kontrola aktualizácií zlyhala</source>
        <translation>アップデートの確認に失敗しました</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Toto zostavenie %1 nemá adresu aktualizácií: novú verziu prinesie nové zostavenie (make install) alebo správca balíkov systému.</source>
        <translation>この %1 のビルドにはアップデートのアドレスがありません。新しいバージョンは新しいビルド (make install) またはシステムのパッケージマネージャーで入手してください。</translation>
    </message>
    <message>
        <source>Verzia %1 (build %2) je najnovšia.</source>
        <translation>バージョン %1 (ビルド %2) が最新です。</translation>
    </message>
    <message>
        <source>Nepodarilo sa rozbaliť aktualizáciu.</source>
        <translation>アップデートを展開できませんでした。</translation>
    </message>
    <message>
        <source>Aktualizácia neobsahuje priečinok verzie „%1“, v ktorom by mali byť všetky jej súbory.</source>
        <translation>アップデートに、すべてのファイルを収めるバージョンフォルダー「%1」がありません。</translation>
    </message>
    <message>
        <source>V priečinku verzie „%1“ v aktualizácii chýba program „%2“.</source>
        <translation>アップデートのバージョンフォルダー「%1」にプログラム「%2」がありません。</translation>
    </message>
    <message>
        <source>%1 nebeží z inštalácie, ktorú možno aktualizovať (spustili ste ju priamo z priečinka zostavenia alebo z rozbaleného archívu).

✅ Riešenie — stačí urobiť toto raz:
1. Ukončite %1
2. Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local)
3. Spustite ju z ponuky aplikácií

Od tejto chvíle bude automatická aktualizácia fungovať normálne.</source>
        <translation>%1 はアップデートできるインストールから実行されていません (ビルドフォルダーまたは展開したアーカイブから直接起動しています)。

✅ 解決方法 — 一度だけ行ってください:
1. %1 を終了する
2. 「make install」でユーザー用にインストールする (~/.local へ)
3. アプリケーションメニューから起動する

それ以降は自動アップデートが通常どおり動作します。</translation>
    </message>
    <message>
        <source>%1 je spustená z priečinka, do ktorého nemožno zapisovať.

Nainštalujte ju pre svojho používateľa príkazom „make install“ (do ~/.local) a spustite ju odtiaľ.

Manuálne stiahnutie: %2</source>
        <translation>%1 は書き込みできないフォルダーから実行されています。

「make install」でユーザー用にインストールし (~/.local へ)、そこから起動してください。

手動ダウンロード: %2</translation>
    </message>
    <message>
        <source>%1 je nainštalovaná správcom balíkov systému.

Aktualizujte ju cez správcu balíkov.</source>
        <translation>%1 はシステムのパッケージマネージャーでインストールされています。

パッケージマネージャーでアップデートしてください。</translation>
    </message>
    <message>
        <source>%1

Skúste aktualizovať manuálne z %2.</source>
        <translation>%1

%2 から手動でアップデートしてください。</translation>
    </message>
    <message>
        <source>Informácie o novej verzii sa nepodarilo načítať.

%1</source>
        <translation>新しいバージョンの情報を読み込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Aktualizácia nie je podpísaná.</source>
        <translation>アップデートに署名がありません。</translation>
    </message>
    <message>
        <source>Podpis aktualizácie nie je platný.</source>
        <translation>アップデートの署名が無効です。</translation>
    </message>
    <message>
        <source>Aktualizáciu možno stiahnuť len cez zabezpečené spojenie (https).</source>
        <translation>アップデートは安全な接続 (https) でのみダウンロードできます。</translation>
    </message>
    <message>
        <source>Aktualizácia obsahuje nebezpečnú položku: %1</source>
        <translation>アップデートに危険な項目が含まれています: %1</translation>
    </message>
    <message>
        <source>Aktualizácia je po rozbalení príliš veľká.</source>
        <translation>アップデートは展開後のサイズが大きすぎます。</translation>
    </message>
    <message>
        <source>Stiahnutý súbor je príliš veľký.</source>
        <translation>ダウンロードしたファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Spojenie so serverom sa prerušilo, prišlo len %1 z %2. Skúste to znova neskôr.</source>
        <translation>サーバーとの接続が切断され、%2 のうち %1 しか届きませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Server neposlal žiadne dáta %1 s, sťahovanie sa preto zastavilo. Skúste to znova neskôr.</source>
        <translation>サーバーから %1 秒間データが届かなかったため、ダウンロードを中止しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Server odpovedal stavom HTTP %1.</source>
        <translation>サーバーが HTTP ステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>Odpoveď servera nemá očakávaný tvar.</source>
        <translation>サーバーの応答が想定した形式ではありません。</translation>
    </message>
    <message>
        <source>Záloha dát pred aktualizáciou sa nepodarila, aktualizácia preto nepokračuje.

%1</source>
        <translation>アップデート前のデータのバックアップに失敗したため、アップデートを続行しません。

%1</translation>
    </message>
    <message>
        <source>Nová verzia je nainštalovaná, ale nepodarilo sa ju spustiť. Spustí sa pri ďalšom štarte.</source>
        <translation>新しいバージョンはインストールされましたが、起動できませんでした。次回の起動時に起動します。</translation>
    </message>
    <message>
        <source>Verzia %1 práve beží.</source>
        <translation>バージョン %1 は現在実行中です。</translation>
    </message>
</context>
</TS>
