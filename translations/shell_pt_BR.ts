<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>ActiveSession</name>
    <message>
        <source>Prepnuté – časovač beží</source>
        <translation>Em outro app — o cronômetro continua</translation>
    </message>
    <message>
        <source>Pracujem</source>
        <translation>Trabalhando</translation>
    </message>
    <message>
        <source>Žiadna kreatívna app</source>
        <translation>Nenhum app criativo</translation>
    </message>
    <message>
        <source>beží</source>
        <translation>em andamento</translation>
    </message>
</context>
<context>
    <name>GoalBar</name>
    <message>
        <source>%1  z  %2</source>
        <translation>%1  de  %2</translation>
    </message>
</context>
<context>
    <name>MainTabs</name>
    <message>
        <source>Projekty</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Kalendár</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Reporty &amp; Export</source>
        <translation>Relatórios e exportação</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Spustiť</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Ďalej →</source>
        <translation>Próximo →</translation>
    </message>
    <message>
        <source>Prístup k oknám aplikácií</source>
        <translation>Acesso às janelas dos aplicativos</translation>
    </message>
    <message>
        <source>Tolm číta názov aktívneho projektu z okna aplikácie, v ktorej pracuješ. Na to potrebuje reláciu X11 alebo XWayland.</source>
        <translation>O Tolm lê o nome do projeto ativo na janela do aplicativo em que você está trabalhando. Para isso, ele precisa de uma sessão X11 ou XWayland.</translation>
    </message>
    <message>
        <source>Automatické spustenie</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Chceš aby sa Tolm automaticky spustil pri štarte počítača?</source>
        <translation>Quer que o Tolm seja aberto automaticamente ao ligar o computador?</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Valor por hora</translation>
    </message>
    <message>
        <source>Nastav svoju štandardnú hodinovú sadzbu pre výpočet honoráru. Môžeš to zmeniť aj neskôr pre každý projekt zvlášť.</source>
        <translation>Defina seu valor por hora padrão para calcular seus honorários. Você também pode alterá-lo depois para cada projeto.</translation>
    </message>
</context>
<context>
    <name>QuickNote</name>
    <message>
        <source>Čo si robil v %1?</source>
        <translation>O que você fez em %1?</translation>
    </message>
    <message>
        <source>%1 odsledovaného času</source>
        <translation>%1 de tempo registrado</translation>
    </message>
</context>
<context>
    <name>StoreWriteWarning</name>
    <message>
        <source>disk je plný</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>chyba pri zápise na disk</source>
        <translation>erro ao gravar no disco</translation>
    </message>
    <message>
        <source>do súboru sa nedá zapisovať</source>
        <translation>não é possível gravar no arquivo</translation>
    </message>
    <message>
        <source>súbor práve používa iný program</source>
        <translation>outro programa está usando o arquivo</translation>
    </message>
    <message>
        <source>Nedá sa ukladať: %1</source>
        <translation>Não é possível salvar: %1</translation>
    </message>
</context>
<context>
    <name>TrayMessage</name>
    <message>
        <source>%1 (klikni sem)</source>
        <translation>%1 (clique aqui)</translation>
    </message>
</context>
<context>
    <name>WindowAccessNotice</name>
    <message>
        <source>Sledovanie okien nie je dostupné</source>
        <translation>O rastreamento de janelas não está disponível</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 alebo XWayland</source>
        <translation>Entre em uma sessão X11 ou XWayland</translation>
    </message>
    <message>
        <source>Prístup udelený ✓</source>
        <translation>Acesso concedido ✓</translation>
    </message>
    <message>
        <source>Prístup neudelený</source>
        <translation>Acesso não concedido</translation>
    </message>
    <message>
        <source>Prihlás sa do relácie X11 (napríklad „GNOME on Xorg“) a spusti Tolm znova.</source>
        <translation>Entre em uma sessão X11 (por exemplo, “GNOME on Xorg”) e abra o Tolm de novo.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>app_location_title</source>
        <translation>O Tolm está sendo executado de um local temporário</translation>
    </message>
    <message>
        <source>app_location_body</source>
        <translation>O Tolm foi iniciado da pasta de downloads ou de um local temporário, de onde pode não iniciar novamente, nem no login. Instale-o com “make install” na pasta do código-fonte do Tolm (o README explica como); o Tolm instalado aparece no menu de aplicativos.</translation>
    </message>
    <message>
        <source>goal_reached</source>
        <translation>Meta atingida</translation>
    </message>
    <message>
        <source>check_updates_menu</source>
        <translation>Verificar atualizações…</translation>
    </message>
