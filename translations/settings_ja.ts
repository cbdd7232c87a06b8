<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>システムの言語を使います。別の言語にするには変更してください。</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>変更はアプリの再起動後に反映されます。</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ アップデート前  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ リセット前  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 時間</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 時間（既定）</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 時間</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 時間</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>バックアップフォルダー「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>データをコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>データのコピーが検証に失敗しました: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>バックアップのアーカイブを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>バックアップを開けませんでした。zip アーカイブではないか、破損しています。</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>バックアップにこのアプリのデータが含まれていません。</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>バックアップを拒否しました。ファイル「%1」のパスが安全ではありません。</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>バックアップを拒否しました。「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>バックアップを拒否しました。データが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>バックアップのデータを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>バックアップのデータを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>バックアップのデータを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>バックアップを拒否しました。データベースが含まれていません。</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>バックアップを拒否しました。データが破損しています（%1）。</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>バックアップを拒否しました。データがこのアプリのものではありません。</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>このバックアップは新しいバージョンのアプリで作成されたため、このバージョンでは復元できません。</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>復元のためのバックアップの準備ができませんでした: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>復元したデータを配置できませんでした: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>バックアップ内の設定を読み取れませんでした（%1）。</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>復元用に準備したバックアップ（「%1」）がバックアップフォルダーにありません。</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>バックアップを作成できなかったため、何も削除されていません。%1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>データを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>データは削除されましたが、Tolm を再起動できませんでした（%1）。手動で起動してください。</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>請求</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>他のアプリのウィンドウ</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>利用可能 — Tolm がウィンドウ名とプロジェクト名を読み取ります</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>利用不可 — 自動記録は機能しません</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>他のアプリのウィンドウは、X11（Xorg）セッション、および XWayland 経由で動作するアプリで読み取れます。X11 セッションにログインして、Tolm をもう一度起動してください。</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>アイドル時間</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>利用可能 — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>利用不可 — 操作がなくてもタイマーは停止しません（別のアプリへの切り替えやスリープで停止します）</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>無操作で停止: %1 分</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>切り替え後の猶予: %1 分</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>丸めない</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>15 分単位で切り上げ</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>30 分単位で切り上げ</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>年間目標</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>メインウィンドウに目標バーを表示</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>年間売上目標</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>売上を税抜で計算</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>今年の目標に対して、これまでの請求書でどれだけ達成したかをバーで表示します。</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>前回のバックアップ: %1（バックアップ数: %2）</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>フォルダーのサイズ: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>現在のデータと設定(販売者、IBAN、書類の番号付け、メールアカウント)はすべて %1 のバックアップに置き換えられ、Tolm が再起動します。</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>1 時間ごとに自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>2 時間ごとに自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>4 時間ごとに自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>12 時間ごとに自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>1 日 1 回自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>2 日ごとに自動バックアップ</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>8 時間ごとと変更後に自動バックアップ</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>電子請求書</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>電子請求書の形式</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>自動バックアップ</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>バックアップはオンラインにあります — コンピューターをなくしても安全です。</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>バックアップの間隔を指定</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>バックアップの間隔</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>変更はすぐに反映されます。</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>バックアップフォルダーを指定</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>このフォルダーはオンラインではありません。コンピューターに何かあった場合、バックアップが失われるおそれがあります。Nextcloud、Dropbox、Syncthing などのサービスで同期されるフォルダーをおすすめします。</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>フォルダーを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>バックアップを復元</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ 復元すると現在のデータがすべて置き換えられます。アプリは自動的に再起動します。</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>利用できるバックアップはありません</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>すべてのデータをリセット</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>すべてのプロジェクト、セッション、設定を削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>バックアップはまだ作成されていません</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>バックアップを選択…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>リセット前のバックアップを作成しています…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>復元のためにバックアップを準備しています…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>バックアップ中…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>前回のバックアップに失敗しました: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>バックアップフォルダーを選択</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>バックアップを復元しますか？</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>復元して再起動</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>バックアップを復元できません: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>バックアップは次回の起動時に復元されますが、Tolm を再起動できませんでした（%1）。いったん終了して手動で起動してください。</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>このビルドではリセットを利用できません。</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>すべてのデータをリセットしますか？</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>まず、自動では削除されないバックアップが作成されます。次に、すべてのプロジェクト、セッション、クライアント、書類、設定、メールアカウントのパスワードが削除され、Tolm が再起動します。データは、このバックアップ（「リセット前」と表示）を復元すれば元に戻せます。</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>ポートには 1～65535 の数値を入力してください。</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP サーバー</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>オン: 最初から暗号化します（ポート 465）。オフ: STARTTLS（ポート 587）— どちらの場合も接続は常に暗号化されます。</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>ログイン情報</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>メールアドレス（ログイン）</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>山田 太郎／会社名</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>送信者名</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>パスワード／App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>Gmail では通常のパスワードではなく &lt;b&gt;App Password&lt;/b&gt; を使用してください。作成場所: myaccount.google.com → セキュリティ → アプリ パスワード。</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>送信テスト</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>テストメール</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>テスト送信</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>キーチェーンを利用できないため、パスワードの読み取りも保存もできません: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>パスワードをキーチェーンに保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>送信中…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>トレイアイコンの横に記録時間を表示</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>名前のないプロジェクトの通知</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Untitled や New File という名前のプロジェクトで 20 秒以上作業すると通知が表示されます。</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>自動起動の設定を変更できませんでした: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Tolm を再起動できませんでした（%1）。いったん終了して手動で起動してください。選んだ言語は次回の起動時に適用されます。</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>請求書 PDF の色</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>PDF のブランディング</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>山田 太郎</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>会社ロゴ</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>既定の時給</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>通貨記号</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>請求書に支払い用 QR コードを表示</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>IBAN から作成される EPC SEPA QR コード — 銀行アプリ（SK、CZ、EU）で読み取れます。</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>表のヘッダーと、支払い概要を載せた下部の帯の色を設定します。</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Tolm の設定</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>マウスやキーボードをこの時間（分）操作しないと、タイマーが自動的に停止します。</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>別のアプリ（ブラウザーなど）に切り替えても、タイマーはこの時間だけ動き続けます。</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>セッション後のクイックメモ</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>プロジェクトのないアプリ（Canva、CapCut…）でセッションが終わったときに表示されるウィンドウです。</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>書き出し時に時間を丸める</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>丸めは書き出し時にのみ適用されます — 記録された時間はそのまま残ります。</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>デスクトップへのアクセス</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>再確認</translation>
    </message>
</context>
</TS>
