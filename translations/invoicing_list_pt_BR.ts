<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>keys</name>
    <message>
        <source>einvoice_export_btn</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>einvoice_export_pdf_only</source>
        <translation>Somente PDF</translation>
    </message>
    <message>
        <source>einvoice_export_einvoice</source>
        <translation>Fatura eletrônica</translation>
    </message>
    <message>
        <source>einvoice_export_email</source>
        <translation>Enviar por e-mail</translation>
    </message>
    <message>
        <source>email_reminder_subject</source>
        <translation>Lembrete de pagamento: %1</translation>
    </message>
    <message>
        <source>email_day_singular</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>email_day_plural</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>email_reminder_body</source>
        <translation>Olá,

lembramos que o documento %1 está vencido há %2 %3 e ainda não recebemos o pagamento. Valor devido: %4.

Pedimos que o pagamento seja feito nos próximos dias. Se você já pagou, desconsidere esta mensagem.

Obrigado e atenciosamente,
%5</translation>
    </message>
    <message>
        <source>email_invoice_body</source>
        <translation>Olá,

segue em anexo o documento %1 nº %2.
Valor a pagar: %3
Vencimento: %4

Obrigado pela parceria.

Atenciosamente,
%5</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportSheet</name>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dátumové obdobie</source>
        <translation>Período</translation>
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
        <source>Tento mesiac</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Tento rok</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Minulý rok</source>
        <translation>Ano passado</translation>
    </message>
    <message>
        <source>Typ dokladu</source>
        <translation>Tipo de documento</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Dobropisy</source>
        <translation>Notas de crédito</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Stav</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Neuhradené</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Uhradené</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Zastaviť</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Export zastavený</source>
        <translation>Exportação interrompida</translation>
    </message>
    <message>
        <source>Niektoré doklady sa neuložili</source>
        <translation>Alguns documentos não foram salvos</translation>
    </message>
