<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>AppLanguage</name>
    <message>
        <source>Podľa systému</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Používa jazyk systému. Zmeň pre iný jazyk.</source>
        <translation>Usa o idioma do sistema. Altere para usar outro idioma.</translation>
    </message>
    <message>
        <source>Zmena sa prejaví po reštarte aplikácie.</source>
        <translation>A alteração terá efeito após reiniciar o aplicativo.</translation>
    </message>
</context>
<context>
    <name>BackupCatalog</name>
    <message>
        <source>⚠️ Pred aktualizáciou  ·  %1</source>
        <translation>⚠️ Antes da atualização  ·  %1</translation>
    </message>
    <message>
        <source>⚠️ Pred resetom  ·  %1</source>
        <translation>⚠️ Antes da redefinição  ·  %1</translation>
    </message>
</context>
<context>
    <name>BackupStatusText</name>
    <message>
        <source>1 hodinu</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hodiny</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>4 hodiny</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>8 hodín (predvolené)</source>
        <translation>8 horas (padrão)</translation>
    </message>
    <message>
        <source>12 hodín</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hodín</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>48 hodín</source>
        <translation>48 horas</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>Do záložnej zložky „%1“ sa nedá zapisovať.</source>
        <translation>Não é possível gravar na pasta de backup “%1”.</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo skopírovať: %1</source>
        <translation>Não foi possível copiar os dados: %1</translation>
    </message>
    <message>
        <source>Kópia dát neprešla kontrolou: %1</source>
        <translation>A cópia dos dados não passou na verificação: %1</translation>
    </message>
    <message>
        <source>Archív zálohy sa nepodarilo zapísať: %1</source>
        <translation>Não foi possível gravar o arquivo de backup: %1</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo otvoriť: nie je to archív zip alebo je poškodený.</source>
        <translation>Não foi possível abrir o backup: não é um arquivo zip ou está danificado.</translation>
    </message>
    <message>
        <source>V zálohe nie sú žiadne dáta aplikácie.</source>
        <translation>O backup não contém dados do aplicativo.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: súbor „%1“ v nej má nebezpečnú cestu.</source>
        <translation>Backup recusado: o arquivo “%1” nele tem um caminho inseguro.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: „%1“ v nej nie je obyčajný súbor.</source>
        <translation>Backup recusado: “%1” nele não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú väčšie ako %1 MB.</source>
        <translation>Backup recusado: os dados têm mais de %1 MB.</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo prečítať: %1</source>
        <translation>Não foi possível ler os dados do backup: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo uložiť: %1</source>
        <translation>Não foi possível salvar os dados do backup: %1</translation>
    </message>
    <message>
        <source>Dáta zo zálohy sa nepodarilo otvoriť: %1</source>
        <translation>Não foi possível abrir os dados do backup: %1</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: neobsahuje databázu.</source>
        <translation>Backup recusado: não contém o banco de dados.</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej sú poškodené (%1).</source>
        <translation>Backup recusado: os dados estão danificados (%1).</translation>
    </message>
    <message>
        <source>Záloha bola odmietnutá: dáta v nej nepatria tejto aplikácii.</source>
        <translation>Backup recusado: os dados não pertencem a este aplicativo.</translation>
    </message>
    <message>
        <source>Zálohu vytvorila novšia verzia aplikácie; táto ju nevie obnoviť.</source>
        <translation>O backup foi criado por uma versão mais nova do aplicativo; esta não consegue restaurá-lo.</translation>
    </message>
    <message>
        <source>Zálohu sa nepodarilo pripraviť na obnovenie: %1</source>
        <translation>Não foi possível preparar o backup para restauração: %1</translation>
    </message>
    <message>
        <source>Obnovené dáta sa nepodarilo použiť: %1</source>
        <translation>Não foi possível colocar em uso os dados restaurados: %1</translation>
    </message>
    <message>
        <source>Nastavenia v zálohe sa nepodarilo prečítať (%1).</source>
        <translation>Não foi possível ler as configurações do backup (%1).</translation>
    </message>
    <message>
        <source>Záloha pripravená na obnovenie („%1“) už nie je v záložnej zložke.</source>
        <translation>O backup preparado para restauração (“%1”) não está mais na pasta de backups.</translation>
    </message>
