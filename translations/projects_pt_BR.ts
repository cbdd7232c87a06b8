<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>ignore_project</source>
        <translation>Ignorar projeto</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>new_project_title</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>new_project_name_label</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>new_project_name_placeholder</source>
        <translation>ex.: Vídeo de casamento – edição</translation>
    </message>
    <message>
        <source>new_project_color_label</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>new_project_group_label</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>new_project_group_placeholder</source>
        <translation>Nome do novo trabalho</translation>
    </message>
    <message>
        <source>new_project_rate_label</source>
        <translation>Valor por hora</translation>
    </message>
    <message>
        <source>new_project_url_label</source>
        <translation>Endereço web (opcional)</translation>
    </message>
    <message>
        <source>new_project_url_placeholder</source>
        <translation>ex.: figma.com/file/abc123</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>new_project_create_btn</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>new_project_no_group</source>
        <translation>Sem trabalho</translation>
    </message>
    <message>
        <source>new_project_create_group</source>
        <translation>Novo trabalho…</translation>
    </message>
    <message>
        <source>new_project_group_hint</source>
        <translation>O trabalho “%1” será criado</translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n sessão</numerusform>
            <numerusform>%n sessões</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::BulkEditBar</name>
    <message>
        <source>Presunúť</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>— Bez zákazky —</source>
        <translation>— Sem trabalho —</translation>
    </message>
    <message>
        <source>Nič nevybrané</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Zrušiť výber</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Vybrať všetky</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Zobraziť</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Skryť</source>
        <translation>Ocultar</translation>
    </message>
    <message numerus="yes">
        <source>%n vybraných</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ColorPickerSheet</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>tolm::DetailColumnView</name>
    <message>
        <source>Vyber projekt</source>
        <translation>Selecione um projeto</translation>
    </message>
    <message>
        <source>Klikni na projekt vľavo pre zobrazenie detailov</source>
        <translation>Clique em um projeto à esquerda para ver os detalhes</translation>
    </message>
</context>
<context>
    <name>tolm::GroupExportView</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Projetos avulsos</translation>
    </message>
    <message>
        <source>Časový rozsah</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Tento týždeň</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Tento mesiac</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Vlastný</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Všetky časy</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>Rozsah</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Od</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportar relatório…</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::GroupMenu</name>
    <message>
        <source>Odopnúť</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pripnúť hore</source>
        <translation>Fixar no topo</translation>
    </message>
    <message>
        <source>Posunúť hore</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Posunúť dole</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Pridať projekt do zákazky</source>
        <translation>Adicionar um projeto ao trabalho</translation>
    </message>
    <message>
        <source>Zmeniť farbu zákazky</source>
        <translation>Alterar a cor do trabalho</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renomear o trabalho</translation>
    </message>
    <message>
        <source>Zrušiť uhradenie všetkých</source>
        <translation>Marcar todos como em aberto</translation>
    </message>
    <message>
        <source>Označiť všetky ako uhradené</source>
        <translation>Marcar todos como pagos</translation>
    </message>
    <message>
        <source>Zobraziť všetky</source>
        <translation>Mostrar todos</translation>
    </message>
    <message>
        <source>Skryť všetky</source>
        <translation>Ocultar todos</translation>
    </message>
    <message>
        <source>Exportovať report…</source>
        <translation>Exportar relatório…</translation>
    </message>
    <message>
        <source>Vymazať skupinu</source>
        <translation>Excluir grupo</translation>
    </message>
