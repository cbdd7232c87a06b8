<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>DayBreakdown</name>
    <message>
        <source>Bez eventu</source>
        <comment>no event group</comment>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>beží</source>
        <comment>session running</comment>
        <translation>em andamento</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>project_budget_label</source>
        <translation>Orçamento do projeto</translation>
    </message>
    <message>
        <source>budget_placeholder</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>budget_not_set</source>
        <translation>Nenhum orçamento definido</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>group_budget_label</source>
        <translation>Orçamento do trabalho</translation>
    </message>
    <message>
        <source>stat_total_time</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <source>stat_project_fee</source>
        <translation>Honorários do projeto</translation>
    </message>
    <message>
        <source>stat_order_fee</source>
        <translation>Honorários do trabalho</translation>
    </message>
    <message>
        <source>hourly_rate_label</source>
        <translation>Valor por hora</translation>
    </message>
    <message>
        <source>rate_not_set</source>
        <translation>Nenhum valor definido</translation>
    </message>
</context>
<context>
    <name>tolm::BudgetRingCard</name>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Rozpočet musí byť kladné číslo hodín, napr. 12,5.</source>
        <translation>O orçamento deve ser um número de horas positivo, p. ex. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::CalendarView</name>
    <message numerus="yes">
        <source>%n dní so zhodou</source>
        <translation>
            <numerusform>%n dia com resultados</numerusform>
            <numerusform>%n dias com resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>Žiadne zhody</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Predchádzajúci mesiac</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Nasledujúci mesiac</source>
        <translation>Próximo mês</translation>
    </message>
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
    <name>tolm::DayDetailView</name>
    <message>
        <source>aktívnych</source>
        <comment>active time label</comment>
        <translation>de atividade</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Nenhuma sessão</translation>
    </message>
    <message>
        <source>Exportovať tento deň</source>
        <translation>Exportar este dia</translation>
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
        <translation>h</translation>
    </message>
    <message numerus="yes">
        <source>%n projektov</source>
        <translation>
            <numerusform>%n projeto</numerusform>
            <numerusform>%n projetos</numerusform>
        </translation>
    </message>
    <message>
        <source>Samostatný projekt</source>
        <translation>Projeto avulso</translation>
    </message>
    <message>
        <source>Rozpočet musí byť nezáporné číslo hodín, napr. 12,5.</source>
        <translation>O orçamento deve ser um número de horas não negativo, p. ex. 12,5.</translation>
    </message>
</context>
<context>
    <name>tolm::ManualTimeEntrySheet</name>
    <message>
        <source>Pridať</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Adicionar tempo manualmente</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descrição do trabalho</translation>
    </message>
    <message>
        <source>napr. Výroba hudby, Photoshop...</source>
        <translation>ex.: Produção musical, Photoshop...</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Zvolený dátum alebo čas neexistuje.</source>
        <translation>A data ou hora escolhida não existe.</translation>
    </message>
    <message>
        <source>Koniec musí byť neskôr ako začiatok.</source>
        <translation>O fim deve ser depois do início.</translation>
    </message>
    <message>
        <source>Koniec nasledujúci deň, %1</source>
        <translation>Termina no dia seguinte, %1</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectDetailView</name>
    <message>
        <source>Zobraziť v správcovi súborov</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Poznámky k projektu</source>
        <translation>Observações do projeto</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>URL sledovanie</source>
        <translation>Rastreamento por URL</translation>
    </message>
    <message>
        <source>napr. </source>
        <translation>ex.: </translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Trackovať čas ak URL v prehliadači obsahuje tento text</source>
        <translation>Registrar o tempo quando a URL do navegador contiver este texto</translation>
    </message>
    <message>
        <source>Sledovanie webu nie je nastavené</source>
        <translation>O rastreamento web não está configurado</translation>
    </message>
    <message>
        <source>Pridať čas manuálne</source>
        <translation>Adicionar tempo manualmente</translation>
    </message>
    <message>
        <source>Pôvodný názov: %1</source>
        <translation>Nome original: %1</translation>
    </message>
    <message>
        <source>Pridaj poznámky, TODO alebo pokyny klienta…</source>
        <translation>Adicione observações, tarefas ou instruções do cliente…</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Sessions (%1)</source>
        <translation>Sessões (%1)</translation>
    </message>
    <message>
        <source>Žiadne sessions</source>
        <translation>Nenhuma sessão</translation>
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
        <translation>/h</translation>
    </message>
    <message>
        <source>Sadzba musí byť nezáporné číslo, napr. 45,9.</source>
        <translation>A tarifa deve ser um número não negativo, p. ex. 45,9.</translation>
    </message>
</context>
<context>
    <name>tolm::SessionDetailRow</name>
    <message>
        <source>Idle: </source>
        <translation>Ocioso: </translation>
    </message>
    <message>
        <source>beží</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Editar sessão</translation>
    </message>
    <message>
        <source>Vymazať session</source>
        <translation>Excluir sessão</translation>
    </message>
    <message>
        <source>Vymazať session?</source>
        <translation>Excluir a sessão?</translation>
    </message>
    <message>
        <source>Toto vymaže záznam %1. Akcia sa nedá vrátiť.</source>
        <translation>Isto exclui o registro %1. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditSheet</name>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Upraviť session</source>
        <translation>Editar sessão</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Popis / poznámka</source>
        <translation>Descrição / observação</translation>
    </message>
    <message>
        <source>Poznámka…</source>
        <translation>Observação…</translation>
    </message>
    <message>
        <source>Popis práce</source>
        <translation>Descrição do trabalho</translation>
    </message>
    <message>
        <source>napr. Výroba hudby…</source>
        <translation>ex.: Produção musical…</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::SessionEditing</name>
    <message>
        <source>Prekrýva sa so session projektu „%1“ (%2).</source>
        <translation>Sobrepõe-se a uma sessão do projeto “%1” (%2).</translation>
    </message>
    <message>
        <source>Prekrýva sa so session bez projektu (%1).</source>
        <translation>Sobrepõe-se a uma sessão sem projeto (%1).</translation>
    </message>
    <message>
        <source>Táto session už neexistuje.</source>
        <translation>Esta sessão não existe mais.</translation>
    </message>
    <message>
        <source>Koniec nemôže byť neskôr ako teraz.</source>
        <translation>O fim não pode ser depois de agora.</translation>
    </message>
</context>
</TS>