</context>
<context>
    <name>DataReset</name>
    <message>
        <source>Zálohu sa nepodarilo vytvoriť, preto sa nič nezmazalo. %1</source>
        <translation>Não foi possível fazer o backup, por isso nada foi excluído. %1</translation>
    </message>
    <message>
        <source>Dáta sa nepodarilo zmazať: %1</source>
        <translation>Não foi possível excluir os dados: %1</translation>
    </message>
    <message>
        <source>Dáta sú zmazané, ale Tolm sa nepodarilo spustiť znova (%1). Spusti ho ručne.</source>
        <translation>Os dados foram excluídos, mas não foi possível reiniciar o Tolm (%1). Abra-o manualmente.</translation>
    </message>
</context>
<context>
    <name>SettingsTabs</name>
    <message>
        <source>Všeobecné</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Sledovanie</source>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>Fakturácia</source>
        <translation>Faturamento</translation>
    </message>
    <message>
        <source>Zálohy</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>O aplikácii</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>TrackingPermissions</name>
    <message>
        <source>Okná iných aplikácií</source>
        <translation>Janelas de outros aplicativos</translation>
    </message>
    <message>
        <source>Dostupné — Tolm číta názvy okien a projektov</source>
        <translation>Disponível — o Tolm lê os nomes das janelas e dos projetos</translation>
    </message>
    <message>
        <source>Nedostupné — automatické sledovanie nefunguje</source>
        <translation>Indisponível — o rastreamento automático não funciona</translation>
    </message>
    <message>
        <source>Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova.</source>
        <translation>As janelas de outros aplicativos podem ser lidas em uma sessão X11 (Xorg) e em aplicativos executados pelo XWayland. Entre em uma sessão X11 e abra o Tolm de novo.</translation>
    </message>
    <message>
        <source>Čas nečinnosti</source>
        <translation>Tempo de inatividade</translation>
    </message>
    <message>
        <source>Dostupný</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Dostupný — %1</source>
        <translation>Disponível — %1</translation>
    </message>
    <message>
        <source>Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)</source>
        <translation>Indisponível — a inatividade não para o cronômetro (ele para ao trocar de app ou quando o computador entra em suspensão)</translation>
    </message>
    <message>
        <source>Zastaviť pri nečinnosti: %1 min</source>
        <translation>Parar por inatividade: %1 min</translation>
    </message>
    <message>
        <source>Tolerancia prepnutia: %1 min</source>
        <translation>Tolerância ao trocar de app: %1 min</translation>
    </message>
    <message>
        <source>Bez zaokrúhľovania</source>
        <translation>Sem arredondamento</translation>
    </message>
    <message>
        <source>Na 15 minút hore</source>
        <translation>Para cima (15 min)</translation>
    </message>
    <message>
        <source>Na 30 minút hore</source>
        <translation>Para cima (30 min)</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>goal_card_title</source>
        <translation>Meta anual</translation>
    </message>
    <message>
        <source>goal_show_bar</source>
        <translation>Mostrar a barra da meta na janela principal</translation>
    </message>
    <message>
        <source>goal_annual_target</source>
        <translation>Meta anual de receita</translation>
    </message>
    <message>
        <source>goal_exclude_vat</source>
        <translation>Contar a receita sem IVA</translation>
    </message>
    <message>
        <source>goal_hint</source>
        <translation>A barra mostra quanto da meta deste ano as suas faturas já alcançaram.</translation>
    </message>
    <message>
        <source>backup_last_info</source>
        <translation>Último backup: %1 (backups: %2)</translation>
    </message>
    <message>
        <source>backup_folder_size</source>
        <translation>Tamanho da pasta: %1</translation>
    </message>
    <message>
        <source>backup_restore_from</source>
        <translation>Todos os dados e configurações atuais (vendedor, IBAN, numeração de documentos, conta de e-mail) serão substituídos pelo backup de %1 e o Tolm será reiniciado.</translation>
    </message>
    <message>
        <source>backup_freq_1h</source>
        <translation>Backup automático a cada hora</translation>
    </message>
    <message>
        <source>backup_freq_2h</source>
        <translation>Backup automático a cada 2 horas</translation>
    </message>
    <message>
        <source>backup_freq_4h</source>
        <translation>Backup automático a cada 4 horas</translation>
    </message>
    <message>
        <source>backup_freq_12h</source>
        <translation>Backup automático a cada 12 horas</translation>
    </message>
    <message>
        <source>backup_freq_24h</source>
        <translation>Backup automático uma vez por dia</translation>
    </message>
    <message>
        <source>backup_freq_48h</source>
        <translation>Backup automático a cada 2 dias</translation>
    </message>
    <message>
        <source>backup_freq_default</source>
        <translation>Backup automático a cada 8 horas e após alterações</translation>
    </message>
    <message>
        <source>einvoice_section_title</source>
        <translation>Fatura eletrônica</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato da fatura eletrônica</translation>
    </message>
    <message>
        <source>app_version_format</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>tolm::AboutTabView</name>
    <message>
        <source>O aplikácii</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Aktualizácie</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Skontrolovať</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Diagnostika</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>tolm::BackupsTabView</name>
    <message>
        <source>Automatická záloha</source>
        <translation>Backup automático</translation>
    </message>
    <message>
        <source>Zálohy sú online — v bezpečí aj pri strate počítača.</source>
        <translation>Os backups estão online — seguros mesmo se você perder o computador.</translation>
    </message>
    <message>
        <source>Zálohovať teraz</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Otvoriť priečinok</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Pokročilé nastavenia</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Vlastná frekvencia zálohovania</source>
        <translation>Frequência personalizada</translation>
    </message>
    <message>
        <source>Zálohovať každých</source>
        <translation>Fazer backup a cada</translation>
    </message>
    <message>
        <source>Zmena sa prejaví okamžite.</source>
        <translation>A alteração tem efeito imediato.</translation>
    </message>
    <message>
        <source>Vlastná záložná zložka</source>
        <translation>Pasta personalizada</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Resetovať</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Táto zložka nie je online. Ak sa stane niečo s počítačom, zálohy sa môžu stratiť. Odporúčame zložku, ktorú synchronizuje Nextcloud, Dropbox, Syncthing alebo iná služba.</source>
        <translation>Esta pasta não está online. Se algo acontecer com o computador, os backups podem ser perdidos. Recomendamos uma pasta sincronizada pelo Nextcloud, Dropbox, Syncthing ou outro serviço.</translation>
    </message>
    <message>
        <source>Priečinok sa nepodarilo otvoriť: %1</source>
        <translation>Não foi possível abrir a pasta: %1</translation>
    </message>
    <message>
        <source>Obnoviť zálohu</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Obnoviť</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>⚠️ Obnovenie nahradí všetky aktuálne dáta. Appka sa automaticky reštartuje.</source>
        <translation>⚠️ A restauração substitui todos os dados atuais. O app é reiniciado automaticamente.</translation>
    </message>
    <message>
        <source>Žiadne zálohy k dispozícii</source>
        <translation>Nenhum backup disponível</translation>
    </message>
    <message>
        <source>Nebezpečná zóna</source>
        <translation>Zona de perigo</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta</source>
        <translation>Redefinir todos os dados</translation>
    </message>
    <message>
        <source>Zmaže všetky projekty, sessions a nastavenia. Nedá sa vrátiť.</source>
        <translation>Exclui todos os projetos, sessões e configurações. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Zložka nie je vybraná</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Záloha ešte nebola vytvorená</source>
        <translation>Nenhum backup feito ainda</translation>
    </message>
    <message>
        <source>Vyber zálohu…</source>
        <translation>Escolha um backup…</translation>
    </message>
    <message>
        <source>Záloha pred resetom sa vytvára…</source>
        <translation>Fazendo o backup antes da redefinição…</translation>
    </message>
    <message>
        <source>Záloha sa pripravuje na obnovenie…</source>
        <translation>Preparando o backup para a restauração…</translation>
    </message>
    <message>
        <source>Zálohuje sa…</source>
        <translation>Fazendo backup…</translation>
    </message>
    <message>
        <source>Posledná záloha zlyhala: %1</source>
        <translation>O último backup falhou: %1</translation>
    </message>
    <message>
        <source>Vybrať záložnú zložku</source>
        <translation>Escolher a pasta de backup</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Obnoviť zálohu?</source>
        <translation>Restaurar o backup?</translation>
    </message>
    <message>
        <source>Obnoviť a reštartovať</source>
        <translation>Restaurar e reiniciar</translation>
    </message>
    <message>
        <source>Zálohu nie je možné obnoviť: %1</source>
        <translation>Não é possível restaurar o backup: %1</translation>
    </message>
    <message>
        <source>Záloha sa obnoví pri ďalšom spustení, ale Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne.</source>
        <translation>O backup será restaurado na próxima inicialização, mas não foi possível reiniciar o Tolm (%1). Feche-o e abra-o manualmente.</translation>
    </message>
    <message>
        <source>Reset nie je v tejto zostave dostupný.</source>
        <translation>A redefinição não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Resetovať všetky dáta?</source>
        <translation>Redefinir todos os dados?</translation>
    </message>
    <message>
        <source>Najprv sa vytvorí záloha, ktorá sa nikdy automaticky nezmaže. Potom sa zmažú všetky projekty, sessions, klienti, doklady, nastavenia a heslo e-mailového účtu a Tolm sa reštartuje. Dáta sa dajú vrátiť obnovením tejto zálohy (označená „Pred resetom“).</source>
        <translation>Primeiro é feito um backup que nunca é excluído automaticamente. Depois, todos os projetos, sessões, clientes, documentos, configurações e a senha da conta de e-mail são excluídos, e o Tolm é reiniciado. Os dados podem ser recuperados restaurando esse backup (marcado como “Antes da redefinição”).</translation>
    </message>
