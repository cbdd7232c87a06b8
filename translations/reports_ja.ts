<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>report_export_title</source>
        <translation>レポートを書き出し</translation>
    </message>
    <message>
        <source>report_export_all</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>report_export_unpaid</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>report_export_paid</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>report_export_payment</source>
        <translation>支払い</translation>
    </message>
    <message>
        <source>report_export_format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>report_export_mode_detailed</source>
        <translation>詳細（セッションごと）</translation>
    </message>
    <message>
        <source>report_export_mode_daily</source>
        <translation>日別</translation>
    </message>
    <message>
        <source>report_export_mode_weekly</source>
        <translation>週別</translation>
    </message>
    <message>
        <source>report_export_mode_total</source>
        <translation>概要のみ</translation>
    </message>
    <message>
        <source>report_export_format_label</source>
        <translation>レポートの形式</translation>
    </message>
    <message>
        <source>report_export_csv</source>
        <translation>CSV を書き出し</translation>
    </message>
    <message>
        <source>report_export_no_projects</source>
        <translation>フィルターに一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>report_export_pdf_summary</source>
        <translation>PDF 概要</translation>
    </message>
    <message>
        <source>report_export_pdf</source>
        <translation>PDF を書き出し</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n セッション</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::Breakdown</name>
    <message>
        <source>Ostatné</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>(Samostatné projekty - bez priradenej zákazky)</source>
        <translation>（単独プロジェクト — 案件に未割り当て）</translation>
    </message>
</context>
<context>
    <name>tolm::ExportOptionsSheet</name>
    <message>
        <source>Uložiť export</source>
        <translation>書き出しを保存</translation>
    </message>
    <message>
        <source>Pripravujem export…</source>
        <translation>書き出しを準備しています…</translation>
    </message>
    <message>
        <source>Export vyšiel prázdny, súbor sa neuložil.</source>
        <translation>書き出し結果が空のため、ファイルは保存されませんでした。</translation>
    </message>
</context>
<context>
    <name>tolm::ExportSheetModel</name>
    <message numerus="yes">
        <source>%1 z %n projektov</source>
        <translation>
            <numerusform>%1 / %n プロジェクト</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::FinanceModeView</name>
    <message>
        <source>Tržby — uhradené vs. neuhradené</source>
        <translation>売上 — 支払済みと未払い</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Žiadne faktúry v období</source>
        <translation>この期間の請求書はありません</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>入金予定</translation>
    </message>
    <message>
        <source>Všetky faktúry sú uhradené</source>
        <translation>すべての請求書が支払済みです</translation>
    </message>
    <message>
        <source>Základ:</source>
        <translation>税抜:</translation>
    </message>
    <message>
        <source>DPH:</source>
        <translation>消費税:</translation>
    </message>
    <message>
        <source>Celkom čaká na úhradu:</source>
        <translation>入金待ち合計:</translation>
    </message>
</context>
<context>
    <name>tolm::FinanceTexts</name>
    <message numerus="yes">
        <source>Po splatnosti %n dní</source>
        <translation>
            <numerusform>期日超過 %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Splatnosť: %1</source>
        <translation>期日: %1</translation>
    </message>
    <message numerus="yes">
        <source>(za %n dní)</source>
        <translation>
            <numerusform>（あと %n 日）</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 DPH</source>
        <translation>＋ 消費税 %1</translation>
    </message>
</context>
<context>
    <name>tolm::ReportSummaryBar</name>
    <message>
        <source>Exportovať PDF</source>
        <translation>PDF を書き出し</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsScreenModel</name>
    <message>
        <source>Hodiny celkom</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Zárobky</source>
        <translation>収入</translation>
    </message>
    <message>
        <source>Priemer / deň</source>
        <translation>1 日平均</translation>
    </message>
    <message>
        <source>Najlepší deň</source>
        <translation>最高の日</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Vybrať aktívne</source>
        <translation>アクティブを選択</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n 件選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Vybrané projekty: %1</source>
        <translation>選択したプロジェクト: %1</translation>
    </message>
    <message>
        <source>Fakturované</source>
        <translation>請求済み</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Neuhradené (obdobie)</source>
        <translation>未払い（期間）</translation>
    </message>
    <message>
        <source>DPH celkom</source>
        <translation>消費税合計</translation>
    </message>
    <message>
        <source>Základ: %1</source>
        <translation>税抜: %1</translation>
    </message>
    <message>
        <source>DPH: %1</source>
        <translation>消費税: %1</translation>
    </message>
    <message>
        <source>Spolu: %1</source>
        <translation>合計: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n 件の書類</numerusform>
        </translation>
    </message>
    <message>
        <source>Po splatnosti (%1)</source>
        <translation>期日超過（%1）</translation>
    </message>
    <message>
        <source>Nadchádzajúce (%1)</source>
        <translation>今後の期日（%1）</translation>
    </message>
    <message>
        <source>Sumy v mene %1</source>
        <translation>金額の通貨: %1</translation>
    </message>
    <message>
        <source>· doklady v %1 sú zarátané bez prepočtu</source>
        <translation>· %1 建ての書類は換算せずに合算されています</translation>
    </message>
</context>
<context>
    <name>tolm::ReportsView</name>
    <message>
        <source>Čas</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Financie</source>
        <translation>財務</translation>
    </message>
    <message>
        <source>Zákazky</source>
        <translation>案件</translation>
    </message>
    <message>
        <source>Aplikácie</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>7 dní</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>Mesiac</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>カスタム</translation>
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
        <source>Žiadne zákazky v období</source>
        <translation>この期間の案件はありません</translation>
    </message>
    <message>
        <source>Žiadna aktivita v období</source>
        <translation>この期間のアクティビティはありません</translation>
    </message>
    <message>
        <source>Aktivita v čase</source>
        <translation>時間ごとのアクティビティ</translation>
    </message>
</context>
<context>
    <name>tolm::RevenueBarChartView</name>
    <message>
        <source>Uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>未払い</translation>
    </message>
</context>
<context>
    <name>tolm::SelectionRows</name>
    <message>
        <source>Ostatné</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>Bez aktivity v období (%1)</source>
        <translation>この期間のアクティビティなし（%1）</translation>
    </message>
</context>
</TS>