</context>
<context>
    <name>tolm::BulkExportTexts</name>
    <message>
        <source>Žiadne doklady nevyhovujú filtru</source>
        <translation>Nenhum documento corresponde ao filtro</translation>
    </message>
    <message>
        <source>Exportovať %1 PDF</source>
        <translation>Exportar %1 PDF</translation>
    </message>
    <message>
        <source>Uložené PDF: %1 z %2.</source>
        <translation>PDFs salvos: %1 de %2.</translation>
    </message>
    <message>
        <source>Export bol zrušený; už uložené súbory zostali v priečinku.</source>
        <translation>A exportação foi cancelada; os arquivos já salvos continuam na pasta.</translation>
    </message>
    <message>
        <source>Tieto doklady sa nepodarilo uložiť:</source>
        <translation>Não foi possível salvar estes documentos:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov bude exportovaných</source>
        <translation>
            <numerusform>%n documento será exportado</numerusform>
            <numerusform>%n documentos serão exportados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::DocumentActions</name>
    <message>
        <source>Zmenu sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Não foi possível salvar a alteração. Verifique se a pasta de dados está disponível e tente de novo.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Não é possível gravar os itens do documento.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zmeň predponu alebo formát čísla v nastaveniach faktúr, alebo daj dokladu s týmto číslom iné číslo.</source>
        <translation>Outro documento deste tipo já tem o número %1. Altere o prefixo ou o formato do número nas configurações de faturas, ou dê outro número ao documento que tem esse número.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Não foi possível salvar o documento. Verifique se a pasta de dados está disponível e tente de novo.</translation>
    </message>
    <message>
        <source>Vymazanie sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; doklad sa vymaže pri ďalšom úspešnom uložení.</source>
        <translation>Não foi possível salvar a exclusão. Verifique se a pasta de dados está disponível; o documento será excluído no próximo salvamento bem-sucedido.</translation>
    </message>
    <message>
        <source>Doklad typu %1 túto akciu neponúka.</source>
        <translation>Um documento do tipo %1 não oferece esta ação.</translation>
    </message>
    <message>
        <source>Dátum úhrady nie je platný.</source>
        <translation>A data de pagamento não é válida.</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentBlockTexts</name>
    <message>
        <source>Dodávateľ</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Upomienka odoslaná na</source>
        <translation>Lembrete enviado para</translation>
    </message>
    <message>
        <source>Faktúra odoslaná na</source>
        <translation>Fatura enviada para</translation>
    </message>
    <message>
        <source>Faktúru sa nepodarilo odoslať na</source>
        <translation>Não foi possível enviar a fatura para</translation>
    </message>
    <message>
        <source>Upomienku sa nepodarilo odoslať na</source>
        <translation>Não foi possível enviar o lembrete para</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDialogs</name>
    <message>
        <source>Uložiť doklad</source>
        <translation>Salvar documento</translation>
    </message>
    <message>
        <source>Vyber priečinok</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>Exportovať sem</source>
        <translation>Exportar aqui</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentExportTexts</name>
    <message>
        <source>Doklad %1: %2</source>
        <translation>Documento %1: %2</translation>
    </message>
    <message>
        <source>Z čísla dokladu „%1“ sa nedá utvoriť názov súboru. Zmeň číslo dokladu.</source>
        <translation>Não é possível gerar um nome de arquivo a partir do número de documento “%1”. Altere o número do documento.</translation>
    </message>
    <message>
        <source>V nastaveniach faktúr nie je zvolený formát e-faktúry.</source>
        <translation>Nenhum formato de fatura eletrônica foi escolhido nas configurações de faturas.</translation>
    </message>
    <message>
        <source>e-faktúru sa nepodarilo vložiť do PDF (%1).</source>
        <translation>não foi possível incorporar a fatura eletrônica ao PDF (%1).</translation>
    </message>
    <message>
        <source>balík e-faktúry sa nepodarilo vytvoriť (%1).</source>
        <translation>não foi possível criar o pacote da fatura eletrônica (%1).</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentItemsWidget</name>
    <message>
        <source>Popis</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Mn.</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Jed.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Cena bez DPH</source>
        <translation>Preço sem IVA</translation>
    </message>
    <message>
        <source>DPH %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Cena s DPH</source>
        <translation>Preço com IVA</translation>
    </message>
    <message>
        <source>Spolu s DPH</source>
        <translation>Total com IVA</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentStatusTexts</name>
    <message>
        <source>Uhradená</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Po splatnosti</source>
        <translation>Vencida</translation>
    </message>
    <message>
        <source>Neuhradená</source>
        <translation>Em aberto</translation>
    </message>
    <message>
        <source>Platná</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>Po platnosti</source>
        <translation>Expirada</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentSummaryTexts</name>
    <message>
        <source>bez DPH:</source>
        <translation>sem IVA:</translation>
    </message>
    <message numerus="yes">
        <source>%n dokladov</source>
        <translation>
            <numerusform>%n documento</numerusform>
            <numerusform>%n documentos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceDetailView</name>
    <message>
        <source>Export sa nepodaril</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Excluir documento</translation>
    </message>
    <message>
        <source>Označiť uhradenú</source>
        <translation>Marcar como paga</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma da fatura / documento</translation>
    </message>
    <message>
        <source>Akcie</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Jazyk sa nezmenil</source>
        <translation>O idioma não foi alterado</translation>
    </message>
    <message>
        <source>Vystaviť daňový doklad</source>
        <translation>Emitir documento fiscal</translation>
    </message>
    <message>
        <source>Vystaviť dobropis</source>
        <translation>Emitir nota de crédito</translation>
    </message>
    <message>
        <source>Duplikovať doklad</source>
        <translation>Duplicar documento</translation>
    </message>
    <message>
        <source>Upomienka e-mailom</source>
        <translation>Lembrete por e-mail</translation>
    </message>
    <message>
        <source>Označiť ako neuhradenú</source>
        <translation>Marcar como em aberto</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Vo vzťahu k: </source>
        <translation>Relacionado a: </translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>História odosielania</source>
        <translation>Histórico de envios</translation>
    </message>
    <message>
        <source>dňa</source>
        <translation>em</translation>
    </message>
    <message>
        <source>Vymazať doklad %1?</source>
        <translation>Excluir o documento %1?</translation>
    </message>
    <message>
        <source>Doklad sa vymaže natrvalo; jeho číslo sa môže znova použiť.</source>
        <translation>O documento será excluído definitivamente; o número dele poderá ser usado de novo.</translation>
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
        <source>Doklad sa nevymazal</source>
        <translation>O documento não foi excluído</translation>
    </message>
    <message>
        <source>Doklad sa neoznačil</source>
        <translation>O documento não foi marcado</translation>
    </message>
    <message>
        <source>Doklad sa nevystavil</source>
        <translation>O documento não foi emitido</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Archív ZIP (*.zip)</source>
        <translation>Arquivo ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Vystaviť faktúru</source>
        <translation>Emitir fatura</translation>
    </message>
    <message>
        <source>Zmeniť dátum úhrady</source>
        <translation>Alterar data de pagamento</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Dátum úhrady sa nezmenil</source>
        <translation>A data de pagamento não foi alterada</translation>
    </message>