</context>
<context>
    <name>tolm::EmailTabView</name>
    <message>
        <source>Port musí byť číslo od 1 do 65535.</source>
        <translation>A porta deve ser um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Servidor SMTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>TLS / SSL</source>
        <translation>TLS / SSL</translation>
    </message>
    <message>
        <source>Zapnuté: šifrovanie od začiatku (port 465). Vypnuté: STARTTLS (port 587) — spojenie je šifrované vždy.</source>
        <translation>Ativado: criptografia desde o início (porta 465). Desativado: STARTTLS (porta 587) — a conexão é sempre criptografada.</translation>
    </message>
    <message>
        <source>Prihlasovacie údaje</source>
        <translation>Dados de login</translation>
    </message>
    <message>
        <source>E-mail (login)</source>
        <translation>E-mail (login)</translation>
    </message>
    <message>
        <source>Meno Priezvisko / Firma</source>
        <translation>Nome Sobrenome / Empresa</translation>
    </message>
    <message>
        <source>Meno odosielateľa</source>
        <translation>Nome do remetente</translation>
    </message>
    <message>
        <source>Heslo / App Password</source>
        <translation>Senha / App Password</translation>
    </message>
    <message>
        <source>Pre Gmail použite &lt;b&gt;App Password&lt;/b&gt; (nie bežné heslo). Vygenerujte ho na: myaccount.google.com → Zabezpečenie → Heslá aplikácií.</source>
        <translation>No Gmail, use uma &lt;b&gt;App Password&lt;/b&gt; (não a sua senha normal). Gere uma em: myaccount.google.com → Segurança → Senhas de app.</translation>
    </message>
    <message>
        <source>Test odosielania</source>
        <translation>Teste de envio</translation>
    </message>
    <message>
        <source>Testovací e-mail</source>
        <translation>E-mail de teste</translation>
    </message>
    <message>
        <source>Odoslať test</source>
        <translation>Enviar teste</translation>
    </message>
    <message>
        <source>Načítava sa…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>Kľúčenka nie je dostupná, heslo sa nedá prečítať ani uložiť: %1</source>
        <translation>O chaveiro não está disponível, então a senha não pode ser lida nem salva: %1</translation>
    </message>
    <message>
        <source>Heslo sa nepodarilo uložiť do kľúčenky: %1</source>
        <translation>Não foi possível salvar a senha no chaveiro: %1</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Enviando…</translation>
    </message>
