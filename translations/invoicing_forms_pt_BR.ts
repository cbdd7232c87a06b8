<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="sk">
<context>
    <name>BuyerTexts</name>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contato</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Endereço</translation>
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
</context>
<context>
    <name>IssueDateCheck</name>
    <message>
        <source>Doklad %1 tejto série je vystavený %2. Vystaviť tento doklad s dátumom %3?</source>
        <translation>O documento %1 desta série tem data de %2. Emitir este documento com data de %3?</translation>
    </message>
</context>
<context>
    <name>IssueDateQuestionDialog</name>
    <message>
        <source>Skorší dátum vystavenia</source>
        <translation>Data de emissão anterior</translation>
    </message>
    <message>
        <source>Zmeniť dátum</source>
        <translation>Alterar data</translation>
    </message>
</context>
<context>
    <name>MethodChoice</name>
    <message>
        <source>Elektronicky</source>
        <translation>Eletronicamente</translation>
    </message>
    <message>
        <source>Osobne</source>
        <translation>Pessoalmente</translation>
    </message>
    <message>
        <source>Poštou</source>
        <translation>Pelo correio</translation>
    </message>
    <message>
        <source>Bankový prevod</source>
        <translation>Transferência bancária</translation>
    </message>
    <message>
        <source>Hotovosť</source>
        <translation>Dinheiro</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>Vlastné</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Vlastný spôsob dodania…</source>
        <translation>Forma de entrega personalizada…</translation>
    </message>
    <message>
        <source>Vlastný spôsob platby…</source>
        <translation>Forma de pagamento personalizada…</translation>
    </message>
</context>
<context>
    <name>NumberingPreview</name>
    <message>
        <source>Formát bez predpony dáva všetkým typom dokladov rovnaké čísla.</source>
        <translation>Um formato sem prefixo dá os mesmos números a todos os tipos de documento.</translation>
    </message>
    <message>
        <source>%1 a %2 môžu dostať rovnaké čísla. Zvoľ každému typu inú predponu.</source>
        <translation>%1 e %2 podem receber os mesmos números. Dê a cada tipo um prefixo diferente.</translation>
    </message>
</context>
<context>
    <name>SellerIdChecks</name>
    <message>
        <source>IČO má mať 8 číslic. Skontroluj ho.</source>
        <translation>O IČO tem 8 dígitos. Verifique-o.</translation>
    </message>
    <message>
        <source>IBAN nemá správne kontrolné číslice. QR kód platby sa z neho nevytvorí.</source>
        <translation>Os dígitos verificadores do IBAN estão errados. O QR code de pagamento não será gerado a partir dele.</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <source>inv_numbering_format</source>
        <translation>Formato do número</translation>
    </message>
    <message>
        <source>inv_prefix_invoice</source>
        <translation>Prefixo de faturas</translation>
    </message>
    <message>
        <source>inv_prefix_proforma</source>
        <translation>Prefixo de faturas proforma</translation>
    </message>
    <message>
        <source>inv_prefix_quote</source>
        <translation>Prefixo de orçamentos</translation>
    </message>
    <message>
        <source>inv_prefix_credit</source>
        <translation>Prefixo de notas de crédito</translation>
    </message>
    <message>
        <source>einvoice_format_label</source>
        <translation>Formato da fatura eletrônica</translation>
    </message>
    <message>
        <source>inv_numbering_example</source>
        <translation>Exemplo: %1</translation>
    </message>
</context>
<context>
    <name>tolm::BuyerSectionWidget</name>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Ručne</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>tolm::DepositSectionWidget</name>
    <message>
        <source>Pripojiť uhradenú zálohovú faktúru — suma zálohy sa automaticky odčíta</source>
        <translation>Vincular uma fatura proforma paga — o adiantamento é descontado automaticamente</translation>
    </message>
    <message>
        <source>Záloha</source>
        <translation>Adiantamento</translation>
    </message>
    <message>
        <source>Žiadna</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>tolm::DocumentDatesWidget</name>
    <message>
        <source>Dátum vystavenia</source>
        <translation>Data de emissão</translation>
    </message>
    <message>
        <source>Dátum dodania</source>
        <translation>Data de entrega</translation>
    </message>
    <message>
        <source>Dátum splatnosti</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Prazo de pagamento (dias)</translation>
    </message>
    <message>
        <source>Spôsob dodania</source>
        <translation>Forma de entrega</translation>
    </message>
    <message>
        <source>Konštantný symbol</source>
        <translation>Símbolo constante</translation>
    </message>
