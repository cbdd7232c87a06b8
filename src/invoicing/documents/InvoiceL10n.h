#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The fixed texts an invoice document prints in its own language. They do not follow the
// interface language: a document keeps the language it was written in.
struct InvoiceL10n {
    QString regNumLabel;  // company registration number
    QString taxNumLabel;  // tax identification number
    QString vatNumLabel;  // VAT identification number
    QString vatLabel;     // the word for VAT
    QString taxBase;      // caption of the net total
    QString totalWithVat; // caption of the total including VAT
    QString totalDue;     // caption of the total to pay (seller without VAT)
    QString amountDue;    // caption of what is still to pay
    QString totalAmount;  // caption of the total of a document that asks for no payment (a quote, a credit note)
    QString amountCredited; // caption of the amount a credit note credits to the buyer
    QString notVatPayer;  // sentence printed for a seller who charges no VAT
    QString reverseCharge; // sentence printed when the buyer accounts for the VAT (reverse charge)
    QString descHeader;   // item table column headers, in capitals
    QString qtyHeader;
    QString unitHeader;
    QString priceHeader;
    QString totalHeader;
    QString supplierLabel; // block headings, in capitals
    QString customerLabel;
    QString datesLabel;
    QString issueDateLabel; // rows of the dates and payment block
    QString deliveryDateLabel;
    QString dueDateLabel;
    QString validUntilLabel;      // a quote's last date: how long the offer holds
    QString paymentReceivedLabel; // the day a tax document for a received payment was paid
    QString paymentLabel;
    // The preset payment and delivery methods, which documents store in Slovak.
    QString bankTransferMethod;
    QString cashMethod;
    QString electronicDelivery;
    QString inPersonDelivery;
    QString postDelivery;
    QString varSymLabel;
    QString bankAccountLabel; // also the first caption of the payment strip
    QString varSymStrip;      // payment strip captions, in capitals
    QString dueDateStrip;
    QString amountStrip;
    QString creditNoteRef; // printed before the number of the document a credit note corrects
    QString taxDocRef;     // printed before the number of the proforma a tax document settles
    QString taxDocNote;    // the note a tax document starts with, before the proforma's number
    QString creditNoteNote; // the note a credit note starts with, before the corrected document's number
    QString paidByDeposit;
    QString signatureLabel;
    QString pageLabel;
    QString invoiceTitle; // titles as written; the renderer puts them in capitals
    QString proformaTitle;
    QString quoteTitle;
    QString creditNoteTitle;
    QString paymentTaxDocTitle; // the tax document issued for a received payment (a paid deposit)
    QString dateLocaleId; // locale of the document's dates, e.g. "en_GB"

    // Labels chosen by the date locale rather than stored per language.
    QString priceExclVatHeader() const;
    QString totalInclVatHeader() const;
    QString deliveryMethodLabel() const;
    // Label of the constant-symbol row: a Czech-Slovak notion that other languages call a reference.
    QString constantSymbolLabel() const;
    // A stored payment or delivery method as the document prints it: a preset ("Bankový prevod",
    // "Elektronicky"…) in this language, any other text as it was written.
    QString methodText(const QString &storedMethod) const;

    bool operator==(const InvoiceL10n &) const = default;
};

// The label set of a document-language code ("sk", "cs", "en", "en_US", "de", "fr", "es", "it",
// "ja", "pt-BR", "ru"). The comparison is exact and case-sensitive; any other code gets the
// English (UK) set.
InvoiceL10n makeInvoiceL10n(const QString &languageCode);

// The document-language codes in the order the language pickers list them.
QStringList invoiceLanguageCodes();

// The name a document-language code is offered under ("Slovenčina", "English (US/CA)"…);
// an unknown code is returned unchanged.
QString invoiceLanguageDisplayName(const QString &languageCode);

} // namespace tolm
