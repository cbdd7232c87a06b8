<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>tolm::AssignGroupsSheet</name>
    <message>
        <source>Priradiť zákazky ku klientovi</source>
        <translation>Atribuir trabalhos ao cliente</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Najprv vytvor zákazky v okne Projekty.</source>
        <translation>Nenhum trabalho. Crie trabalhos primeiro na janela Projetos.</translation>
    </message>
    <message>
        <source>Hotovo</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Vyber zákazky, ktoré patria klientovi %1.</source>
        <translation>Escolha os trabalhos que pertencem ao cliente %1.</translation>
    </message>
    <message>
        <source>Presunúť zákazku?</source>
        <translation>Mover o trabalho?</translation>
    </message>
    <message>
        <source>Zákazka „%1“ patrí klientovi %2. Presunúť ju ku klientovi %3? Jej čas sa potom ráta len u neho.</source>
        <translation>O trabalho “%1” pertence ao cliente %2. Movê-lo para o cliente %3? O tempo dele passa a contar só lá.</translation>
    </message>
    <message>
        <source>Presunúť</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::ClientDetailView</name>
    <message>
        <source>Zákazky</source>
        <translation>Trabalhos</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emitir fatura</translation>
    </message>
    <message>
        <source>Celkový čas</source>
        <translation>Tempo total</translation>
    </message>
    <message>
        <source>Celkový honorár</source>
        <translation>Honorários totais</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta</source>
        <translation>Remover trabalho do cliente</translation>
    </message>
    <message>
        <source>Žiadne projekty v tejto zákazke</source>
        <translation>Nenhum projeto neste trabalho</translation>
    </message>
    <message>
        <source>uhradené</source>
        <translation>pago</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>ID da empresa</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>ID fiscal</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>ID de IVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Dados de faturamento</translation>
    </message>
    <message>
        <source>Odstrániť zákazku od klienta?</source>
        <translation>Remover o trabalho do cliente?</translation>
    </message>
    <message>
        <source>Projekty zostanú nedotknuté, len sa odpoja od tohto klienta.</source>
        <translation>Os projetos ficam intactos; apenas são desvinculados deste cliente.</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Priradiť zákazku</source>
        <translation>Atribuir trabalho</translation>
    </message>
    <message>
        <source>Žiadne zákazky. Klikni tlačidlo Priradiť zákazku vyššie.</source>
        <translation>Nenhum trabalho. Clique no botão Atribuir trabalho acima.</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>tolm::ClientFormView</name>
    <message>
        <source>Upraviť klienta</source>
        <translation>Editar cliente</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Novo cliente</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contato</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Fakturačné údaje</source>
        <translation>Dados de faturamento</translation>
    </message>
    <message>
        <source>Ulica a číslo</source>
        <translation>Rua e número</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>PSČ</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Štát</source>
        <translation>País</translation>
    </message>
    <message>
        <source>IČO</source>
        <translation>ID da empresa</translation>
    </message>
    <message>
        <source>DIČ</source>
        <translation>ID fiscal</translation>
    </message>
    <message>
        <source>IČ DPH</source>
        <translation>ID de IVA</translation>
    </message>
    <message>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Poznámky...</source>
        <translation>Observações...</translation>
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
        <source>Vytvoriť</source>
        <translation>Criar</translation>
    </message>
</context>
<context>
    <name>tolm::ClientRowView</name>
    <message>
        <source>neuhradené: </source>
        <translation>em aberto: </translation>
    </message>
    <message numerus="yes">
        <source>%n zákazok</source>
        <translation>
            <numerusform>%n trabalho</numerusform>
            <numerusform>%n trabalhos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::ClientsView</name>
    <message>
        <source>Meno A → Z</source>
        <translation>Nome A → Z</translation>
    </message>
    <message>
        <source>Meno Z → A</source>
        <translation>Nome Z → A</translation>
    </message>
    <message>
        <source>Najnovší</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Najstarší</source>
        <translation>Mais antigos</translation>
    </message>
    <message>
        <source>Vyber klienta</source>
        <translation>Selecione um cliente</translation>
    </message>
    <message>
        <source>Klikni na klienta vľavo</source>
        <translation>Clique em um cliente à esquerda</translation>
    </message>
    <message>
        <source>Klienti</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Zoradiť klientov</source>
        <translation>Ordenar clientes</translation>
    </message>
    <message>
        <source>Zoradiť</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Hľadať klienta…</source>
        <translation>Buscar cliente…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Limpar busca</translation>
    </message>
    <message>
        <source>Žiadni klienti</source>
        <translation>Nenhum cliente</translation>
    </message>
    <message>
        <source>Skryť pohľadávky</source>
        <translation>Ocultar valores a receber</translation>
    </message>
    <message>
        <source>Zobraziť pohľadávky</source>
        <translation>Mostrar valores a receber</translation>
    </message>
    <message>
        <source>Skryť skrytých klientov</source>
        <translation>Ocultar clientes ocultos</translation>
    </message>
    <message>
        <source>Zobraziť skrytých klientov</source>
        <translation>Mostrar clientes ocultos</translation>
    </message>
    <message>
        <source>Všetci klienti sú skrytí</source>
        <translation>Todos os clientes estão ocultos</translation>
    </message>
    <message>
        <source>Klikni na ikonu oka v toolbare pre zobrazenie</source>
        <translation>Clique no ícone do olho na barra de ferramentas para mostrá-los</translation>
    </message>
    <message>
        <source>Žiadne výsledky</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Žiadny klient nezodpovedá hľadaniu</source>
        <translation>Nenhum cliente corresponde à busca</translation>
    </message>
    <message>
        <source>Zobraziť klienta</source>
        <translation>Mostrar cliente</translation>
    </message>
    <message>
        <source>Skryť klienta</source>
        <translation>Ocultar cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta</source>
        <translation>Excluir cliente</translation>
    </message>
    <message>
        <source>Vymazať klienta?</source>
        <translation>Excluir o cliente?</translation>
    </message>
    <message>
        <source>Naozaj chces vymazat klienta &quot;%1&quot;? Tato akcia sa neda vratit.</source>
        <translation>Deseja realmente excluir o cliente &quot;%1&quot;? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Vymazať</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nový klient</source>
        <translation>Novo cliente</translation>
    </message>
    <message>
        <source>Pridaj klienta cez + a priraď mu zákazky</source>
        <translation>Adicione um cliente com + e atribua trabalhos a ele</translation>
    </message>
</context>
</TS>