</context>
<context>
    <name>tolm::EditDocumentModel</name>
    <message>
        <source>Upraviť: %1 %2</source>
        <translation>Editar: %1 %2</translation>
    </message>
    <message>
        <source>Opakuje sa: %1</source>
        <translation>Repete: %1</translation>
    </message>
    <message>
        <source>· ďalšia: %1</source>
        <translation>· próxima: %1</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá uložiť.</source>
        <translation>Não é possível salvar um documento sem itens.</translation>
    </message>
    <message>
        <source>Číslo sa nedá zmeniť, uvádzajú ho tieto doklady: %1. Ponechaj číslo %2.</source>
        <translation>O número não pode ser alterado, estes documentos o citam: %1. Mantenha o número %2.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Outro documento deste tipo já tem o número %1. Informe outro número.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Não é possível gravar os itens do documento.</translation>
    </message>
    <message>
        <source>Zmeny sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Não foi possível salvar as alterações. Verifique se a pasta de dados está disponível e tente de novo.</translation>
    </message>
    <message>
        <source>Opakovanie sa nepodarilo zrušiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Não foi possível cancelar a repetição. Verifique se a pasta de dados está disponível e tente novamente.</translation>
    </message>
</context>
<context>
    <name>tolm::EditInvoiceView</name>
    <message>
        <source>Zatvoriť</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Číslo dokladu</source>
        <translation>Número do documento</translation>
    </message>
    <message>
        <source>Číslo</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma da fatura / documento</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Klient</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>— manuálne —</source>
        <translation>— manual —</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pagamento e repetição</translation>
    </message>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Link de pagamento</translation>
    </message>
    <message>
        <source>Zrušiť opakovanie</source>
        <translation>Parar de repetir</translation>
    </message>
</context>
<context>
    <name>tolm::FormAmounts</name>
    <message>
        <source>Základ</source>
        <comment>net total of a document</comment>
        <translation>Valor líquido</translation>
    </message>
    <message>
        <source>Celkom</source>
        <comment>gross total of a document</comment>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>tolm::ImagePickerRow</name>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Obrázky (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>Vybrať...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Odstrániť</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceLineItemRow</name>
    <message>
        <source>Potiahnutím presunieš riadok</source>
        <translation>Arraste para mover o item</translation>
    </message>
    <message>
        <source>Odstrániť skupinu</source>
        <translation>Remover a seção</translation>
    </message>
    <message>
        <source>Odstrániť položku</source>
        <translation>Remover o item</translation>
    </message>
    <message>
        <source>Nadpis sekcie (napr. Grafické práce)</source>
        <translation>Título da seção (ex.: Design gráfico)</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Vlastná sadzba DPH riadku; prázdne pole = sadzba dokladu</source>
        <translation>Alíquota de IVA própria do item; vazio = alíquota do documento</translation>
    </message>
</context>
<context>
    <name>tolm::InvoiceSettingsSheet</name>
    <message>
        <source>Nastavenia faktúr</source>
        <translation>Configurações de faturas</translation>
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
        <source>Moje fakturačné údaje</source>
        <translation>Meus dados de faturamento</translation>
    </message>
    <message>
        <source>Obchodné meno / firma</source>
        <translation>Nome comercial / empresa</translation>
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
        <source>SWIFT/BIC</source>
        <translation>SWIFT/BIC</translation>
    </message>
    <message>
        <source>Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)</source>
        <translation>Registro comercial (ex.: Tribunal Municipal BA III, seção Sro, processo nº 12345/B)</translation>
    </message>
    <message>
        <source>Odkaz na platbu (Stripe, PayPal, Revolut...)</source>
        <translation>Link de pagamento (Stripe, PayPal, Revolut...)</translation>
    </message>
    <message>
        <source>Kontaktné údaje dodávateľa</source>
        <translation>Contato do fornecedor</translation>
    </message>
    <message>
        <source>Meno / kontakt</source>
        <translation>Nome / contato</translation>
    </message>
    <message>
        <source>Telefón</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Logo a pečiatka</source>
        <translation>Logotipo e carimbo</translation>
    </message>
    <message>
        <source>Logo firmy</source>
        <translation>Logotipo da empresa</translation>
    </message>
    <message>
        <source>Zobrazuje sa vľavo hore na faktúre</source>
        <translation>Aparece no canto superior esquerdo da fatura</translation>
    </message>
    <message>
        <source>Pečiatka</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Zobrazuje sa pri podpisovom riadku</source>
        <translation>Aparece junto à linha de assinatura</translation>
    </message>
    <message>
        <source>Farba PDF (záhlavie a platobný pás)</source>
        <translation>Cor do PDF (cabeçalho e faixa de pagamento)</translation>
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
        <source>DPH</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Platca DPH</source>
        <translation>Contribuinte de IVA</translation>
    </message>
    <message>
        <source>Sadzba DPH (%)</source>
        <translation>Alíquota de IVA (%)</translation>
    </message>
    <message>
        <source>Číslovanie</source>
        <translation>Numeração</translation>
    </message>
    <message>
        <source>Platobné podmienky</source>
        <translation>Condições de pagamento</translation>
    </message>
    <message>
        <source>Splatnosť (dni)</source>
        <translation>Prazo de pagamento (dias)</translation>
    </message>
    <message>
        <source>Spôsob platby</source>
        <translation>Forma de pagamento</translation>
    </message>
    <message>
        <source>Spôsob dodania (predvolený)</source>
        <translation>Forma de entrega (padrão)</translation>
    </message>
    <message>
        <source>Konštantný symbol (predvolený)</source>
        <translation>Símbolo constante (padrão)</translation>
    </message>
    <message>
        <source>Zobraziť QR kód platby na faktúre</source>
        <translation>Mostrar o QR code de pagamento na fatura</translation>
    </message>
    <message>
        <source>EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU).</source>
        <translation>QR code EPC SEPA gerado a partir do IBAN — compatível com apps de banco (SK, CZ, UE).</translation>
    </message>
    <message>
        <source>Jazyk faktúr</source>
        <translation>Idioma das faturas</translation>
    </message>
    <message>
        <source>Predvolený jazyk dokumentu</source>
        <translation>Idioma padrão do documento</translation>
    </message>
    <message>
        <source>Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy PDF). Každú faktúru môžeš zmeniť individuálne.</source>
        <translation>Define o idioma das novas faturas (IČO/VAT No., DPH/VAT, títulos do PDF). Você pode alterá-lo em cada fatura.</translation>
    </message>
    <message>
        <source>Pätička (poznámky na faktúre)</source>
        <translation>Rodapé (observações na fatura)</translation>
    </message>
    <message>
        <source>e-Faktúra</source>
        <translation>Fatura eletrônica</translation>
    </message>
