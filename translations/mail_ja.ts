<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="sk">
<context>
    <name>tolm::SmtpError</name>
    <message>
        <source>server odmietol adresu príjemcu.</source>
        <translation>サーバーが宛先アドレスを拒否しました。</translation>
    </message>
    <message>
        <source>server odmietol adresu odosielateľa.</source>
        <translation>サーバーが送信者アドレスを拒否しました。</translation>
    </message>
    <message>
        <source>server správu odmietol.</source>
        <translation>サーバーがメッセージを拒否しました。</translation>
    </message>
    <message>
        <source>server neprijal meno alebo heslo. Skontrolujte ich v Nastaveniach → E-mail.</source>
        <translation>サーバーがユーザー名またはパスワードを受け付けませんでした。設定 → メール で確認してください。</translation>
    </message>
    <message>
        <source>server sa nenašiel. Skontrolujte jeho adresu v Nastaveniach → E-mail a pripojenie k internetu.</source>
        <translation>サーバーが見つかりません。設定 → メール のアドレスとインターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>k serveru sa nepodarilo pripojiť. Skontrolujte server, port a pripojenie k internetu.</source>
        <translation>サーバーに接続できませんでした。サーバー、ポート、インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>server neodpovedal včas. Skúste to znova neskôr.</source>
        <translation>サーバーが時間内に応答しませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>server neponúka šifrované spojenie (STARTTLS), správa preto neodišla.</source>
        <translation>サーバーが暗号化接続 (STARTTLS) を提供していないため、メッセージは送信されませんでした。</translation>
    </message>
    <message>
        <source>zabezpečené spojenie so serverom sa nepodarilo nadviazať.</source>
        <translation>サーバーとの安全な接続を確立できませんでした。</translation>
    </message>
    <message>
        <source>certifikát servera nie je dôveryhodný, správa preto neodišla.</source>
        <translation>サーバーの証明書が信頼できないため、メッセージは送信されませんでした。</translation>
    </message>
    <message>
        <source>spojenie so serverom sa prerušilo.</source>
        <translation>サーバーとの接続が切断されました。</translation>
    </message>
    <message>
        <source>server odpovedal nečakane.</source>
        <translation>サーバーから予期しない応答がありました。</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1).</source>
        <translation>送信に失敗しました (コード %1)。</translation>
    </message>
    <message>
        <source>Odosielanie zlyhalo (kód %1): %2</source>
        <translation>送信に失敗しました (コード %1): %2</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované. Nastavte ho v Nastaveniach → E-mail.</source>
        <translation>SMTP が設定されていません。設定 → メール で設定してください。</translation>
    </message>
    <message>
        <source>Chýba heslo SMTP účtu.</source>
        <translation>SMTP アカウントのパスワードがありません。</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať z kľúčenky: %1</source>
        <translation>SMTP アカウントのパスワードをキーリングから読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>„%1“ nie je jedna platná e-mailová adresa.</source>
        <translation>「%1」は有効なメールアドレス 1 件ではありません。</translation>
    </message>
    <message>
        <source>„%1“ nie je platná adresa SMTP servera (Nastavenia → E-mail).</source>
        <translation>「%1」は有効な SMTP サーバーのアドレスではありません (設定 → メール)。</translation>
    </message>
</context>
</TS>
