<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>記録中</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>プロジェクトの予算</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>予算は未設定です</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>案件の予算</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>プロジェクトの報酬</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>案件の報酬</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>時給</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>時給は未設定です</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>予算は0より大きい時間数で入力してください（例: 12.5）。</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>一致する日: %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>次の月</translation>
    </message>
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
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>セッションがありません</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>この日を書き出し</translation>
    </message>
</context>
<context>
    <name>tolm::EditableCard</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tolm::GroupTimeCard</name>
    <message>
        <source>h</source>
        <translation>時間</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n プロジェクト</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>単独プロジェクト</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>予算は0以上の時間数で入力してください（例: 12.5）。</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>時間を手動で追加</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>作業内容</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>例: 音楽制作、Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>選択した日付または時刻は存在しません。</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>終了は開始より後にしてください。</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>終了は翌日 %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>プロジェクトのメモ</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>URL で記録</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>例: </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> または </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>ブラウザーの URL にこの文字列が含まれているときに時間を記録します</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>ウェブの記録は設定されていません</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>時間を手動で追加</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>元の名前: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>メモ、TODO、クライアントの指示などを追加…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>セッション（%1）</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>セッションがありません</translation>
    </message>
</context>
<context>
    <name>tolm::RateCard</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>/h</source>
        <translation>/時</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>単価は0以上の数値で入力してください（例: 45.9）。</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>アイドル: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>セッションを編集</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>セッションを削除</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>セッションを削除しますか？</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>記録 %1 を削除します。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>セッションを編集</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>内容／メモ</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>メモ…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>作業内容</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>例: 音楽制作…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>プロジェクト「%1」のセッション（%2）と重なっています。</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>プロジェクトのないセッション（%1）と重なっています。</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>このセッションはもう存在しません。</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>終了を現在より後にすることはできません。</translation>
    </message>
</context>
</TS>