</context>
<context>
    <name>tolm::LineItems</name>
    <message>
        <source>hod.</source>
        <comment>unit of hours of a document line</comment>
        <translation>h</translation>
    </message>
</context>
<context>
    <name>tolm::LineItemsEditorWidget</name>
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
    <message>
        <source>Pridať skupinu</source>
        <translation>Adicionar seção</translation>
    </message>
    <message>
        <source>Pridať položku</source>
        <translation>Adicionar item</translation>
    </message>
</context>
<context>
    <name>tolm::NewDocumentModel</name>
    <message>
        <source>Nová zálohová faktúra</source>
        <translation>Nova fatura proforma</translation>
    </message>
    <message>
        <source>Nová cenová ponuka</source>
        <translation>Novo orçamento</translation>
    </message>
    <message>
        <source>Nový dobropis</source>
        <translation>Nova nota de crédito</translation>
    </message>
    <message>
        <source>Nová faktúra</source>
        <translation>Nova fatura</translation>
    </message>
    <message>
        <source>Doklad bez položiek sa nedá vytvoriť.</source>
        <translation>Não é possível criar um documento sem itens.</translation>
    </message>
    <message>
        <source>Číslo %1 už má iný doklad tohto typu. Zadaj iné číslo.</source>
        <translation>Outro documento deste tipo já tem o número %1. Informe outro número.</translation>
    </message>
    <message>
        <source>Položky dokladu sa nedajú zapísať.</source>
        <translation>Não é possível gravar os itens do documento.</translation>
    </message>
    <message>
        <source>Doklad sa nepodarilo uložiť. Skontroluj, či je priečinok s dátami dostupný, a skús to znova.</source>
        <translation>Não foi possível salvar o documento. Verifique se a pasta de dados está disponível e tente de novo.</translation>
    </message>
</context>
<context>
    <name>tolm::NewInvoiceView</name>
    <message>
        <source>Číslo faktúry:</source>
        <translation>Número da fatura:</translation>
    </message>
    <message>
        <source>Jazyk dokumentu:</source>
        <translation>Idioma do documento:</translation>
    </message>
    <message>
        <source>Jazyk faktúry / dokumentu</source>
        <translation>Idioma da fatura / documento</translation>
    </message>
    <message>
        <source>Odberateľ</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Neuhradené projekty klienta</source>
        <translation>Projetos do cliente não faturados</translation>
    </message>
    <message>
        <source>Položky</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Dátumy</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Odpočet zálohy</source>
        <translation>Dedução do adiantamento</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Platba a opakovanie</source>
        <translation>Pagamento e repetição</translation>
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
    <name>tolm::PaymentRecurrenceWidget</name>
    <message>
        <source>Odkaz na platbu</source>
        <translation>Link de pagamento</translation>
    </message>
    <message>
        <source>Opakovať faktúru</source>
        <translation>Repetir fatura</translation>
    </message>
    <message>
        <source>Faktúra sa automaticky vytvorí a odošle emailom klientovi. Môžeš ju kedykoľvek zrušiť.</source>
        <translation>A fatura será emitida e enviada por e-mail ao cliente automaticamente. Você pode cancelar a qualquer momento.</translation>
    </message>
</context>
<context>
    <name>tolm::ProjectChecklistWidget</name>
    <message>
        <source>Zahrň projekty do faktúry (len neuhradené)</source>
        <translation>Incluir projetos na fatura (somente não faturados)</translation>
    </message>
    <message>
        <source>časť na doklade %1</source>
        <translation>em parte no documento %1</translation>
    </message>
</context>
</TS>