</context>
<context>
    <name>tolm::ActiveSessionView</name>
    <message>
        <source>Žiadny aktívny projekt</source>
        <translation>Nenhum projeto ativo</translation>
    </message>
</context>
<context>
    <name>tolm::AppDelegate</name>
    <message>
        <source>Zálohu sa nepodarilo obnoviť</source>
        <translation>Não foi possível restaurar o backup</translation>
    </message>
    <message>
        <source>Tolm pokračuje s dátami a nastaveniami, ktoré mal pred obnovením.

Dôvod: %1</source>
        <translation>O Tolm continua com os dados e as configurações que tinha antes da restauração.

Motivo: %1</translation>
    </message>
</context>
<context>
    <name>tolm::MenuBarPopover</name>
    <message>
        <source>Zavrieť</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dnes</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Otvoriť okno →</source>
        <translation>Abrir janela →</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>tolm::NoTrayWindow</name>
    <message>
        <source>Tolm beží bez ikony v lište</source>
        <translation>O Tolm está em execução sem ícone na bandeja</translation>
    </message>
    <message>
        <source>Táto plocha nemá systémovú lištu (tray), kde by bola ikona Tolmu. Tolm napriek tomu beží a sleduje tvoj čas.

Hlavné okno otvoríš tlačidlom nižšie, skratkou Super+Shift+T alebo ďalším spustením Tolmu. Keď sa lišta objaví, ikona sa v nej ukáže sama.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema para o ícone do Tolm. Mesmo assim, o Tolm está em execução e registrando o seu tempo.

Abra a janela principal pelo botão abaixo, pelo atalho Super+Shift+T ou iniciando o Tolm de novo. Quando uma bandeja aparecer, o ícone será mostrado nela automaticamente.</translation>
    </message>
    <message>
        <source>Ukončiť Tolm</source>
        <translation>Sair do Tolm</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Abrir janela</translation>
    </message>
</context>
<context>
    <name>tolm::OnboardingWindow</name>
    <message>
        <source>Vitaj v Tolm</source>
        <translation>Boas-vindas ao Tolm</translation>
    </message>
    <message>
        <source>← Späť</source>
        <translation>← Voltar</translation>
    </message>
    <message>
        <source>Spustiť so systémom</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source> / hodinu</source>
        <translation> / hora</translation>
    </message>
</context>
<context>
    <name>tolm::QuickNoteSheet</name>
    <message>
        <source>Napr. tvorba loga, úprava textu, revízia…</source>
        <translation>Ex.: criação de logotipo, revisão de texto, ajustes…</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionNotePopover</name>
    <message>
        <source>Poznámka</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Napíš poznámku...</source>
        <translation>Escreva uma observação...</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>tolm::StartFailureDialog</name>
    <message>
        <source>Tolm nemôže otvoriť svoje údaje a skončí.</source>
        <translation>O Tolm não consegue abrir seus dados e será encerrado.</translation>
    </message>
    <message>
        <source>Tolm sa nepodarilo spustiť: iná kópia drží jeho údaje a neodpovedá, alebo sa k nim nedá dostať.</source>
        <translation>Não foi possível iniciar o Tolm: outra cópia está com seus dados e não responde, ou os dados não podem ser acessados.</translation>
    </message>
</context>
<context>
    <name>tolm::StatusTray</name>
    <message>
        <source>Nastavenia…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Otvoriť okno</source>
        <translation>Abrir janela</translation>
    </message>
</context>
<context>
    <name>tolm::TodaySessionsView</name>
    <message>
        <source>Žiadne sessions dnes</source>
        <translation>Nenhuma sessão hoje</translation>
    </message>
</context>
<context>
    <name>tolm::UntitledReminderPanel</name>
    <message>
        <source>Nepomenovaný projekt</source>
        <translation>Projeto sem nome</translation>
    </message>
    <message>
        <source>Pomenuj a ulož projekt</source>
        <translation>Dê um nome ao projeto e salve-o</translation>
    </message>
    <message>
        <source>Vypnúť oznámenia</source>
        <translation>Desativar notificações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