</context>
<context>
    <name>tolm::NewGroupView</name>
    <message>
        <source>Nová zákazka</source>
        <translation>Novo trabalho</translation>
    </message>
    <message>
        <source>Zákazka zoskupuje viacero projektov pod jedného zákazníka.</source>
        <translation>Um trabalho agrupa vários projetos de um mesmo cliente.</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Farba zákazky</source>
        <translation>Cor do trabalho</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vytvoriť</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListDialogsView</name>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renomear projeto</translation>
    </message>
    <message>
        <source>Premenovať zákazku</source>
        <translation>Renomear o trabalho</translation>
    </message>
    <message>
        <source>Vymazať projekt?</source>
        <translation>Excluir o projeto?</translation>
    </message>
    <message>
        <source>Toto vymaže projekt a všetky jeho sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Isto exclui o projeto e todas as sessões dele. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Vymazať skupinu?</source>
        <translation>Excluir o grupo?</translation>
    </message>
    <message>
        <source>Vymazať skupinu aj projekty</source>
        <translation>Excluir o grupo e os projetos</translation>
    </message>
    <message>
        <source>Odstrániť skupinu (zachovať projekty)</source>
        <translation>Remover o grupo (manter os projetos)</translation>
    </message>
    <message>
        <source>Odstrániť prázdnu skupinu</source>
        <translation>Remover o grupo vazio</translation>
    </message>
    <message>
        <source>Vymaže sa aj všetky sessions. Akcia sa nedá vrátiť späť.</source>
        <translation>Todas as sessões deles também serão excluídas. Esta ação não pode ser desfeita.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListSheets</name>
    <message>
        <source>Farba zákazky: </source>
        <translation>Cor do trabalho: </translation>
    </message>
    <message>
        <source>Farba projektu: </source>
        <translation>Cor do projeto: </translation>
    </message>
    <message>
        <source>Skupina &quot;%1&quot; bude odstránená.</source>
        <translation>O grupo “%1” será removido.</translation>
    </message>
    <message numerus="yes">
        <source>Vymazať %n projekty?</source>
        <translation>
            <numerusform>Excluir %n projeto?</numerusform>
            <numerusform>Excluir %n projetos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skupina &quot;%1&quot; obsahuje %n projektov. Čo chceš urobiť?</source>
        <translation>
            <numerusform>O grupo “%1” contém %n projeto. O que você deseja fazer?</numerusform>
            <numerusform>O grupo “%1” contém %n projetos. O que você deseja fazer?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListToolBar</name>
    <message>
        <source>Projekty</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Pridať zákazku alebo projekt</source>
        <translation>Adicionar um trabalho ou projeto</translation>
    </message>
    <message>
        <source>Nová zákazka</source>
        <translation>Novo trabalho</translation>
    </message>
    <message>
        <source>Nový projekt</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Projekty v zložke</source>
        <translation>Projetos na pasta</translation>
    </message>
    <message>
        <source>Posledná aktivita</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Dátum vytvorenia</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Názov A–Z</source>
        <translation>Nome A–Z</translation>
    </message>
    <message>
        <source>Zoradenie zložiek</source>
        <translation>Ordem das pastas</translation>
    </message>
    <message>
        <source>Auto podľa aktivity</source>
        <translation>Automático por atividade</translation>
    </message>
    <message>
        <source>Skryť uhradené</source>
        <translation>Ocultar pagos</translation>
    </message>
    <message>
        <source>Zobraziť uhradené</source>
        <translation>Mostrar pagos</translation>
    </message>
    <message>
        <source>Skryť skryté</source>
        <translation>Ocultar ocultos</translation>
    </message>
    <message>
        <source>Zobraziť skryté</source>
        <translation>Mostrar ocultos</translation>
    </message>
    <message>
        <source>Ukončiť hromadný výber</source>
        <translation>Encerrar seleção múltipla</translation>
    </message>
    <message>
        <source>Hromadný výber</source>
        <translation>Seleção múltipla</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectListView</name>
    <message>
        <source>Žiadne projekty</source>
        <translation>Nenhum projeto</translation>
    </message>
    <message>
        <source>Spusti Final Cut Pro a otvor projekt</source>
        <translation>Abra o Final Cut Pro e um projeto</translation>
    </message>
    <message>
        <source>alebo vytvor projekt manuálne cez +</source>
        <translation>ou crie um projeto manualmente com +</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectMenu</name>
    <message>
        <source>Označiť ako neuhradené</source>
        <translation>Marcar como em aberto</translation>
    </message>
    <message>
        <source>Označiť ako uhradené</source>
        <translation>Marcar como pago</translation>
    </message>
    <message>
        <source>Zobraziť projekt</source>
        <translation>Mostrar projeto</translation>
    </message>
    <message>
        <source>Skryť projekt</source>
        <translation>Ocultar projeto</translation>
    </message>
    <message>
        <source>Znova sledovať projekt</source>
        <translation>Voltar a acompanhar o projeto</translation>
    </message>
    <message>
        <source>Zmeniť farbu projektu</source>
        <translation>Alterar a cor do projeto</translation>
    </message>
    <message>
        <source>Presunúť do zákazky</source>
        <translation>Mover para o trabalho</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Nová zákazka…</source>
        <translation>Novo trabalho…</translation>
    </message>
    <message>
        <source>Premenovať projekt</source>
        <translation>Renomear projeto</translation>
    </message>
    <message>
        <source>Vymazať projekt</source>
        <translation>Excluir projeto</translation>
    </message>
    <message>
        <source>Ignorovať projekt?</source>
        <translation>Ignorar o projeto?</translation>
    </message>
    <message>
        <source>Čas projektu „%1“ sa už nebude sledovať a projekt zmizne zo zoznamu. Nájdeš ho medzi skrytými projektmi, odkiaľ ho môžeš znova sledovať.</source>
        <translation>O tempo de “%1” deixará de ser registrado e o projeto sairá da lista. Você o encontrará entre os projetos ocultos, onde poderá voltar a acompanhá-lo.</translation>
    </message>
    <message>
        <source>Ignorovať</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectRowDelegate</name>
    <message>
        <source>uhradené</source>
        <translation>pago</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSearchBar</name>
    <message>
        <source>Hľadať projekt…</source>
        <translation>Buscar projeto…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Limpar busca</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectSummary</name>
    <message>
        <source>Odpracovaný čas</source>
        <translation>Tempo trabalhado</translation>
    </message>
    <message>
        <source>Odmena</source>
        <translation>Honorários</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Hodinová sadzba</source>
        <translation>Valor por hora</translation>
    </message>
    <message>
        <source> / h</source>
        <translation> / h</translation>
    </message>
    <message>
        <source>Zákazka</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Bez skupiny</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>sim</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectTreeModel</name>
    <message>
        <source>Žiadne projekty — presuň sem projekt cez pravý klik</source>
        <translation>Nenhum projeto — mova um projeto para cá com o botão direito</translation>
    </message>
</context>
<context>
    <name>tolm::RenameSheet</name>
    <message>
        <source>Názov</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>tolm::StandalonePanel</name>
    <message>
        <source>Samostatné projekty</source>
        <translation>Projetos avulsos</translation>
    </message>
</context>
</TS>
