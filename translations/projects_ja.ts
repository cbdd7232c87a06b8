<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>プロジェクトを無視</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>例: 結婚式ムービー – 編集</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>色</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>案件</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>新しい案件の名前</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>時給</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>ウェブアドレス（任意）</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>例: figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>案件なし</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>新規案件…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>案件「%1」が作成されます</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n セッション</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— 案件なし —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>非表示</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n 件選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>プロジェクトを選択</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>左のプロジェクトをクリックすると詳細が表示されます</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>単独プロジェクト</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>レポートを書き出し…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n プロジェクト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>固定を解除</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>上部に固定</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>案件にプロジェクトを追加</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>案件の色を変更</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>案件の名前を変更</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>すべて未払いに戻す</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>すべて支払済みにする</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>レポートを書き出し…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>グループを削除</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>新規案件</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>案件は、1 つのクライアントの複数のプロジェクトをまとめたものです。</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>案件の色</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>プロジェクト名を変更</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>案件の名前を変更</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>プロジェクトを削除しますか？</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>プロジェクトとそのすべてのセッションを削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>グループを削除しますか？</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>グループとプロジェクトを削除</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>グループを解除（プロジェクトは残す）</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>空のグループを削除</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>それらのセッションもすべて削除されます。この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>案件の色: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>プロジェクトの色: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>グループ「%1」を解除します。</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>%n 件のプロジェクトを削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>グループ「%1」には %n 件のプロジェクトがあります。どうしますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>案件またはプロジェクトを追加</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>新規案件</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>フォルダー内のプロジェクト</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>最終アクティビティ</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>名前 A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>フォルダーの並び順</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>アクティビティ順（自動）</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>支払済みを隠す</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>支払済みを表示</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>非表示の項目を隠す</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>非表示の項目を表示</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>一括選択を終了</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>一括選択</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>プロジェクトがありません</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Final Cut Pro を起動してプロジェクトを開いてください</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>または ＋ で手動でプロジェクトを作成できます</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>未払いにする</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>支払済みにする</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>プロジェクトを表示</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>プロジェクトを非表示</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>プロジェクトの記録を再開</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>プロジェクトの色を変更</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>案件へ移動</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>新規案件…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>プロジェクト名を変更</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>プロジェクトを無視しますか？</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>「%1」の時間は記録されなくなり、プロジェクトは一覧から消えます。非表示のプロジェクトから記録を再開できます。</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>支払済み</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>プロジェクトを検索…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>報酬</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>時給</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / 時間</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>案件</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>プロジェクトがありません — 右クリックでここに移動できます</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>単独プロジェクト</translation>
    </message>
</context>
</TS>
