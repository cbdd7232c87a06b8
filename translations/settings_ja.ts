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
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Tolm の設定</translation>
    </message>
</context>
</TS>