</context>
<context>
    <name>tolm::InvoicesView</name>
    <message>
        <source>Vyber doklad</source>
        <translation>Selecione um documento</translation>
    </message>
    <message>
        <source>Klikni na doklad vľavo</source>
        <translation>Clique em um documento à esquerda</translation>
    </message>
    <message>
        <source>Všetky</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Faktúry</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Zálohové</source>
        <translation>Proformas</translation>
    </message>
    <message>
        <source>Cenové</source>
        <translation>Orçamentos</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Žiadne doklady</source>
        <translation>Nenhum documento</translation>
    </message>
    <message>
        <source>Vytvor nový cez +</source>
        <translation>Crie um com +</translation>
    </message>
    <message>
        <source>Očakávané platby</source>
        <translation>Recebimentos previstos</translation>
    </message>
    <message>
        <source>Vyfakturované spolu</source>
        <translation>Total faturado</translation>
    </message>
    <message>
        <source>Nový doklad</source>
        <translation>Novo documento</translation>
    </message>
    <message>
        <source>Exportovať doklady ako PDF</source>
        <translation>Exportar documentos como PDF</translation>
    </message>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Configurações de faturas</translation>
    </message>
    <message>
        <source>Hľadať faktúru…</source>
        <translation>Buscar fatura…</translation>
    </message>
    <message>
        <source>Vymazať hľadanie</source>
        <translation>Limpar busca</translation>
    </message>
    <message>
        <source>Doklad sa nevymazal</source>
        <translation>O documento não foi excluído</translation>
    </message>
    <message>
        <source>Vymazať doklad</source>
        <translation>Excluir documento</translation>
    </message>
</context>
<context>
    <name>tolm::PaymentDateDialog</name>
    <message>
        <source>Dátum úhrady</source>
        <translation>Data de pagamento</translation>
    </message>
    <message>
        <source>Kedy prišla platba za doklad?</source>
        <translation>Quando chegou o pagamento do documento?</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tolm::RecurringRun</name>
    <message>
        <source>Opakovaný doklad sa nepodarilo vystaviť</source>
        <translation>Não foi possível emitir um documento recorrente</translation>
    </message>
    <message>
        <source>Kópiu dokladu %1 sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný; o hodinu sa to skúsi znova.</source>
        <translation>Não foi possível salvar a cópia do documento %1. Verifique se a pasta de dados está disponível; uma nova tentativa será feita em uma hora.</translation>
    </message>
    <message>
        <source>Doklad %1 sa nepodarilo odoslať</source>
        <translation>Não foi possível enviar o documento %1</translation>
    </message>
    <message>
        <source>PDF dokladu sa nepodarilo vytvoriť: %1</source>
        <translation>Não foi possível criar o PDF do documento: %1</translation>
    </message>
    <message>
        <source>Doklad je vystavený, ale e-mail na %1 neodišiel: %2</source>
        <translation>O documento foi emitido, mas o e-mail para %1 não foi enviado: %2</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailModel</name>
    <message>
        <source>Upomienka odoslaná</source>
        <translation>Lembrete enviado</translation>
    </message>
    <message>
        <source>Faktúra odoslaná</source>
        <translation>Fatura enviada</translation>
    </message>
    <message>
        <source>Záznam o odoslaní sa nepodarilo uložiť.</source>
        <translation>Não foi possível salvar o registro do envio.</translation>
    </message>
    <message>
        <source>E-mail sa nepodarilo odoslať</source>
        <translation>Não foi possível enviar o e-mail</translation>
    </message>
</context>
<context>
    <name>tolm::SendInvoiceEmailSheet</name>
    <message>
        <source>Odoslať upomienku e-mailom</source>
        <translation>Enviar lembrete por e-mail</translation>
    </message>
    <message>
        <source>Odoslať faktúru e-mailom</source>
        <translation>Enviar fatura por e-mail</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>klient@firma.sk</source>
        <translation>cliente@empresa.com.br</translation>
    </message>
    <message>
        <source>Použiť e-mail klienta</source>
        <translation>Usar o e-mail do cliente</translation>
    </message>
    <message>
        <source>Klient nemá uložený e-mail. Doplňte ho v Klienti.</source>
        <translation>O cliente não tem e-mail cadastrado. Adicione-o em Clientes.</translation>
    </message>
    <message>
        <source>Odoslať kópiu na:</source>
        <translation>Enviar cópia para:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Overuje sa SMTP účet…</source>
        <translation>Verificando a conta SMTP…</translation>
    </message>
    <message>
        <source>Heslo SMTP účtu sa nepodarilo prečítať</source>
        <translation>Não foi possível ler a senha da conta SMTP</translation>
    </message>
    <message>
        <source>Kľúčenka systému odpovedala: %1</source>
        <translation>O chaveiro do sistema respondeu: %1</translation>
    </message>
    <message>
        <source>SMTP nie je nakonfigurované</source>
        <translation>SMTP não configurado</translation>
    </message>
    <message>
        <source>Nastavte SMTP server v Nastaveniach → E-mail.</source>
        <translation>Configure o servidor SMTP em Configurações → E-mail.</translation>
    </message>
    <message>
        <source>Odosiela sa…</source>
        <translation>Enviando…</translation>
    </message>
</context>
</TS>