</context>
<context>
    <name>tolm::GeneralTabView</name>
    <message>
        <source>Jazyk aplikácie</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Reštartovať</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Systém</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Zobraziť čas sledovania pri ikone v paneli</source>
        <translation>Mostrar o tempo ao lado do ícone da bandeja</translation>
    </message>
    <message>
        <source>Notifikácie</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Upozornenie na nepomenovaný projekt</source>
        <translation>Aviso de projeto sem nome</translation>
    </message>
    <message>
        <source>Ak pracuješ viac ako 20 sekúnd na projekte s názvom Untitled alebo New File, zobrazí sa upozornenie.</source>
        <translation>Se você trabalhar mais de 20 segundos em um projeto chamado Untitled ou New File, aparecerá um aviso.</translation>
    </message>
    <message>
        <source>Automatické spúšťanie sa nepodarilo zmeniť: %1</source>
        <translation>Não foi possível alterar a inicialização automática: %1</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť znova (%1). Ukonči ho a spusti ho ručne; zvolený jazyk sa použije pri ďalšom spustení.</source>
        <translation>Não foi possível reiniciar o Tolm (%1). Feche-o e abra-o manualmente; o idioma escolhido será usado na próxima inicialização.</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicingTabView</name>
    <message>
        <source>Farba PDF faktúry</source>
        <translation>Cor do PDF da fatura</translation>
    </message>
    <message>
        <source>Branding v PDF</source>
        <translation>Identidade visual no PDF</translation>
    </message>
    <message>
        <source>Názov firmy</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Vaše meno</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Meno Priezvisko</source>
        <translation>Nome Sobrenome</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logotipo da empresa</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Prednastavená hodinová sadzba</source>
        <translation>Valor por hora padrão</translation>
    </message>
    <message>
        <source>Mena</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Symbol meny</source>
        <translation>Símbolo da moeda</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostrar o QR code de pagamento na fatura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR code EPC SEPA a partir do IBAN — compatível com apps de banco (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom.</source>
        <translation>Define a cor do cabeçalho da tabela e da faixa inferior com o resumo do pagamento.</translation>
    </message>
    <message>
        <source>Zmeniť</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Vybrať logo</source>
        <translation>Escolher logotipo</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
</context>
<context>
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Configurações do Tolm</translation>
    </message>
</context>
<context>
    <name>tolm::TrackingTabView</name>
    <message>
        <source>Časovač</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Ak toľko minút nepoužívaš myš ani klávesnicu, timer sa automaticky zastaví.</source>
        <translation>Se você não usar o mouse nem o teclado por esse número de minutos, o cronômetro para automaticamente.</translation>
    </message>
    <message>
        <source>Keď prepneš na inú appku (napr. prehliadač), timer beží ešte tento čas.</source>
        <translation>Quando você troca para outro app (um navegador, por exemplo), o cronômetro continua rodando por esse tempo.</translation>
    </message>
    <message>
        <source>Rýchla poznámka po session</source>
        <translation>Nota rápida após a sessão</translation>
    </message>
    <message>
        <source>Okno po ukončení session pre appku bez projektu (Canva, CapCut…).</source>
        <translation>Uma janela ao final de uma sessão em um app sem projetos (Canva, CapCut…).</translation>
    </message>
    <message>
        <source>Zaokrúhliť čas pri exporte</source>
        <translation>Arredondar o tempo ao exportar</translation>
    </message>
    <message>
        <source>Zaokrúhľovanie sa aplikuje len pri exporte — pôvodné záznamy zostanú nedotknuté.</source>
        <translation>O arredondamento só vale para exportações — os registros originais ficam intactos.</translation>
    </message>
    <message>
        <source>Prístup k desktopu</source>
        <translation>Acesso à área de trabalho</translation>
    </message>
    <message>
        <source>Skontrolovať znova</source>
        <translation>Verificar de novo</translation>
    </message>
</context>
</TS>
