<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="sk">
<context>
    <name>BrowserTabs</name>
    <message>
        <source>Používateľ nemá priečinok pre sokety ($XDG_RUNTIME_DIR).</source>
        <translation>ユーザーにソケット用のフォルダー（$XDG_RUNTIME_DIR）がありません。</translation>
    </message>
    <message>
        <source>Adresy kariet prijíma iná spustená kópia Tolmu.</source>
        <translation>タブのアドレスは、実行中の別の Tolm が受け取っています。</translation>
    </message>
    <message>
        <source>Tolm nemôže prijímať adresy kariet prehliadačov: %1</source>
        <translation>Tolm はブラウザーのタブのアドレスを受け取れません: %1</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: prehliadače nepoznajú Tolm. Spusti „tolm --install-browser-hosts“ a pridaj do prehliadača rozšírenie Tolm (postup je v README).</source>
        <translation>ブラウザーのタブからプロジェクトを選択できません。ブラウザーが Tolm を認識していません。「tolm --install-browser-hosts」を実行し、ブラウザーに Tolm 拡張機能を追加してください（手順は README にあります）。</translation>
    </message>
    <message>
        <source>Karty prehliadača nevyberajú projekt: žiadny prehliadač s rozšírením Tolm sa neohlásil. Pridaj rozšírenie do prehliadača (postup je v README).</source>
        <translation>ブラウザーのタブからプロジェクトを選択できません。Tolm 拡張機能を入れたブラウザーから応答がありません。ブラウザーに拡張機能を追加してください（手順は README にあります）。</translation>
    </message>
    <message>
        <source>%1 (proces %2) nehlási adresu karty: nemá rozšírenie Tolm, alebo ho ešte nespustil.</source>
        <translation>%1（プロセス %2）がタブのアドレスを送ってきません。Tolm 拡張機能がないか、まだ起動していません。</translation>
    </message>
</context>
<context>
    <name>FreedesktopFileReveal</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>WindowAccess</name>
    <message>
        <source>Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. Prihlás sa do relácie X11 (Xorg).</source>
        <translation>Wayland セッションでは他のアプリのウィンドウを読み取れないため、自動記録は機能しません。X11（Xorg）セッションにログインしてください。</translation>
    </message>
    <message>
        <source>Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.</source>
        <translation>X11 ディスプレイがないため、他のアプリのウィンドウを読み取れません。</translation>
    </message>
    <message>
        <source>X server neodpovedá. Pripojenie sa obnoví automaticky.</source>
        <translation>X サーバーが応答しません。接続は自動的に復旧します。</translation>
    </message>
    <message>
        <source>Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.</source>
        <translation>ウィンドウマネージャーがウィンドウ一覧（EWMH）を公開していないため、他のアプリのウィンドウを読み取れません。</translation>
    </message>
</context>
</TS>
