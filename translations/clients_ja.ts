<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>クライアントに案件を割り当てる</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>案件がありません。先に「プロジェクト」で案件を作成してください。</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>クライアント %1 の案件を選択してください。</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>案件を移動しますか？</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>案件「%1」はクライアント %2 に属しています。クライアント %3 に移動しますか？その時間は移動先だけで数えられます。</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>案件</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>請求書を発行</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>合計時間</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>報酬合計</translation>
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
        <source>Odstrániť zákazku od klienta</source>
        <translation>クライアントから案件を外す</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>この案件にはプロジェクトがありません</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>住所</translation>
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
        <source>Fakturačné údaje</source>
        <translation>請求先情報</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>クライアントから案件を外しますか？</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>プロジェクトはそのまま残り、このクライアントとの関連付けだけが解除されます。</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>案件を割り当て</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>案件がありません。上の「案件を割り当て」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>国</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>クライアントを編集</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>新規クライアント</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>氏名／担当者</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>請求先情報</translation>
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
        <source>Poznámky</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>メモ...</translation>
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
        <source>Vytvoriť</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>未払い: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>案件 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>名前 A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>名前 Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>クライアントを選択</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>左のクライアントをクリックしてください</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>クライアントを並べ替え</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>クライアントを検索…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>クライアントがいません</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>売掛金を隠す</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>売掛金を表示</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>非表示のクライアントを隠す</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>非表示のクライアントを表示</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>すべてのクライアントが非表示です</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>表示するにはツールバーの目のアイコンをクリックしてください</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>検索に一致するクライアントはありません</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>クライアントを表示</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>クライアントを非表示</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>クライアントを削除</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>クライアントを削除しますか？</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>クライアント「%1」を削除してもよろしいですか？この操作は元に戻せません。</translation>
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
        <source>Nový klient</source>
        <translation>新規クライアント</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>＋ でクライアントを追加して案件を割り当てましょう</translation>
    </message>
</context>
</TS>
