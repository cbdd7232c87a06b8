// The label sets of the eleven document languages, compared text for text.
#include "invoicing/documents/InvoiceL10n.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <array>

using namespace tolm;

namespace {

// Column order for every FieldRow::texts array. A language's position here is the index into
// texts, so reordering this list without reordering every row pairs texts with the wrong language.
// The codes are passed to makeInvoiceL10n exactly as written, including the mixed separators in
// "en_US" and "pt-BR".
const std::array<const char *, 11> kLanguages = {"sk", "cs", "en", "en_US", "de", "fr",
                                                 "es", "it", "ja", "pt-BR", "ru"};

// One expected text per language for a single InvoiceL10n member. The test reads the member
// through the stored pointer-to-member, so adding a row needs no new test code.
struct FieldRow {
    const char *name;
    // Pointer to a QString member of InvoiceL10n, read with labels.*row.field. Only QString
    // members can be named here.
    QString InvoiceL10n::*field;
    // Indexed by the language's position in kLanguages. The array type fixes the size at eleven,
    // so a twelfth text in a row fails to compile.
    std::array<const char *, 11> texts;
};

// Expected results of the three derived methods, which the test reaches only through dateLocaleId
// and never through a picker code.
struct DerivedRow {
    // Assigned directly to InvoiceL10n::dateLocaleId, so these are locale ids such as "fr_FR", not
    // picker codes such as "fr".
    const char *dateLocaleId;
    const char *priceExclVat;
    const char *totalInclVat;
    const char *deliveryMethod;
};

// Pairs a picker code with its expected display name. The order of kDisplayNames is also the
// expected order of invoiceLanguageCodes().
struct NameRow {
    const char *code;
    const char *name;
};

// Expected texts, one row per field, one column per document language in picker order.
const FieldRow kFieldRows[] = {
    {"regNumLabel",
     &InvoiceL10n::regNumLabel,
     {"IČO", "IČO", "Reg. No.", "EIN", "Reg.-Nr.", "SIREN", "NIF/CIF", "P. IVA", "法人番号", "CNPJ/CPF", "ИНН"}},
    {"taxNumLabel",
     &InvoiceL10n::taxNumLabel,
     {"DIČ", "DIČ", "Tax ID", "EIN", "Steuer-Nr.", "SIRET", "NIF", "Cod. Fiscale", "登録番号", "Insc. Est.", "КПП"}},
    {"vatNumLabel",
     &InvoiceL10n::vatNumLabel,
     {"IČ DPH", "DIČ (VAT)", "VAT No.", "Sales Tax No.", "USt-IdNr.", "N° TVA", "N° IVA", "N° IVA", "適格請求書番号",
      "Insc. Mun.", "№ НДС"}},
    {"vatLabel",
     &InvoiceL10n::vatLabel,
     {"DPH", "DPH", "VAT", "Sales Tax", "MwSt.", "TVA", "IVA", "IVA", "消費税", "ICMS", "НДС"}},
    {"taxBase",
     &InvoiceL10n::taxBase,
     {"Základ DPH", "Základ daně", "Subtotal", "Subtotal", "Nettobetrag", "Montant HT", "Base imponible", "Imponibile",
      "税抜金額", "Subtotal", "Сумма без НДС"}},
    {"totalWithVat",
     &InvoiceL10n::totalWithVat,
     {"Celkom s DPH", "Celkem s DPH", "Total incl. VAT", "Total incl. Tax", "Gesamt inkl. MwSt.", "Total TTC",
      "Total con IVA", "Totale con IVA", "税込合計", "Total com imposto", "Итого с НДС"}},
    {"totalDue",
     &InvoiceL10n::totalDue,
     {"Celkom na úhradu", "Celkem k úhradě", "Total due", "Total Due", "Gesamtbetrag", "Total à payer", "Total a pagar",
      "Totale da pagare", "合計", "Total a pagar", "Итого к оплате"}},
    {"amountDue",
     &InvoiceL10n::amountDue,
     {"Na úhradu", "K úhradě", "Amount due", "Amount Due", "Zu zahlen", "Montant dû", "Importe", "Importo", "請求金額",
      "Valor a pagar", "К оплате"}},
    {"notVatPayer",
     &InvoiceL10n::notVatPayer,
     {"Nie som platca DPH.", "Nejsem plátce DPH.", "Not VAT registered.", "Sales tax exempt.",
      "Nicht umsatzsteuerpflichtig.", "Non assujetti à la TVA.", "No sujeto a IVA.", "Non soggetto a IVA.",
      "免税事業者", "Não contribuinte de ICMS.", "Без НДС (УСН)."}},
    {"descHeader",
     &InvoiceL10n::descHeader,
     {"POPIS TOVARU / SLUŽBY", "POPIS ZBOŽÍ / SLUŽBY", "DESCRIPTION OF GOODS / SERVICES",
      "DESCRIPTION OF GOODS / SERVICES", "BESCHREIBUNG DER LEISTUNG", "DESCRIPTION DES BIENS / SERVICES",
      "DESCRIPCIÓN DE BIENES / SERVICIOS", "DESCRIZIONE BENI / SERVIZI", "品目・サービス",
      "DESCRIÇÃO DE BENS / SERVIÇOS", "НАИМЕНОВАНИЕ ТОВАРОВ / УСЛУГ"}},
    {"qtyHeader",
     &InvoiceL10n::qtyHeader,
     {"MN.", "MNŽ.", "QTY", "QTY", "MG.", "QTÉ", "CANT.", "Q.TÀ", "数量", "QTDE.", "КОЛ."}},
    {"unitHeader",
     &InvoiceL10n::unitHeader,
     {"JED.", "JED.", "UNIT", "UNIT", "EINH.", "UNITÉ", "UNIDAD", "UNITÀ", "単位", "UNID.", "ЕД."}},
    {"priceHeader",
     &InvoiceL10n::priceHeader,
     {"CENA/JED.", "CENA/JED.", "PRICE/UNIT", "PRICE/UNIT", "PREIS/EINH.", "PRIX/UNITÉ", "PRECIO/UN.", "PREZZO/UN.",
      "単価", "PREÇO/UN.", "ЦЕНА/ЕД."}},
    {"totalHeader",
     &InvoiceL10n::totalHeader,
     {"SPOLU", "CELKEM", "TOTAL", "TOTAL", "GESAMT", "TOTAL", "TOTAL", "TOTALE", "金額", "TOTAL", "СУММА"}},
    {"supplierLabel",
     &InvoiceL10n::supplierLabel,
     {"DODÁVATEĽ", "DODAVATEL", "SUPPLIER", "FROM", "LIEFERANT", "FOURNISSEUR", "PROVEEDOR", "FORNITORE", "供給者",
      "FORNECEDOR", "ПОСТАВЩИК"}},
    {"customerLabel",
     &InvoiceL10n::customerLabel,
     {"ODBERATEĽ", "ODBĚRATEL", "CUSTOMER", "BILL TO", "KUNDE", "CLIENT", "CLIENTE", "CLIENTE", "顧客", "CLIENTE",
      "ПОКУПАТЕЛЬ"}},
    {"datesLabel",
     &InvoiceL10n::datesLabel,
     {"DÁTUMY A PLATBA", "DATA A PLATBA", "DATES & PAYMENT", "DATES & PAYMENT", "DATEN & ZAHLUNG", "DATES & PAIEMENT",
      "FECHAS Y PAGO", "DATE E PAGAMENTO", "日付と支払い", "DATAS E PAGAMENTO", "ДАТЫ И ОПЛАТА"}},
    {"issueDateLabel",
     &InvoiceL10n::issueDateLabel,
     {"Vystavenie", "Vystavení", "Issue date", "Invoice Date", "Ausstellungsdatum", "Date d'émission",
      "Fecha de emisión", "Data di emissione", "発行日", "Data de emissão", "Дата выставления"}},
    {"deliveryDateLabel",
     &InvoiceL10n::deliveryDateLabel,
     {"Dodanie", "Dodání", "Delivery date", "Delivery Date", "Lieferdatum", "Date de livraison", "Fecha de entrega",
      "Data di consegna", "納品日", "Data de entrega", "Дата поставки"}},
    {"dueDateLabel",
     &InvoiceL10n::dueDateLabel,
     {"Splatnosť", "Splatnost", "Due date", "Due Date", "Fälligkeitsdatum", "Date d'échéance", "Fecha de vencimiento",
      "Data di scadenza", "支払期限", "Data de vencimento", "Срок оплаты"}},
    {"paymentLabel",
     &InvoiceL10n::paymentLabel,
     {"Platba", "Platba", "Payment", "Payment", "Zahlung", "Paiement", "Pago", "Pagamento", "支払方法", "Pagamento",
      "Оплата"}},
    {"varSymLabel",
     &InvoiceL10n::varSymLabel,
     {"Variabilný symbol", "Variabilní symbol", "Variable symbol", "Invoice No.", "Verwendungszweck", "Référence",
      "Referencia", "Riferimento", "請求番号", "Referência", "№ счёта"}},
    {"bankAccountLabel",
     &InvoiceL10n::bankAccountLabel,
     {"IBAN", "IBAN", "IBAN", "Account No.", "IBAN", "IBAN", "IBAN", "IBAN", "口座番号", "Ag./Conta", "Р/с"}},
    {"varSymStrip",
     &InvoiceL10n::varSymStrip,
     {"VARIABILNÝ SYMBOL", "VARIABILNÍ SYMBOL", "REFERENCE NO.", "INVOICE NO.", "VERWENDUNGSZWECK", "RÉFÉRENCE",
      "REFERENCIA", "RIFERIMENTO", "請求番号", "NÚMERO VARIÁVEL", "НОМЕР СЧЁТА"}},
    {"dueDateStrip",
     &InvoiceL10n::dueDateStrip,
     {"DÁTUM SPLATNOSTI", "DATUM SPLATNOSTI", "DUE DATE", "DUE DATE", "FÄLLIGKEITSDATUM", "DATE D'ÉCHÉANCE",
      "FECHA DE VENCIMIENTO", "DATA DI SCADENZA", "支払期限", "DATA DE VENCIMENTO", "СРОК ОПЛАТЫ"}},
    {"amountStrip",
     &InvoiceL10n::amountStrip,
     {"SUMA NA ÚHRADU", "CELKEM K ÚHRADĚ", "AMOUNT DUE", "AMOUNT DUE", "ZU ZAHLEN", "MONTANT DÛ", "IMPORTE", "IMPORTO",
      "請求金額", "VALOR A PAGAR", "СУММА К ОПЛАТЕ"}},
    {"creditNoteRef",
     &InvoiceL10n::creditNoteRef,
     {"Dobropis k dokladu č.", "Dobropis k dokladu č.", "Credit note to invoice no.", "Credit Memo for Invoice No.",
      "Gutschrift zu Rechnung Nr.", "Avoir à la facture n°", "Nota de crédito a la factura n.°",
      "Nota di credito alla fattura n.", "クレジットノート（請求書番号", "Nota de crédito à fatura n.º",
      "Кредит-нота к счёту №"}},
    {"taxDocRef",
     &InvoiceL10n::taxDocRef,
     {"Daňový doklad k zálohovej faktúre č.", "Daňový doklad k zálohové faktuře č.",
      "Tax receipt for proforma invoice no.", "Tax Receipt for Proforma Invoice No.",
      "Steuerrechnung zur Proforma-Rechnung Nr.", "Facture fiscale relative à la facture proforma n°",
      "Factura fiscal para factura proforma n.°", "Documento fiscale per fattura proforma n.",
      "仮請求書に対する税務領収書（番号", "Recibo fiscal para fatura proforma n.º",
      "Счёт-фактура к авансовому счёту №"}},
    {"paidByDeposit",
     &InvoiceL10n::paidByDeposit,
     {"Uhradené zálohou", "Uhrazeno zálohou", "Paid by deposit", "Paid by deposit", "Bezahlt durch Anzahlung",
      "Payé par acompte", "Pagado mediante anticipo", "Pagato con acconto", "前払い済み", "Pago por adiantamento",
      "Оплачено авансом"}},
    {"signatureLabel",
     &InvoiceL10n::signatureLabel,
     {"Podpis a pečiatka", "Podpis a razítko", "Signature and stamp", "Authorized Signature",
      "Unterschrift und Stempel", "Signature et cachet", "Firma y sello", "Firma e timbro", "署名・捺印",
      "Assinatura e carimbo", "Подпись и печать"}},
    {"pageLabel",
     &InvoiceL10n::pageLabel,
     {"Strana", "Strana", "Page", "Page", "Seite", "Page", "Página", "Pagina", "ページ", "Página", "Страница"}},
    {"invoiceTitle",
     &InvoiceL10n::invoiceTitle,
     {"Faktúra", "Faktura", "Invoice", "Invoice", "Rechnung", "Facture", "Factura", "Fattura", "請求書", "Fatura",
      "Счёт-фактура"}},
    {"proformaTitle",
     &InvoiceL10n::proformaTitle,
     {"Zálohová faktúra", "Zálohová faktura", "Proforma Invoice", "Proforma Invoice", "Proforma-Rechnung",
      "Facture proforma", "Factura proforma", "Fattura proforma", "仮請求書", "Fatura proforma", "Счёт на предоплату"}},
    {"quoteTitle",
     &InvoiceL10n::quoteTitle,
     {"Cenová ponuka", "Cenová nabídka", "Quote", "Quote", "Angebot", "Devis", "Presupuesto", "Preventivo", "見積書",
      "Orçamento", "Коммерческое предложение"}},
    {"creditNoteTitle",
     &InvoiceL10n::creditNoteTitle,
     {"Dobropis", "Dobropis", "Credit Note", "Credit Memo", "Gutschrift", "Avoir", "Nota de crédito", "Nota di credito",
      "クレジットノート", "Nota de crédito", "Кредит-нота"}},
    {"paymentTaxDocTitle",
     &InvoiceL10n::paymentTaxDocTitle,
     {"Daňový doklad k prijatej platbe", "Daňový doklad k přijaté platbě", "Tax invoice for payment received",
      "Tax Invoice for Payment Received", "Rechnung über erhaltene Anzahlung", "Facture d’acompte",
      "Factura de anticipo", "Fattura d’acconto", "前受金の税務書類", "Documento fiscal de adiantamento recebido",
      "Счёт-фактура на аванс"}},
    {"reverseCharge",
     &InvoiceL10n::reverseCharge,
     {"Prenesenie daňovej povinnosti.", "Přenesení daňové povinnosti.",
      "Reverse charge: the customer accounts for the VAT.", "Reverse charge: the customer accounts for the VAT.",
      "Steuerschuldnerschaft des Leistungsempfängers.", "Autoliquidation.", "Inversión del sujeto pasivo.",
      "Inversione contabile.", "リバースチャージ（顧客がVATを申告・納付）。",
      "Autoliquidação: o IVA é devido pelo adquirente.", "Обратное начисление: НДС уплачивает покупатель."}},
    {"totalAmount",
     &InvoiceL10n::totalAmount,
     {"Celkom", "Celkem", "Total", "Total", "Gesamt", "Total", "Total", "Totale", "合計", "Total", "Итого"}},
    {"amountCredited",
     &InvoiceL10n::amountCredited,
     {"Dobropisovaná suma", "Dobropisovaná částka", "Amount credited", "Amount Credited", "Gutgeschriebener Betrag", "Montant crédité", "Importe abonado", "Importo accreditato", "クレジット金額", "Valor creditado", "Сумма кредит-ноты"}},
    {"validUntilLabel",
     &InvoiceL10n::validUntilLabel,
     {"Platná do", "Platná do", "Valid until", "Valid Until", "Gültig bis", "Valable jusqu'au", "Válido hasta", "Valido fino al", "有効期限", "Válido até", "Действительно до"}},
    {"paymentReceivedLabel",
     &InvoiceL10n::paymentReceivedLabel,
     {"Prijatie platby", "Přijetí platby", "Payment received", "Payment Received", "Zahlungseingang", "Paiement reçu", "Pago recibido", "Pagamento ricevuto", "入金日", "Pagamento recebido", "Оплата получена"}},
    {"bankTransferMethod",
     &InvoiceL10n::bankTransferMethod,
     {"Bankový prevod", "Bankovní převod", "Bank transfer", "Bank transfer", "Banküberweisung", "Virement bancaire", "Transferencia bancaria", "Bonifico bancario", "銀行振込", "Transferência bancária", "Банковский перевод"}},
    {"cashMethod",
     &InvoiceL10n::cashMethod,
     {"Hotovosť", "Hotovost", "Cash", "Cash", "Barzahlung", "Espèces", "Efectivo", "Contanti", "現金", "Dinheiro", "Наличные"}},
    {"electronicDelivery",
     &InvoiceL10n::electronicDelivery,
     {"Elektronicky", "Elektronicky", "Electronically", "Electronically", "Elektronisch", "Par voie électronique", "Por vía electrónica", "Per via elettronica", "電子送付", "Eletronicamente", "В электронном виде"}},
    {"inPersonDelivery",
     &InvoiceL10n::inPersonDelivery,
     {"Osobne", "Osobně", "In person", "In person", "Persönlich", "En main propre", "En persona", "Di persona", "手渡し", "Pessoalmente", "Лично"}},
    {"postDelivery",
     &InvoiceL10n::postDelivery,
     {"Poštou", "Poštou", "By post", "By mail", "Per Post", "Par la poste", "Por correo", "Per posta", "郵送", "Pelos Correios", "Почтой"}},
    {"dateLocaleId",
     &InvoiceL10n::dateLocaleId,
     {"sk", "cs", "en_GB", "en_US", "de", "fr_FR", "es_ES", "it_IT", "ja_JP", "pt_BR", "ru_RU"}},
};

// Ten rows for eleven languages: en_US has no row of its own and is checked after the loop,
// expecting the en_GB text.
const DerivedRow kDerivedRows[] = {
    {"sk", "CENA BEZ DPH", "SPOLU S DPH", "Spôsob dodania"},
    {"cs", "CENA BEZ DPH", "CELKEM S DPH", "Způsob dodání"},
    {"de", "PREIS NETTO", "GESAMT BRUTTO", "Lieferart"},
    {"fr_FR", "PRIX HT", "TOTAL TTC", "Mode de livraison"},
    {"es_ES", "PRECIO NETO", "TOTAL CON IVA", "Modalidad de entrega"},
    {"it_IT", "PREZZO IVA ES.", "TOTALE IVA INC.", "Modalità di consegna"},
    {"ja_JP", "税抜単価", "合計（税込）", "配送方法"},
    {"pt_BR", "PREÇO S/ IMP.", "TOTAL C/ IMPOSTO", "Forma de entrega"},
    {"ru_RU", "ЦЕНА БЕЗ НДС", "ИТОГО С НДС", "Способ доставки"},
    {"en_GB", "PRICE EXCL. VAT", "TOTAL INCL. VAT", "Delivery method"},
};

// Row order matters. DisplayNames collects the codes in this order and compares them with
// invoiceLanguageCodes(), and this order matches kLanguages.
const NameRow kDisplayNames[] = {
    {"sk", "Slovenčina"}, {"cs", "Čeština"},           {"en", "English (UK)"}, {"en_US", "English (US/CA)"},
    {"de", "Deutsch"},    {"fr", "Français"},          {"es", "Español"},      {"it", "Italiano"},
    {"ja", "日本語"},     {"pt-BR", "Português (BR)"}, {"ru", "Русский"},
};

// Converts the UTF-8 literals stored in the tables' const char * fields, where QStringLiteral
// cannot be used.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Builds each language through makeInvoiceL10n and compares every listed field. A change to any
// label in any language fails here, and the message names the language code and the field.
TEST(InvoiceL10n, EveryFieldOfEveryLanguage)
{
    // An ASSERT, so the test stops if the table is not exactly 47 rows. This count must change
    // whenever a row is added or removed.
    ASSERT_EQ(std::size(kFieldRows), 47u);
    // lang indexes kLanguages and each row's texts with the same value. For example, lang 4 pairs
    // "de" with the fifth text of every row.
    for (size_t lang = 0; lang < kLanguages.size(); ++lang) {
        // One object per language, built once and reused for every field. Each code is converted
        // from its UTF-8 literal.
        const InvoiceL10n labels = makeInvoiceL10n(u(kLanguages[lang]));
        // A failure prints the language and the field name, for example "de vatLabel".
        for (const FieldRow &row : kFieldRows)
            EXPECT_EQ(labels.*row.field, u(row.texts[lang])) << kLanguages[lang] << " " << row.name;
    }
}

// Sets dateLocaleId on a default-constructed object, so the expected headers come from
// dateLocaleId alone while every other field keeps its default.
TEST(InvoiceL10n, DerivedLabelsFollowTheDateLocale)
{
    for (const DerivedRow &row : kDerivedRows) {
        // Default-constructed rather than built by makeInvoiceL10n, so no language code is
        // involved in these results.
        InvoiceL10n labels;
        labels.dateLocaleId = u(row.dateLocaleId);
        // Each expectation streams the locale id, so a failure names the row, for example "it_IT".
        EXPECT_EQ(labels.priceExclVatHeader(), u(row.priceExclVat)) << row.dateLocaleId;
        EXPECT_EQ(labels.totalInclVatHeader(), u(row.totalInclVat)) << row.dateLocaleId;
        EXPECT_EQ(labels.deliveryMethodLabel(), u(row.deliveryMethod)) << row.dateLocaleId;
    }
    // US English has no entry of its own: the English texts.
    const InvoiceL10n us = makeInvoiceL10n(QStringLiteral("en_US"));
    // Only the price header is checked for en_US, and it must equal the en_GB row's "PRICE EXCL.
    // VAT".
    EXPECT_EQ(us.priceExclVatHeader(), QStringLiteral("PRICE EXCL. VAT"));
    // Czech shares the Slovak price header but not the total header.
    const InvoiceL10n cs = makeInvoiceL10n(QStringLiteral("cs"));
    const InvoiceL10n sk = makeInvoiceL10n(QStringLiteral("sk"));
    // Compares with the Slovak object rather than a literal, so this check holds whatever the
    // shared text becomes.
    EXPECT_EQ(cs.priceExclVatHeader(), sk.priceExclVatHeader());
    // Per kDerivedRows, sk gives "SPOLU S DPH" and cs gives "CELKEM S DPH", so the two must stay
    // different.
    EXPECT_NE(cs.totalInclVatHeader(), sk.totalInclVatHeader());
}

// The constant symbol label is chosen per language. Here the codes are picker codes sent through
// makeInvoiceL10n: sk and cs give "KS", ru gives its Cyrillic form, and the other languages
// checked give "Ref.".
TEST(InvoiceL10n, ConstantSymbolLabelByDateLocale)
{
    // Local anonymous struct, because the case table is used only in this test.
    const struct {
        const char *code;
        const char *label;
    } cases[] = {{"sk", "KS"}, {"cs", "KS"}, {"ru", "КС"}, {"en", "Ref."}, {"de", "Ref."}, {"ja", "Ref."}};
    // Each case builds a fresh InvoiceL10n and reads constantSymbolLabel() from that object.
    for (const auto &c : cases)
        EXPECT_EQ(makeInvoiceL10n(u(c.code)).constantSymbolLabel(), u(c.label)) << c.code;
}

// The forms store the preset methods in Slovak; a document prints them in its own language and any
// other method as written.
TEST(InvoiceL10n, PresetMethodsInTheDocumentLanguage)
{
    // One English object serves every methodText check below except the final German one.
    const InvoiceL10n en = makeInvoiceL10n(QStringLiteral("en"));
    // Input is the stored Slovak preset, and output is the English bankTransferMethod text from
    // kFieldRows.
    EXPECT_EQ(en.methodText(QStringLiteral("Bankový prevod")), QStringLiteral("Bank transfer"));
    EXPECT_EQ(en.methodText(QStringLiteral("Hotovosť")), QStringLiteral("Cash"));
    EXPECT_EQ(en.methodText(QStringLiteral("Elektronicky")), QStringLiteral("Electronically"));
    EXPECT_EQ(en.methodText(QStringLiteral("Osobne")), QStringLiteral("In person"));
    // All five Slovak presets are covered, one per delivery or payment field in kFieldRows.
    EXPECT_EQ(en.methodText(QStringLiteral("Poštou")), QStringLiteral("By post"));
    // The same letters in decomposed form are the preset too.
    EXPECT_EQ(en.methodText(QStringLiteral("Bankový prevod").normalized(QString::NormalizationForm_D)),
              QStringLiteral("Bank transfer"));
    // Values that are not exact presets come back unchanged. The list covers an unknown method,
    // Slovak text that is not a preset, the empty string, and a preset that differs only in letter
    // case, so the match is case-sensitive.
    for (const char *asWritten : {"PayPal", "Kartou na mieste", "", "bankový prevod"})
        EXPECT_EQ(en.methodText(u(asWritten)), u(asWritten)) << asWritten;
    // The translation follows the object's language: the German object turns the same Slovak
    // preset into its postDelivery text, "Per Post".
    EXPECT_EQ(makeInvoiceL10n(QStringLiteral("de")).methodText(QStringLiteral("Poštou")), QStringLiteral("Per Post"));
}

// Any code that is not a picker code produces the same object as "en".
TEST(InvoiceL10n, UnknownCodesFallBackToEnglishUK)
{
    // The reference for every comparison in the loop below.
    const InvoiceL10n english = makeInvoiceL10n(QStringLiteral("en"));
    // The en code carries the en_GB locale id, matching the dateLocaleId row in kFieldRows.
    EXPECT_EQ(english.dateLocaleId, QStringLiteral("en_GB"));
    // Whole objects are compared with operator==. The empty code, the wrong case ("EN", "SK"), a
    // hyphen for an underscore ("en-US"), the bare "pt", "pt_BR" (the picker uses "pt-BR") and the
    // locale id "en_GB" all yield the en object. So lookup matches the picker codes exactly.
    for (const char *code : {"", "EN", "en-US", "pt", "pt_BR", "SK", "xx", "en_GB"})
        EXPECT_EQ(makeInvoiceL10n(u(code)), english) << '"' << code << '"';
    // en_US is a real picker code and keeps its own locale id, unlike "en-US" above.
    EXPECT_EQ(makeInvoiceL10n(QStringLiteral("en_US")).dateLocaleId, QStringLiteral("en_US"));
}

// Checks each display name, and that the code list is exactly the table's codes in the table's
// order.
TEST(InvoiceL10n, DisplayNames)
{
    // One display-name row per language, so the code-list comparison covers every language.
    ASSERT_EQ(std::size(kDisplayNames), kLanguages.size());
    QStringList codes;
    // Checks each name and builds the expected code list in the same pass.
    for (const NameRow &row : kDisplayNames) {
        EXPECT_EQ(invoiceLanguageDisplayName(u(row.code)), u(row.name)) << row.code;
        codes.append(u(row.code));
    }
    // QStringList equality depends on order, so invoiceLanguageCodes() must list the codes exactly
    // as kDisplayNames does.
    EXPECT_EQ(invoiceLanguageCodes(), codes);
    // An unknown code is returned as its own display name; for example, "pt" gives "pt".
    EXPECT_EQ(invoiceLanguageDisplayName(QStringLiteral("pt")), QStringLiteral("pt"));
    // An empty code gives an empty name.
    EXPECT_EQ(invoiceLanguageDisplayName(QString()), QString());
}
