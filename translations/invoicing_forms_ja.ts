<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>氏名／担当者</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>国</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>法人番号</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>納税者番号</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT番号</translation>
    </message>
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>このシリーズの書類 %1 の発行日は %2 です。この書類を %3 の日付で発行しますか？</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>より早い発行日</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>日付を変更</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>電子送付</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>手渡し</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>郵送</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>銀行振込</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>カスタムの送付方法…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>カスタムの支払方法…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>接頭辞のない形式では、すべての書類の種類に同じ番号が付きます。</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 と %2 に同じ番号が付く可能性があります。種類ごとに別の接頭辞を設定してください。</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>法人番号（IČO）は 8 桁です。確認してください。</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>IBAN のチェックディジットが正しくありません。この IBAN から支払い用 QR コードは作成されません。</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>番号の形式</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>請求書の接頭辞</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>前払請求書の接頭辞</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>見積書の接頭辞</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>クレジットノートの接頭辞</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>電子請求書の形式</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>例: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>手入力</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>支払済みの前払請求書を関連付ける — 前受金は自動的に差し引かれます</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>前受金</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>発行日</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>納品日</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>支払期日</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>支払期限（日数）</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>送付方法</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>定数記号</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>編集: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>繰り返し: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· 次回: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>明細のない書類は保存できません。</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>次の書類がこの番号を参照しているため、番号は変更できません: %1。番号 %2 のままにしてください。</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>この種類の別の書類がすでに番号 %1 を使っています。別の番号を入力してください。</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>書類の明細を書き込めません。</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>変更を保存できませんでした。データフォルダーにアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>繰り返しを取り消せませんでした。データフォルダーにアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>書類番号</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>請求書／書類の言語</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— 手入力 —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>支払いと繰り返し</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>支払いリンク</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>繰り返しを停止</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>税抜金額</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>外す</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>ドラッグして行を移動</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>セクションを削除</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>明細を削除</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>セクション見出し（例: グラフィックデザイン）</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>この明細だけの消費税率。空欄なら書類の税率</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>請求書の設定</translation>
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
        <source>Moje fakturačné údaje</source>
        <translation>自分の請求情報</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>屋号／会社名</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>番地</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>国</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>法人番号</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>納税者番号</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>VAT番号</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>商業登記（例: ブラチスラバ第三地方裁判所、Sro 部、登記番号 12345/B）</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>支払いリンク（Stripe、PayPal、Revolut など）</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>請求元の連絡先</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>氏名／担当者</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>ロゴと印影</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>会社ロゴ</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>請求書の左上に表示されます</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>印影</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>署名欄の横に表示されます</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>PDF の色（ヘッダーと支払い欄）</translation>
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
        <source>DPH</source>
        <translation>消費税</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>課税事業者</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>消費税率（%）</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>採番</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>支払条件</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>支払期限（日数）</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>支払方法</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>送付方法（既定）</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>定数記号（既定）</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>請求書に支払い用 QR コードを表示</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>IBAN から作成される EPC SEPA QR コード。銀行アプリ（SK、CZ、EU）で読み取れます。</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>請求書の言語</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>書類の既定の言語</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>新しい請求書の言語（IČO/VAT No.、DPH/VAT、PDF の見出し）を決めます。請求書ごとに変更することもできます。</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>フッター（請求書の備考）</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>電子請求書</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>セクションを追加</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>明細を追加</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>新規前払請求書</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>新規見積書</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>新規クレジットノート</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>新規請求書</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>明細のない書類は作成できません。</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>この種類の別の書類がすでに番号 %1 を使っています。別の番号を入力してください。</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>書類の明細を書き込めません。</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>書類を保存できませんでした。データフォルダーにアクセスできることを確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>請求書番号:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>書類の言語:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>請求書／書類の言語</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>クライアントの未請求プロジェクト</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>前受金の差し引き</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>支払いと繰り返し</translation>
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
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>支払いリンク</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>請求書を繰り返す</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>請求書は自動的に作成され、クライアントにメールで送信されます。いつでも停止できます。</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>請求書にプロジェクトを含める（未請求のみ）</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>一部は書類 %1 に記載済み</translation>
    </message>
</context>
</TS>
