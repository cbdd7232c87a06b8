<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>切り替え中 — タイマー稼働中</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>作業中</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>クリエイティブアプリなし</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>記録中</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  /  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>レポートと書き出し</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>次へ →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>アプリケーションのウィンドウへのアクセス</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>Tolm は作業中のアプリケーションのウィンドウから、アクティブなプロジェクトの名前を読み取ります。そのために X11 または XWayland のセッションが必要です。</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>コンピュータの起動時に Tolm を自動的に起動しますか？</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>時給</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>報酬の計算に使う標準の時給を設定してください。あとからプロジェクトごとに変更することもできます。</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>%1 では何をしましたか？</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>記録時間 %1</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>ディスクへの書き込みエラー</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>別のプログラムがファイルを使用中です</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>保存できません: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1（ここをクリック）</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>ウィンドウの記録を利用できません</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>X11 または XWayland のセッションにログインしてください</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>アクセス許可済み ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>アクセスが許可されていません</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>X11 セッション（例:「GNOME on Xorg」）にログインし、Tolm をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>Tolm が一時的な場所から実行されています</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>Tolm はダウンロードフォルダーまたは一時的な場所から起動されました。そこからは次回（ログイン時も含めて）起動できない場合があります。Tolm のソースフォルダーで「make install」を実行してインストールしてください（手順は README にあります）。インストールした Tolm はアプリケーションメニューに表示されます。</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>目標達成</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>アクティブなプロジェクトはありません</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>バックアップを復元できませんでした</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>Tolm は復元前のデータと設定のまま動作を続けます。

理由: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>ウィンドウを開く →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>Tolm はトレイアイコンなしで実行中です</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>このデスクトップには Tolm のアイコンを置くシステムトレイがありません。それでも Tolm は実行中で、作業時間を記録しています。

メインウィンドウは下のボタン、Super+Shift+T のショートカット、または Tolm をもう一度起動すると開きます。トレイが使えるようになると、アイコンは自動的に表示されます。</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Tolm を終了</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>ウィンドウを開く</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Tolm へようこそ</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← 戻る</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / 時間</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>例: ロゴ制作、文章の修正、レビュー…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>メモを入力...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>Tolm はデータを開けないため終了します。</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Tolm を起動できませんでした。別のコピーがデータを使用中で応答しないか、データにアクセスできません。</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>ウィンドウを開く</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>今日のセッションはありません</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>名前のないプロジェクト</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>プロジェクトに名前を付けて保存</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>通知をオフにする</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
