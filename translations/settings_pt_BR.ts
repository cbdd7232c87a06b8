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
    <name>tolm::SettingsWindow</name>
    <message>
        <source>Nastavenia Tolm</source>
        <translation>Configurações do Tolm</translation>
    </message>
</context>
</TS>
