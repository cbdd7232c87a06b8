<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>PDF のみ</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>電子請求書</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>お支払いのお願い: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>日</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>日</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>お世話になっております。

書類 %1 のお支払い期日から %2%3が経過しましたが、まだご入金を確認できておりません。ご請求額: %4

数日以内にお支払いいただけますようお願い申し上げます。すでにお支払いいただいている場合は、本メールは破棄してください。

よろしくお願いいたします。
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>お世話になっております。

%1（番号 %2）を添付にてお送りします。
ご請求額: %3
お支払い期日: %4

いつもありがとうございます。

よろしくお願いいたします。
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF を書き出し</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>期間</translation>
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
        <source>Tento mesiac</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>書類の種類</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>前払請求書</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>クレジットノート</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>書き出しを停止しました</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>一部の書類を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>フィルターに一致する書類はありません</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>PDF を %1 件書き出し</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>保存した PDF: %1 / %2 件</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>書き出しを中止しました。保存済みのファイルはフォルダーに残ります。</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>次の書類を保存できませんでした:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n 件の書類を書き出します</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>変更を保存できませんでした。データフォルダーにアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>書類の明細を書き込めません。</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>この種類の別の書類がすでに番号 %1 を使っています。請求書の設定で接頭辞か番号の形式を変更するか、この番号の書類に別の番号を付けてください。</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>書類を保存できませんでした。データフォルダーにアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>削除を保存できませんでした。データフォルダーにアクセスできることを確認してください。書類は次回の保存に成功した時点で削除されます。</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>種類 %1 の書類ではこの操作はできません。</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>入金日が正しくありません。</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>請求元</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>督促の送信先</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>請求書の送信先</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>請求書の送信に失敗した宛先</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>督促の送信に失敗した宛先</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>書類を保存</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>ここに書き出す</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>書類 %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>書類番号「%1」からファイル名を作れません。書類番号を変更してください。</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>請求書の設定で電子請求書の形式が選ばれていません。</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>電子請求書を PDF に埋め込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>電子請求書のパッケージを作成できませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>税抜単価</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>税率 %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>税込単価</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>税込合計</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>期日超過</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>期限切れ</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>税抜:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n 件の書類</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>書類を削除</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>支払済みにする</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>請求書／書類の言語</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>言語は変更されませんでした</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>税務書類を発行</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>クレジットノートを発行</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>書類を複製</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>メールで督促</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>未払いにする</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>関連: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>送信履歴</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>書類 %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>書類は完全に削除されます。その番号は再び使えるようになります。</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>書類は削除されませんでした</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>書類の状態は変更されませんでした</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>書類は発行されませんでした</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>ZIP アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>請求書を発行</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>入金日を変更</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>入金日は変更されませんでした</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>書類を選択</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>左の書類をクリックしてください</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>前払請求書</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>書類がありません</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>＋ で作成できます</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>入金予定</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>請求額合計</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>新規書類</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>書類を PDF で書き出し</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>請求書の設定</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>請求書を検索…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>書類は削除されませんでした</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>書類を削除</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>入金日</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>この書類の入金はいつありましたか？</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>定期発行の書類を発行できませんでした</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>書類 %1 のコピーを保存できませんでした。データフォルダーにアクセスできることを確認してください。1 時間後にもう一度試します。</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>書類 %1 を送信できませんでした</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>書類の PDF を作成できませんでした: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>書類は発行されましたが、%1 へのメールは送信されませんでした: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>督促を送信しました</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>請求書を送信しました</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>送信記録を保存できませんでした。</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>メールを送信できませんでした</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>督促をメールで送信</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>請求書をメールで送信</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>client@example.jp</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>クライアントのメールアドレスを使う</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>クライアントのメールアドレスが登録されていません。「クライアント」で追加してください。</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>コピーの送信先:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>SMTP アカウントを確認しています…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>SMTP アカウントのパスワードを読み取れませんでした</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>システムのキーチェーンの応答: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP が設定されていません</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>「設定」→「メール」で SMTP サーバーを設定してください。</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>送信中…</translation>
    </message>
</context>
</TS>
