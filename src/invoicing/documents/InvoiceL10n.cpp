/*
 * Builds the invoice's printed texts, one complete set per language, and looks a set up by its
 * language code, with English (UK) for any code it does not know. Beyond the set's own fields, its
 * dateLocaleId keys the column headers and delivery label held in derivedLabels, and the
 * constant-symbol label. methodText maps the payment and delivery presets, which are stored in
 * Slovak, to the set's own words. The same language table lists the codes and display names for
 * the pickers, in one fixed order.
 */
#include "invoicing/documents/InvoiceL10n.h"

#include "model/NormalizedText.h"

#include <array>

namespace tolm {

namespace {

// Slovak set. Its dateLocaleId "sk" matches a derivedLabels row and makes constantSymbolLabel
// return "KS". Its five method texts are the very strings methodText looks for, so a stored preset
// prints unchanged.
InvoiceL10n slovak()
{
    // Designated initializers must name the fields in their declared order, or the code does not
    // compile. A field left out is default-constructed and prints as empty text, so every set
    // names every field.
    return {
        .regNumLabel = QStringLiteral("IČO"),
        .taxNumLabel = QStringLiteral("DIČ"),
        .vatNumLabel = QStringLiteral("IČ DPH"),
        .vatLabel = QStringLiteral("DPH"),
        .taxBase = QStringLiteral("Základ DPH"),
        .totalWithVat = QStringLiteral("Celkom s DPH"),
        .totalDue = QStringLiteral("Celkom na úhradu"),
        .amountDue = QStringLiteral("Na úhradu"),
        .totalAmount = QStringLiteral("Celkom"),
        .amountCredited = QStringLiteral("Dobropisovaná suma"),
        .notVatPayer = QStringLiteral("Nie som platca DPH."),
        .reverseCharge = QStringLiteral("Prenesenie daňovej povinnosti."),
        .descHeader = QStringLiteral("POPIS TOVARU / SLUŽBY"),
        .qtyHeader = QStringLiteral("MN."),
        .unitHeader = QStringLiteral("JED."),
        .priceHeader = QStringLiteral("CENA/JED."),
        .totalHeader = QStringLiteral("SPOLU"),
        .supplierLabel = QStringLiteral("DODÁVATEĽ"),
        .customerLabel = QStringLiteral("ODBERATEĽ"),
        .datesLabel = QStringLiteral("DÁTUMY A PLATBA"),
        .issueDateLabel = QStringLiteral("Vystavenie"),
        .deliveryDateLabel = QStringLiteral("Dodanie"),
        .dueDateLabel = QStringLiteral("Splatnosť"),
        .validUntilLabel = QStringLiteral("Platná do"),
        .paymentReceivedLabel = QStringLiteral("Prijatie platby"),
        .paymentLabel = QStringLiteral("Platba"),
        .bankTransferMethod = QStringLiteral("Bankový prevod"),
        .cashMethod = QStringLiteral("Hotovosť"),
        .electronicDelivery = QStringLiteral("Elektronicky"),
        .inPersonDelivery = QStringLiteral("Osobne"),
        .postDelivery = QStringLiteral("Poštou"),
        .varSymLabel = QStringLiteral("Variabilný symbol"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("VARIABILNÝ SYMBOL"),
        .dueDateStrip = QStringLiteral("DÁTUM SPLATNOSTI"),
        .amountStrip = QStringLiteral("SUMA NA ÚHRADU"),
        .creditNoteRef = QStringLiteral("Dobropis k dokladu č."),
        .taxDocRef = QStringLiteral("Daňový doklad k zálohovej faktúre č."),
        .taxDocNote = QStringLiteral("Daňový doklad k zálohovej faktúre"),
        .creditNoteNote = QStringLiteral("Dobropis k faktúre"),
        .paidByDeposit = QStringLiteral("Uhradené zálohou"),
        .signatureLabel = QStringLiteral("Podpis a pečiatka"),
        .pageLabel = QStringLiteral("Strana"),
        .invoiceTitle = QStringLiteral("Faktúra"),
        .proformaTitle = QStringLiteral("Zálohová faktúra"),
        .quoteTitle = QStringLiteral("Cenová ponuka"),
        .creditNoteTitle = QStringLiteral("Dobropis"),
        .paymentTaxDocTitle = QStringLiteral("Daňový doklad k prijatej platbe"),
        .dateLocaleId = QStringLiteral("sk"),
    };
}

// Czech set. Its dateLocaleId "cs" matches its own derivedLabels row and, like Slovak, gives "KS"
// as the constant-symbol label. Its electronic-delivery text is the same string as the Slovak
// preset.
InvoiceL10n czech()
{
    return {
        .regNumLabel = QStringLiteral("IČO"),
        .taxNumLabel = QStringLiteral("DIČ"),
        .vatNumLabel = QStringLiteral("DIČ (VAT)"),
        .vatLabel = QStringLiteral("DPH"),
        .taxBase = QStringLiteral("Základ daně"),
        .totalWithVat = QStringLiteral("Celkem s DPH"),
        .totalDue = QStringLiteral("Celkem k úhradě"),
        .amountDue = QStringLiteral("K úhradě"),
        .totalAmount = QStringLiteral("Celkem"),
        .amountCredited = QStringLiteral("Dobropisovaná částka"),
        .notVatPayer = QStringLiteral("Nejsem plátce DPH."),
        .reverseCharge = QStringLiteral("Přenesení daňové povinnosti."),
        .descHeader = QStringLiteral("POPIS ZBOŽÍ / SLUŽBY"),
        .qtyHeader = QStringLiteral("MNŽ."),
        .unitHeader = QStringLiteral("JED."),
        .priceHeader = QStringLiteral("CENA/JED."),
        .totalHeader = QStringLiteral("CELKEM"),
        .supplierLabel = QStringLiteral("DODAVATEL"),
        .customerLabel = QStringLiteral("ODBĚRATEL"),
        .datesLabel = QStringLiteral("DATA A PLATBA"),
        .issueDateLabel = QStringLiteral("Vystavení"),
        .deliveryDateLabel = QStringLiteral("Dodání"),
        .dueDateLabel = QStringLiteral("Splatnost"),
        .validUntilLabel = QStringLiteral("Platná do"),
        .paymentReceivedLabel = QStringLiteral("Přijetí platby"),
        .paymentLabel = QStringLiteral("Platba"),
        .bankTransferMethod = QStringLiteral("Bankovní převod"),
        .cashMethod = QStringLiteral("Hotovost"),
        .electronicDelivery = QStringLiteral("Elektronicky"),
        .inPersonDelivery = QStringLiteral("Osobně"),
        .postDelivery = QStringLiteral("Poštou"),
        .varSymLabel = QStringLiteral("Variabilní symbol"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("VARIABILNÍ SYMBOL"),
        .dueDateStrip = QStringLiteral("DATUM SPLATNOSTI"),
        .amountStrip = QStringLiteral("CELKEM K ÚHRADĚ"),
        .creditNoteRef = QStringLiteral("Dobropis k dokladu č."),
        .taxDocRef = QStringLiteral("Daňový doklad k zálohové faktuře č."),
        .taxDocNote = QStringLiteral("Daňový doklad k zálohové faktuře"),
        .creditNoteNote = QStringLiteral("Dobropis k faktuře"),
        .paidByDeposit = QStringLiteral("Uhrazeno zálohou"),
        .signatureLabel = QStringLiteral("Podpis a razítko"),
        .pageLabel = QStringLiteral("Strana"),
        .invoiceTitle = QStringLiteral("Faktura"),
        .proformaTitle = QStringLiteral("Zálohová faktura"),
        .quoteTitle = QStringLiteral("Cenová nabídka"),
        .creditNoteTitle = QStringLiteral("Dobropis"),
        .paymentTaxDocTitle = QStringLiteral("Daňový doklad k přijaté platbě"),
        .dateLocaleId = QStringLiteral("cs"),
    };
}

// English (UK) set. makeInvoiceL10n also returns it for any code that no entry matches. Its
// dateLocaleId "en_GB" is not in the derivedLabels table, so its column headers and delivery label
// come from the English fallback row. Its constant-symbol label is "Ref.".
InvoiceL10n englishUK()
{
    return {
        .regNumLabel = QStringLiteral("Reg. No."),
        .taxNumLabel = QStringLiteral("Tax ID"),
        .vatNumLabel = QStringLiteral("VAT No."),
        .vatLabel = QStringLiteral("VAT"),
        .taxBase = QStringLiteral("Subtotal"),
        .totalWithVat = QStringLiteral("Total incl. VAT"),
        .totalDue = QStringLiteral("Total due"),
        .amountDue = QStringLiteral("Amount due"),
        .totalAmount = QStringLiteral("Total"),
        .amountCredited = QStringLiteral("Amount credited"),
        .notVatPayer = QStringLiteral("Not VAT registered."),
        .reverseCharge = QStringLiteral("Reverse charge: the customer accounts for the VAT."),
        .descHeader = QStringLiteral("DESCRIPTION OF GOODS / SERVICES"),
        .qtyHeader = QStringLiteral("QTY"),
        .unitHeader = QStringLiteral("UNIT"),
        .priceHeader = QStringLiteral("PRICE/UNIT"),
        .totalHeader = QStringLiteral("TOTAL"),
        .supplierLabel = QStringLiteral("SUPPLIER"),
        .customerLabel = QStringLiteral("CUSTOMER"),
        .datesLabel = QStringLiteral("DATES & PAYMENT"),
        .issueDateLabel = QStringLiteral("Issue date"),
        .deliveryDateLabel = QStringLiteral("Delivery date"),
        .dueDateLabel = QStringLiteral("Due date"),
        .validUntilLabel = QStringLiteral("Valid until"),
        .paymentReceivedLabel = QStringLiteral("Payment received"),
        .paymentLabel = QStringLiteral("Payment"),
        .bankTransferMethod = QStringLiteral("Bank transfer"),
        .cashMethod = QStringLiteral("Cash"),
        .electronicDelivery = QStringLiteral("Electronically"),
        .inPersonDelivery = QStringLiteral("In person"),
        .postDelivery = QStringLiteral("By post"),
        .varSymLabel = QStringLiteral("Variable symbol"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("REFERENCE NO."),
        .dueDateStrip = QStringLiteral("DUE DATE"),
        .amountStrip = QStringLiteral("AMOUNT DUE"),
        .creditNoteRef = QStringLiteral("Credit note to invoice no."),
        .taxDocRef = QStringLiteral("Tax receipt for proforma invoice no."),
        .taxDocNote = QStringLiteral("Tax document for proforma invoice"),
        .creditNoteNote = QStringLiteral("Credit note for invoice"),
        .paidByDeposit = QStringLiteral("Paid by deposit"),
        .signatureLabel = QStringLiteral("Signature and stamp"),
        .pageLabel = QStringLiteral("Page"),
        .invoiceTitle = QStringLiteral("Invoice"),
        .proformaTitle = QStringLiteral("Proforma Invoice"),
        .quoteTitle = QStringLiteral("Quote"),
        .creditNoteTitle = QStringLiteral("Credit Note"),
        .paymentTaxDocTitle = QStringLiteral("Tax invoice for payment received"),
        .dateLocaleId = QStringLiteral("en_GB"),
    };
}

// English (US/CA) set. Both the registration and the tax number are labelled "EIN", and the
// variable-symbol label and strip show an invoice number. "en_US" is not in the derivedLabels
// table, so its headers are the English fallback texts, and its constant-symbol label is "Ref.".
InvoiceL10n englishUS()
{
    return {
        .regNumLabel = QStringLiteral("EIN"),
        .taxNumLabel = QStringLiteral("EIN"),
        .vatNumLabel = QStringLiteral("Sales Tax No."),
        .vatLabel = QStringLiteral("Sales Tax"),
        .taxBase = QStringLiteral("Subtotal"),
        .totalWithVat = QStringLiteral("Total incl. Tax"),
        .totalDue = QStringLiteral("Total Due"),
        .amountDue = QStringLiteral("Amount Due"),
        .totalAmount = QStringLiteral("Total"),
        .amountCredited = QStringLiteral("Amount Credited"),
        .notVatPayer = QStringLiteral("Sales tax exempt."),
        .reverseCharge = QStringLiteral("Reverse charge: the customer accounts for the VAT."),
        .descHeader = QStringLiteral("DESCRIPTION OF GOODS / SERVICES"),
        .qtyHeader = QStringLiteral("QTY"),
        .unitHeader = QStringLiteral("UNIT"),
        .priceHeader = QStringLiteral("PRICE/UNIT"),
        .totalHeader = QStringLiteral("TOTAL"),
        .supplierLabel = QStringLiteral("FROM"),
        .customerLabel = QStringLiteral("BILL TO"),
        .datesLabel = QStringLiteral("DATES & PAYMENT"),
        .issueDateLabel = QStringLiteral("Invoice Date"),
        .deliveryDateLabel = QStringLiteral("Delivery Date"),
        .dueDateLabel = QStringLiteral("Due Date"),
        .validUntilLabel = QStringLiteral("Valid Until"),
        .paymentReceivedLabel = QStringLiteral("Payment Received"),
        .paymentLabel = QStringLiteral("Payment"),
        .bankTransferMethod = QStringLiteral("Bank transfer"),
        .cashMethod = QStringLiteral("Cash"),
        .electronicDelivery = QStringLiteral("Electronically"),
        .inPersonDelivery = QStringLiteral("In person"),
        .postDelivery = QStringLiteral("By mail"),
        .varSymLabel = QStringLiteral("Invoice No."),
        .bankAccountLabel = QStringLiteral("Account No."),
        .varSymStrip = QStringLiteral("INVOICE NO."),
        .dueDateStrip = QStringLiteral("DUE DATE"),
        .amountStrip = QStringLiteral("AMOUNT DUE"),
        .creditNoteRef = QStringLiteral("Credit Memo for Invoice No."),
        .taxDocRef = QStringLiteral("Tax Receipt for Proforma Invoice No."),
        .taxDocNote = QStringLiteral("Tax document for proforma invoice"),
        .creditNoteNote = QStringLiteral("Credit memo for invoice"),
        .paidByDeposit = QStringLiteral("Paid by deposit"),
        .signatureLabel = QStringLiteral("Authorized Signature"),
        .pageLabel = QStringLiteral("Page"),
        .invoiceTitle = QStringLiteral("Invoice"),
        .proformaTitle = QStringLiteral("Proforma Invoice"),
        .quoteTitle = QStringLiteral("Quote"),
        .creditNoteTitle = QStringLiteral("Credit Memo"),
        .paymentTaxDocTitle = QStringLiteral("Tax Invoice for Payment Received"),
        .dateLocaleId = QStringLiteral("en_US"),
    };
}

// German set. "de" selects the German derivedLabels row. Its constant-symbol label falls to
// "Ref.", since only sk, cs and ru_RU have their own.
InvoiceL10n german()
{
    return {
        .regNumLabel = QStringLiteral("Reg.-Nr."),
        .taxNumLabel = QStringLiteral("Steuer-Nr."),
        .vatNumLabel = QStringLiteral("USt-IdNr."),
        .vatLabel = QStringLiteral("MwSt."),
        .taxBase = QStringLiteral("Nettobetrag"),
        .totalWithVat = QStringLiteral("Gesamt inkl. MwSt."),
        .totalDue = QStringLiteral("Gesamtbetrag"),
        .amountDue = QStringLiteral("Zu zahlen"),
        .totalAmount = QStringLiteral("Gesamt"),
        .amountCredited = QStringLiteral("Gutgeschriebener Betrag"),
        .notVatPayer = QStringLiteral("Nicht umsatzsteuerpflichtig."),
        .reverseCharge = QStringLiteral("Steuerschuldnerschaft des Leistungsempfängers."),
        .descHeader = QStringLiteral("BESCHREIBUNG DER LEISTUNG"),
        .qtyHeader = QStringLiteral("MG."),
        .unitHeader = QStringLiteral("EINH."),
        .priceHeader = QStringLiteral("PREIS/EINH."),
        .totalHeader = QStringLiteral("GESAMT"),
        .supplierLabel = QStringLiteral("LIEFERANT"),
        .customerLabel = QStringLiteral("KUNDE"),
        .datesLabel = QStringLiteral("DATEN & ZAHLUNG"),
        .issueDateLabel = QStringLiteral("Ausstellungsdatum"),
        .deliveryDateLabel = QStringLiteral("Lieferdatum"),
        .dueDateLabel = QStringLiteral("Fälligkeitsdatum"),
        .validUntilLabel = QStringLiteral("Gültig bis"),
        .paymentReceivedLabel = QStringLiteral("Zahlungseingang"),
        .paymentLabel = QStringLiteral("Zahlung"),
        .bankTransferMethod = QStringLiteral("Banküberweisung"),
        .cashMethod = QStringLiteral("Barzahlung"),
        .electronicDelivery = QStringLiteral("Elektronisch"),
        .inPersonDelivery = QStringLiteral("Persönlich"),
        .postDelivery = QStringLiteral("Per Post"),
        .varSymLabel = QStringLiteral("Verwendungszweck"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("VERWENDUNGSZWECK"),
        .dueDateStrip = QStringLiteral("FÄLLIGKEITSDATUM"),
        .amountStrip = QStringLiteral("ZU ZAHLEN"),
        .creditNoteRef = QStringLiteral("Gutschrift zu Rechnung Nr."),
        .taxDocRef = QStringLiteral("Steuerrechnung zur Proforma-Rechnung Nr."),
        .taxDocNote = QStringLiteral("Steuerbeleg zur Anzahlungsrechnung"),
        .creditNoteNote = QStringLiteral("Gutschrift zur Rechnung"),
        .paidByDeposit = QStringLiteral("Bezahlt durch Anzahlung"),
        .signatureLabel = QStringLiteral("Unterschrift und Stempel"),
        .pageLabel = QStringLiteral("Seite"),
        .invoiceTitle = QStringLiteral("Rechnung"),
        .proformaTitle = QStringLiteral("Proforma-Rechnung"),
        .quoteTitle = QStringLiteral("Angebot"),
        .creditNoteTitle = QStringLiteral("Gutschrift"),
        .paymentTaxDocTitle = QStringLiteral("Rechnung über erhaltene Anzahlung"),
        .dateLocaleId = QStringLiteral("de"),
    };
}

// French set. Its dateLocaleId is "fr_FR", with the region, and the derivedLabels row is keyed the
// same way. A bare "fr" would fall to the English headers.
InvoiceL10n french()
{
    return {
        .regNumLabel = QStringLiteral("SIREN"),
        .taxNumLabel = QStringLiteral("SIRET"),
        .vatNumLabel = QStringLiteral("N° TVA"),
        .vatLabel = QStringLiteral("TVA"),
        .taxBase = QStringLiteral("Montant HT"),
        .totalWithVat = QStringLiteral("Total TTC"),
        .totalDue = QStringLiteral("Total à payer"),
        .amountDue = QStringLiteral("Montant dû"),
        .totalAmount = QStringLiteral("Total"),
        .amountCredited = QStringLiteral("Montant crédité"),
        .notVatPayer = QStringLiteral("Non assujetti à la TVA."),
        .reverseCharge = QStringLiteral("Autoliquidation."),
        .descHeader = QStringLiteral("DESCRIPTION DES BIENS / SERVICES"),
        .qtyHeader = QStringLiteral("QTÉ"),
        .unitHeader = QStringLiteral("UNITÉ"),
        .priceHeader = QStringLiteral("PRIX/UNITÉ"),
        .totalHeader = QStringLiteral("TOTAL"),
        .supplierLabel = QStringLiteral("FOURNISSEUR"),
        .customerLabel = QStringLiteral("CLIENT"),
        .datesLabel = QStringLiteral("DATES & PAIEMENT"),
        .issueDateLabel = QStringLiteral("Date d'émission"),
        .deliveryDateLabel = QStringLiteral("Date de livraison"),
        .dueDateLabel = QStringLiteral("Date d'échéance"),
        .validUntilLabel = QStringLiteral("Valable jusqu'au"),
        .paymentReceivedLabel = QStringLiteral("Paiement reçu"),
        .paymentLabel = QStringLiteral("Paiement"),
        .bankTransferMethod = QStringLiteral("Virement bancaire"),
        .cashMethod = QStringLiteral("Espèces"),
        .electronicDelivery = QStringLiteral("Par voie électronique"),
        .inPersonDelivery = QStringLiteral("En main propre"),
        .postDelivery = QStringLiteral("Par la poste"),
        .varSymLabel = QStringLiteral("Référence"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("RÉFÉRENCE"),
        .dueDateStrip = QStringLiteral("DATE D'ÉCHÉANCE"),
        .amountStrip = QStringLiteral("MONTANT DÛ"),
        .creditNoteRef = QStringLiteral("Avoir à la facture n°"),
        .taxDocRef = QStringLiteral("Facture fiscale relative à la facture proforma n°"),
        .taxDocNote = QStringLiteral("Document fiscal de la facture d'acompte"),
        .creditNoteNote = QStringLiteral("Avoir sur la facture"),
        .paidByDeposit = QStringLiteral("Payé par acompte"),
        .signatureLabel = QStringLiteral("Signature et cachet"),
        .pageLabel = QStringLiteral("Page"),
        .invoiceTitle = QStringLiteral("Facture"),
        .proformaTitle = QStringLiteral("Facture proforma"),
        .quoteTitle = QStringLiteral("Devis"),
        .creditNoteTitle = QStringLiteral("Avoir"),
        .paymentTaxDocTitle = QStringLiteral("Facture d’acompte"),
        .dateLocaleId = QStringLiteral("fr_FR"),
    };
}

// Spanish set. Its dateLocaleId "es_ES" picks the Spanish derivedLabels row, and its
// constant-symbol label is "Ref.".
InvoiceL10n spanish()
{
    return {
        .regNumLabel = QStringLiteral("NIF/CIF"),
        .taxNumLabel = QStringLiteral("NIF"),
        .vatNumLabel = QStringLiteral("N° IVA"),
        .vatLabel = QStringLiteral("IVA"),
        .taxBase = QStringLiteral("Base imponible"),
        .totalWithVat = QStringLiteral("Total con IVA"),
        .totalDue = QStringLiteral("Total a pagar"),
        .amountDue = QStringLiteral("Importe"),
        .totalAmount = QStringLiteral("Total"),
        .amountCredited = QStringLiteral("Importe abonado"),
        .notVatPayer = QStringLiteral("No sujeto a IVA."),
        .reverseCharge = QStringLiteral("Inversión del sujeto pasivo."),
        .descHeader = QStringLiteral("DESCRIPCIÓN DE BIENES / SERVICIOS"),
        .qtyHeader = QStringLiteral("CANT."),
        .unitHeader = QStringLiteral("UNIDAD"),
        .priceHeader = QStringLiteral("PRECIO/UN."),
        .totalHeader = QStringLiteral("TOTAL"),
        .supplierLabel = QStringLiteral("PROVEEDOR"),
        .customerLabel = QStringLiteral("CLIENTE"),
        .datesLabel = QStringLiteral("FECHAS Y PAGO"),
        .issueDateLabel = QStringLiteral("Fecha de emisión"),
        .deliveryDateLabel = QStringLiteral("Fecha de entrega"),
        .dueDateLabel = QStringLiteral("Fecha de vencimiento"),
        .validUntilLabel = QStringLiteral("Válido hasta"),
        .paymentReceivedLabel = QStringLiteral("Pago recibido"),
        .paymentLabel = QStringLiteral("Pago"),
        .bankTransferMethod = QStringLiteral("Transferencia bancaria"),
        .cashMethod = QStringLiteral("Efectivo"),
        .electronicDelivery = QStringLiteral("Por vía electrónica"),
        .inPersonDelivery = QStringLiteral("En persona"),
        .postDelivery = QStringLiteral("Por correo"),
        .varSymLabel = QStringLiteral("Referencia"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("REFERENCIA"),
        .dueDateStrip = QStringLiteral("FECHA DE VENCIMIENTO"),
        .amountStrip = QStringLiteral("IMPORTE"),
        .creditNoteRef = QStringLiteral("Nota de crédito a la factura n.°"),
        .taxDocRef = QStringLiteral("Factura fiscal para factura proforma n.°"),
        .taxDocNote = QStringLiteral("Factura de anticipo de la proforma"),
        .creditNoteNote = QStringLiteral("Nota de crédito de la factura"),
        .paidByDeposit = QStringLiteral("Pagado mediante anticipo"),
        .signatureLabel = QStringLiteral("Firma y sello"),
        .pageLabel = QStringLiteral("Página"),
        .invoiceTitle = QStringLiteral("Factura"),
        .proformaTitle = QStringLiteral("Factura proforma"),
        .quoteTitle = QStringLiteral("Presupuesto"),
        .creditNoteTitle = QStringLiteral("Nota de crédito"),
        .paymentTaxDocTitle = QStringLiteral("Factura de anticipo"),
        .dateLocaleId = QStringLiteral("es_ES"),
    };
}

// Italian set. Its dateLocaleId "it_IT" selects the Italian derivedLabels row. Its constant-symbol
// label is "Ref.", as for every locale other than sk, cs and ru_RU.
InvoiceL10n italian()
{
    return {
        .regNumLabel = QStringLiteral("P. IVA"),
        .taxNumLabel = QStringLiteral("Cod. Fiscale"),
        .vatNumLabel = QStringLiteral("N° IVA"),
        .vatLabel = QStringLiteral("IVA"),
        .taxBase = QStringLiteral("Imponibile"),
        .totalWithVat = QStringLiteral("Totale con IVA"),
        .totalDue = QStringLiteral("Totale da pagare"),
        .amountDue = QStringLiteral("Importo"),
        .totalAmount = QStringLiteral("Totale"),
        .amountCredited = QStringLiteral("Importo accreditato"),
        .notVatPayer = QStringLiteral("Non soggetto a IVA."),
        .reverseCharge = QStringLiteral("Inversione contabile."),
        .descHeader = QStringLiteral("DESCRIZIONE BENI / SERVIZI"),
        .qtyHeader = QStringLiteral("Q.TÀ"),
        .unitHeader = QStringLiteral("UNITÀ"),
        .priceHeader = QStringLiteral("PREZZO/UN."),
        .totalHeader = QStringLiteral("TOTALE"),
        .supplierLabel = QStringLiteral("FORNITORE"),
        .customerLabel = QStringLiteral("CLIENTE"),
        .datesLabel = QStringLiteral("DATE E PAGAMENTO"),
        .issueDateLabel = QStringLiteral("Data di emissione"),
        .deliveryDateLabel = QStringLiteral("Data di consegna"),
        .dueDateLabel = QStringLiteral("Data di scadenza"),
        .validUntilLabel = QStringLiteral("Valido fino al"),
        .paymentReceivedLabel = QStringLiteral("Pagamento ricevuto"),
        .paymentLabel = QStringLiteral("Pagamento"),
        .bankTransferMethod = QStringLiteral("Bonifico bancario"),
        .cashMethod = QStringLiteral("Contanti"),
        .electronicDelivery = QStringLiteral("Per via elettronica"),
        .inPersonDelivery = QStringLiteral("Di persona"),
        .postDelivery = QStringLiteral("Per posta"),
        .varSymLabel = QStringLiteral("Riferimento"),
        .bankAccountLabel = QStringLiteral("IBAN"),
        .varSymStrip = QStringLiteral("RIFERIMENTO"),
        .dueDateStrip = QStringLiteral("DATA DI SCADENZA"),
        .amountStrip = QStringLiteral("IMPORTO"),
        .creditNoteRef = QStringLiteral("Nota di credito alla fattura n."),
        .taxDocRef = QStringLiteral("Documento fiscale per fattura proforma n."),
        .taxDocNote = QStringLiteral("Fattura d’acconto per la proforma"),
        .creditNoteNote = QStringLiteral("Nota di credito per la fattura"),
        .paidByDeposit = QStringLiteral("Pagato con acconto"),
        .signatureLabel = QStringLiteral("Firma e timbro"),
        .pageLabel = QStringLiteral("Pagina"),
        .invoiceTitle = QStringLiteral("Fattura"),
        .proformaTitle = QStringLiteral("Fattura proforma"),
        .quoteTitle = QStringLiteral("Preventivo"),
        .creditNoteTitle = QStringLiteral("Nota di credito"),
        .paymentTaxDocTitle = QStringLiteral("Fattura d’acconto"),
        .dateLocaleId = QStringLiteral("it_IT"),
    };
}

// Japanese set. Its totalDue and totalAmount are the same text. Its dateLocaleId "ja_JP" picks the
// Japanese derivedLabels row.
InvoiceL10n japanese()
{
    return {
        .regNumLabel = QStringLiteral("法人番号"),
        .taxNumLabel = QStringLiteral("登録番号"),
        .vatNumLabel = QStringLiteral("適格請求書番号"),
        .vatLabel = QStringLiteral("消費税"),
        .taxBase = QStringLiteral("税抜金額"),
        .totalWithVat = QStringLiteral("税込合計"),
        .totalDue = QStringLiteral("合計"),
        .amountDue = QStringLiteral("請求金額"),
        .totalAmount = QStringLiteral("合計"),
        .amountCredited = QStringLiteral("クレジット金額"),
        .notVatPayer = QStringLiteral("免税事業者"),
        .reverseCharge = QStringLiteral("リバースチャージ（顧客がVATを申告・納付）。"),
        .descHeader = QStringLiteral("品目・サービス"),
        .qtyHeader = QStringLiteral("数量"),
        .unitHeader = QStringLiteral("単位"),
        .priceHeader = QStringLiteral("単価"),
        .totalHeader = QStringLiteral("金額"),
        .supplierLabel = QStringLiteral("供給者"),
        .customerLabel = QStringLiteral("顧客"),
        .datesLabel = QStringLiteral("日付と支払い"),
        .issueDateLabel = QStringLiteral("発行日"),
        .deliveryDateLabel = QStringLiteral("納品日"),
        .dueDateLabel = QStringLiteral("支払期限"),
        .validUntilLabel = QStringLiteral("有効期限"),
        .paymentReceivedLabel = QStringLiteral("入金日"),
        .paymentLabel = QStringLiteral("支払方法"),
        .bankTransferMethod = QStringLiteral("銀行振込"),
        .cashMethod = QStringLiteral("現金"),
        .electronicDelivery = QStringLiteral("電子送付"),
        .inPersonDelivery = QStringLiteral("手渡し"),
        .postDelivery = QStringLiteral("郵送"),
        .varSymLabel = QStringLiteral("請求番号"),
        .bankAccountLabel = QStringLiteral("口座番号"),
        .varSymStrip = QStringLiteral("請求番号"),
        .dueDateStrip = QStringLiteral("支払期限"),
        .amountStrip = QStringLiteral("請求金額"),
        .creditNoteRef = QStringLiteral("クレジットノート（請求書番号"),
        .taxDocRef = QStringLiteral("仮請求書に対する税務領収書（番号"),
        .taxDocNote = QStringLiteral("前払請求書に対する税務書類"),
        .creditNoteNote = QStringLiteral("請求書に対するクレジットノート"),
        .paidByDeposit = QStringLiteral("前払い済み"),
        .signatureLabel = QStringLiteral("署名・捺印"),
        .pageLabel = QStringLiteral("ページ"),
        .invoiceTitle = QStringLiteral("請求書"),
        .proformaTitle = QStringLiteral("仮請求書"),
        .quoteTitle = QStringLiteral("見積書"),
        .creditNoteTitle = QStringLiteral("クレジットノート"),
        .paymentTaxDocTitle = QStringLiteral("前受金の税務書類"),
        .dateLocaleId = QStringLiteral("ja_JP"),
    };
}

// Brazilian Portuguese set. Its language code in languageSets is "pt-BR", with a hyphen, while its
// dateLocaleId is "pt_BR", with an underscore. makeInvoiceL10n matches the first, derivedLabels
// the second, so both spellings must stay as they are for the Portuguese headers to appear.
InvoiceL10n portugueseBrazil()
{
    return {
        .regNumLabel = QStringLiteral("CNPJ/CPF"),
        .taxNumLabel = QStringLiteral("Insc. Est."),
        .vatNumLabel = QStringLiteral("Insc. Mun."),
        .vatLabel = QStringLiteral("ICMS"),
        .taxBase = QStringLiteral("Subtotal"),
        .totalWithVat = QStringLiteral("Total com imposto"),
        .totalDue = QStringLiteral("Total a pagar"),
        .amountDue = QStringLiteral("Valor a pagar"),
        .totalAmount = QStringLiteral("Total"),
        .amountCredited = QStringLiteral("Valor creditado"),
        .notVatPayer = QStringLiteral("Não contribuinte de ICMS."),
        .reverseCharge = QStringLiteral("Autoliquidação: o IVA é devido pelo adquirente."),
        .descHeader = QStringLiteral("DESCRIÇÃO DE BENS / SERVIÇOS"),
        .qtyHeader = QStringLiteral("QTDE."),
        .unitHeader = QStringLiteral("UNID."),
        .priceHeader = QStringLiteral("PREÇO/UN."),
        .totalHeader = QStringLiteral("TOTAL"),
        .supplierLabel = QStringLiteral("FORNECEDOR"),
        .customerLabel = QStringLiteral("CLIENTE"),
        .datesLabel = QStringLiteral("DATAS E PAGAMENTO"),
        .issueDateLabel = QStringLiteral("Data de emissão"),
        .deliveryDateLabel = QStringLiteral("Data de entrega"),
        .dueDateLabel = QStringLiteral("Data de vencimento"),
        .validUntilLabel = QStringLiteral("Válido até"),
        .paymentReceivedLabel = QStringLiteral("Pagamento recebido"),
        .paymentLabel = QStringLiteral("Pagamento"),
        .bankTransferMethod = QStringLiteral("Transferência bancária"),
        .cashMethod = QStringLiteral("Dinheiro"),
        .electronicDelivery = QStringLiteral("Eletronicamente"),
        .inPersonDelivery = QStringLiteral("Pessoalmente"),
        .postDelivery = QStringLiteral("Pelos Correios"),
        .varSymLabel = QStringLiteral("Referência"),
        .bankAccountLabel = QStringLiteral("Ag./Conta"),
        .varSymStrip = QStringLiteral("NÚMERO VARIÁVEL"),
        .dueDateStrip = QStringLiteral("DATA DE VENCIMENTO"),
        .amountStrip = QStringLiteral("VALOR A PAGAR"),
        .creditNoteRef = QStringLiteral("Nota de crédito à fatura n.º"),
        .taxDocRef = QStringLiteral("Recibo fiscal para fatura proforma n.º"),
        .taxDocNote = QStringLiteral("Documento fiscal da fatura proforma"),
        .creditNoteNote = QStringLiteral("Nota de crédito da fatura"),
        .paidByDeposit = QStringLiteral("Pago por adiantamento"),
        .signatureLabel = QStringLiteral("Assinatura e carimbo"),
        .pageLabel = QStringLiteral("Página"),
        .invoiceTitle = QStringLiteral("Fatura"),
        .proformaTitle = QStringLiteral("Fatura proforma"),
        .quoteTitle = QStringLiteral("Orçamento"),
        .creditNoteTitle = QStringLiteral("Nota de crédito"),
        .paymentTaxDocTitle = QStringLiteral("Documento fiscal de adiantamento recebido"),
        .dateLocaleId = QStringLiteral("pt_BR"),
    };
}

// Russian set. Its dateLocaleId "ru_RU" picks the Russian derivedLabels row and is the one locale
// for which constantSymbolLabel returns a Cyrillic abbreviation.
InvoiceL10n russian()
{
    return {
        .regNumLabel = QStringLiteral("ИНН"),
        .taxNumLabel = QStringLiteral("КПП"),
        .vatNumLabel = QStringLiteral("№ НДС"),
        .vatLabel = QStringLiteral("НДС"),
        .taxBase = QStringLiteral("Сумма без НДС"),
        .totalWithVat = QStringLiteral("Итого с НДС"),
        .totalDue = QStringLiteral("Итого к оплате"),
        .amountDue = QStringLiteral("К оплате"),
        .totalAmount = QStringLiteral("Итого"),
        .amountCredited = QStringLiteral("Сумма кредит-ноты"),
        .notVatPayer = QStringLiteral("Без НДС (УСН)."),
        .reverseCharge = QStringLiteral("Обратное начисление: НДС уплачивает покупатель."),
        .descHeader = QStringLiteral("НАИМЕНОВАНИЕ ТОВАРОВ / УСЛУГ"),
        .qtyHeader = QStringLiteral("КОЛ."),
        .unitHeader = QStringLiteral("ЕД."),
        .priceHeader = QStringLiteral("ЦЕНА/ЕД."),
        .totalHeader = QStringLiteral("СУММА"),
        .supplierLabel = QStringLiteral("ПОСТАВЩИК"),
        .customerLabel = QStringLiteral("ПОКУПАТЕЛЬ"),
        .datesLabel = QStringLiteral("ДАТЫ И ОПЛАТА"),
        .issueDateLabel = QStringLiteral("Дата выставления"),
        .deliveryDateLabel = QStringLiteral("Дата поставки"),
        .dueDateLabel = QStringLiteral("Срок оплаты"),
        .validUntilLabel = QStringLiteral("Действительно до"),
        .paymentReceivedLabel = QStringLiteral("Оплата получена"),
        .paymentLabel = QStringLiteral("Оплата"),
        .bankTransferMethod = QStringLiteral("Банковский перевод"),
        .cashMethod = QStringLiteral("Наличные"),
        .electronicDelivery = QStringLiteral("В электронном виде"),
        .inPersonDelivery = QStringLiteral("Лично"),
        .postDelivery = QStringLiteral("Почтой"),
        .varSymLabel = QStringLiteral("№ счёта"),
        .bankAccountLabel = QStringLiteral("Р/с"),
        .varSymStrip = QStringLiteral("НОМЕР СЧЁТА"),
        .dueDateStrip = QStringLiteral("СРОК ОПЛАТЫ"),
        .amountStrip = QStringLiteral("СУММА К ОПЛАТЕ"),
        .creditNoteRef = QStringLiteral("Кредит-нота к счёту №"),
        .taxDocRef = QStringLiteral("Счёт-фактура к авансовому счёту №"),
        .taxDocNote = QStringLiteral("Счёт-фактура к счёту на предоплату"),
        .creditNoteNote = QStringLiteral("Кредит-нота к счёту"),
        .paidByDeposit = QStringLiteral("Оплачено авансом"),
        .signatureLabel = QStringLiteral("Подпись и печать"),
        .pageLabel = QStringLiteral("Страница"),
        .invoiceTitle = QStringLiteral("Счёт-фактура"),
        .proformaTitle = QStringLiteral("Счёт на предоплату"),
        .quoteTitle = QStringLiteral("Коммерческое предложение"),
        .creditNoteTitle = QStringLiteral("Кредит-нота"),
        .paymentTaxDocTitle = QStringLiteral("Счёт-фактура на аванс"),
        .dateLocaleId = QStringLiteral("ru_RU"),
    };
}

// One entry of the language table, pairing the code a caller passes with its picker name and its
// set.
struct LanguageSet {
    // Compared exactly, case and separator included, by makeInvoiceL10n and
    // invoiceLanguageDisplayName.
    const char *code;
    // Written in the language itself, as UTF-8, and converted with fromUtf8 when it is handed out.
    const char *displayName;
    // Builds a fresh set on every call; nothing is cached between calls.
    InvoiceL10n (*labels)();
};

// In the order the pickers list them. English (UK) is also the set of every unknown code.
const std::array<LanguageSet, 11> &languageSets()
{
    // A function-local static, built once on first use; the language guarantees that first build
    // happens only once even with concurrent callers. The count 11 appears in both the return type
    // and here, and must equal the number of entries. With fewer entries, the trailing ones would
    // be value-initialized, with null pointers.
    static const std::array<LanguageSet, 11> sets{{
        {"sk", "Slovenčina", slovak},
        {"cs", "Čeština", czech},
        {"en", "English (UK)", englishUK},
        {"en_US", "English (US/CA)", englishUS},
        {"de", "Deutsch", german},
        {"fr", "Français", french},
        {"es", "Español", spanish},
        {"it", "Italiano", italian},
        {"ja", "日本語", japanese},
        {"pt-BR", "Português (BR)", portugueseBrazil},
        {"ru", "Русский", russian},
    }};
    // Returned by reference to the static, so callers iterate the one table without copying it.
    return sets;
}

// Texts held outside the sets and chosen by a set's dateLocaleId. The const char pointers point at
// string literals, which live as long as the program, so returning a row by value is sound.
struct DerivedLabels {
    const char *dateLocaleId;
    const char *priceExclVat;
    const char *totalInclVat;
    const char *deliveryMethod;
};

// Chosen by the set's date locale; any locale not listed (en_GB, en_US) takes the English texts.
DerivedLabels derivedLabels(const QString &dateLocaleId)
{
    // Keys are date locales, not language codes. That is why "pt_BR" here matches the set reached
    // with "pt-BR", and why "fr_FR", "es_ES" and the others carry their regions. The texts are
    // UTF-8 and are decoded by the InvoiceL10n accessors.
    static const DerivedLabels table[] = {
        {"sk", "CENA BEZ DPH", "SPOLU S DPH", "Spôsob dodania"},
        {"cs", "CENA BEZ DPH", "CELKEM S DPH", "Způsob dodání"},
        {"de", "PREIS NETTO", "GESAMT BRUTTO", "Lieferart"},
        {"fr_FR", "PRIX HT", "TOTAL TTC", "Mode de livraison"},
        {"es_ES", "PRECIO NETO", "TOTAL CON IVA", "Modalidad de entrega"},
        {"it_IT", "PREZZO IVA ES.", "TOTALE IVA INC.", "Modalità di consegna"},
        {"ja_JP", "税抜単価", "合計（税込）", "配送方法"},
        {"pt_BR", "PREÇO S/ IMP.", "TOTAL C/ IMPOSTO", "Forma de entrega"},
        {"ru_RU", "ЦЕНА БЕЗ НДС", "ИТОГО С НДС", "Способ доставки"},
    };
    // A linear search of nine rows, exact and case-sensitive; the first row whose key matches
    // wins.
    for (const DerivedLabels &row : table) {
        if (dateLocaleId == QLatin1String(row.dateLocaleId))
            return row;
    }
    // The fallback row has an empty key and English texts. For example, "en_GB" and "en_US" both
    // end here.
    return {"", "PRICE EXCL. VAT", "TOTAL INCL. VAT", "Delivery method"};
}

} // namespace

// Looked up on each call, so it follows dateLocaleId even if the field is changed after the set is
// built.
QString InvoiceL10n::priceExclVatHeader() const
{
    // fromUtf8 is needed because the table holds non-ASCII headers, such as the Cyrillic and
    // Japanese rows.
    return QString::fromUtf8(derivedLabels(dateLocaleId).priceExclVat);
}

// The same lookup as priceExclVatHeader, returning the gross-total header instead.
QString InvoiceL10n::totalInclVatHeader() const
{
    return QString::fromUtf8(derivedLabels(dateLocaleId).totalInclVat);
}

// The label for the delivery method, from the same derivedLabels row as the two headers.
QString InvoiceL10n::deliveryMethodLabel() const
{
    return QString::fromUtf8(derivedLabels(dateLocaleId).deliveryMethod);
}

// Decided by dateLocaleId alone and kept out of the sets. For example, "sk" gives "KS", while "de"
// and "en_GB" fall through to "Ref.".
QString InvoiceL10n::constantSymbolLabel() const
{
    // Slovak and Czech share one abbreviation.
    if (dateLocaleId == QLatin1String("sk") || dateLocaleId == QLatin1String("cs"))
        return QStringLiteral("KS");
    // Russian gets a Cyrillic abbreviation of its own.
    if (dateLocaleId == QLatin1String("ru_RU"))
        return QStringLiteral("КС");
    // Every other locale, including any the table does not know, gets the same generic
    // abbreviation.
    return QStringLiteral("Ref.");
}

// Maps a stored payment or delivery text to this set's words when it is one of the five Slovak
// presets; any other text is printed as entered. For example, a stored "Hotovosť" prints
// "Barzahlung" in the German set, and "Kreditkarte" prints as "Kreditkarte".
QString InvoiceL10n::methodText(const QString &storedMethod) const
{
    // The forms store the presets in Slovak whatever the interface language, and take a text in
    // another Unicode form of the same letters for the preset too.
    const struct {
        // Written in composed form, so that it can equal the normalized input below; a decomposed
        // literal here would never match.
        const char16_t *stored;
        // A pointer to the member of InvoiceL10n holding the printed text, read from whichever set
        // methodText is called on.
        const QString InvoiceL10n::*printed;
    } presets[] = {
        {u"Bankový prevod", &InvoiceL10n::bankTransferMethod}, {u"Hotovosť", &InvoiceL10n::cashMethod},
        {u"Elektronicky", &InvoiceL10n::electronicDelivery},   {u"Osobne", &InvoiceL10n::inPersonDelivery},
        {u"Poštou", &InvoiceL10n::postDelivery},
    };
    // Normalizing to NFC makes a text typed with combining marks compare equal to the composed
    // literals. No trimming or case folding is done, so "hotovosť" or "Hotovosť " stays unmatched.
    const QString composed = toNfc(storedMethod);
    // Five presets, tried in order; each stored text is distinct, so at most one matches.
    for (const auto &preset : presets) {
        // An exact comparison of the normalized text with the Slovak literal.
        if (composed == QStringView(preset.stored))
            return this->*preset.printed;
    }
    // Returns the input as it was given, not its normalized form, so unknown texts reach the page
    // untouched.
    return storedMethod;
}

// Finds the set whose code equals languageCode exactly and builds it. For example, "en_US" gives
// English (US/CA), while "pt_BR", "EN" or an empty code find nothing and get English (UK).
InvoiceL10n makeInvoiceL10n(const QString &languageCode)
{
    // The table is walked in picker order; codes are unique, so order does not change the result.
    for (const LanguageSet &set : languageSets()) {
        // Each entry's code is converted from UTF-8 for the comparison, once per entry tried.
        if (languageCode == QString::fromUtf8(set.code))
            return set.labels();
    }
    // The same set that the code "en" yields.
    return englishUK();
}

// Every code of the table, in the pickers' order, with "en" standing for English (UK).
QStringList invoiceLanguageCodes()
{
    // Built anew on each call from the static table.
    QStringList codes;
    // Eleven codes are appended, one per table entry.
    for (const LanguageSet &set : languageSets())
        codes.append(QString::fromUtf8(set.code));
    // The returned codes are exactly the values makeInvoiceL10n recognizes.
    return codes;
}

// The picker name for a code, matched exactly as in makeInvoiceL10n.
QString invoiceLanguageDisplayName(const QString &languageCode)
{
    // The same walk of the table as makeInvoiceL10n, returning the name instead of the set.
    for (const LanguageSet &set : languageSets()) {
        // For example, "ja" returns "日本語".
        if (languageCode == QString::fromUtf8(set.code))
            return QString::fromUtf8(set.displayName);
    }
    // An unknown code is shown as itself, so "pl" displays as "pl" rather than as English (UK).
    return languageCode;
}

} // namespace tolm
