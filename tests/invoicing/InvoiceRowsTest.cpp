// The rows of the information columns and the item texts of the invoice PDF.
#include "InvoicePdfSupport.h"
#include "QStringPrinting.h"

#include "invoicing/documents/InvoicePdf.h"
#include "invoicing/documents/PartyInfoRows.h"
#include "model/DocumentDates.h"
#include "model/ScopedSharedAppSettings.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

// Builds the blank spacer row that the expected column lists place between blocks; it equals a
// default-constructed InfoRow.
InfoRow gap()
{
    return {};
}

// Builds an unlabelled row, as used for names, address lines and the country; only the name row at
// the top of a column is bold.
InfoRow value(const char *text, bool bold = false)
{
    return {QString(), QString::fromUtf8(text), bold};
}

// Builds a label and value pair, as used for registration numbers, dates and payment fields.
InfoRow labelled(const char *label, const char *text, bool bold = false)
{
    return {QString::fromUtf8(label), QString::fromUtf8(text), bold};
}

} // namespace

// The seller column runs: bold name, gap, address lines split at commas, country, gap, then each
// registration number that has a value.
TEST(InvoiceRows, SellerColumn)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    const InvoiceL10n sk = makeInvoiceL10n(QStringLiteral("sk"));
    EXPECT_EQ(sellerInfoRows(*invoice, sk),
              (QList<InfoRow>{value("Štúdio Ďurčo s.r.o.", true), gap(), value("Šancová 42"),
                              value("831 04 Bratislava"), value("Slovensko"), gap(), labelled("IČO", "51234567"),
                              labelled("DIČ", "2120987654"), labelled("IČ DPH", "SK2120987654")}));

    // An empty name still opens the column; without an address the country is not shown either.
    invoice->setSellerName(QString());
    // Clearing the address drops the address lines and the country, and also both gaps around
    // them.
    invoice->setSellerAddress(QString());
    // A cleared DIČ loses its row. The en_US labels then show IČO as "EIN" and IČ DPH as "Sales
    // Tax No."
    invoice->setSellerDIC(QString());
    const InvoiceL10n us = makeInvoiceL10n(QStringLiteral("en_US"));
    EXPECT_EQ(sellerInfoRows(*invoice, us), (QList<InfoRow>{value("", true), labelled("EIN", "51234567"),
                                                            labelled("Sales Tax No.", "SK2120987654")}));
}

TEST(InvoiceRows, BuyerColumn)
{
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    const InvoiceL10n sk = makeInvoiceL10n(QStringLiteral("sk"));
    // A company hides the person's name.
    EXPECT_EQ(buyerInfoRows(*invoice, sk).first(), value("Kaviareň Žltá ruža s.r.o.", true));
    // With no company, the person's name takes the first, bold row.
    invoice->setBuyerCompany(QString());
    EXPECT_EQ(buyerInfoRows(*invoice, sk).first(), value("Mgr. Jana Kováčová", true));
    // Neither: the column starts with the address; an address of commas and blanks leaves its
    // gaps and the country.
    invoice->setBuyerName(QString());
    // Every part of this address is empty after trimming, so no address line is produced. The gap
    // before the country still appears.
    invoice->setBuyerAddress(QStringLiteral(" , ,"));
    // The country code is shown by name, so "de" appears as "Deutschland" in the Slovak column.
    invoice->setBuyerCountry(QStringLiteral("de"));
    // With IČO and DIČ cleared, only the IČ DPH row is left after the second gap.
    invoice->setBuyerICO(QString());
    invoice->setBuyerDIC(QString());
    invoice->setBuyerICDPH(QStringLiteral("DE123456789"));
    EXPECT_EQ(buyerInfoRows(*invoice, sk),
              (QList<InfoRow>{gap(), value("Deutschland"), gap(), labelled("IČ DPH", "DE123456789")}));
}

TEST(InvoiceRows, DatesAndPaymentColumn)
{
    // Scopes the shared application settings to this test, like the other tests that build dates
    // or amounts.
    ScopedSharedAppSettings settings;
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    // Without a SWIFT code there is no SWIFT/BIC row, so the list below ends at IBAN.
    invoice->setSellerSWIFT(QString());
    const InvoiceL10n sk = makeInvoiceL10n(QStringLiteral("sk"));
    // The Slovak dates read "12. 3. 2024". The due date, variable symbol and IBAN rows are the
    // bold ones.
    EXPECT_EQ(
        invoiceDatesPaymentRows(*invoice, sk),
        (QList<InfoRow>{labelled("Vystavenie", "12. 3. 2024"), labelled("Dodanie", "11. 3. 2024"),
                        labelled("Splatnosť", "26. 3. 2024", true), labelled("Platba", "Bankový prevod"),
                        labelled("Spôsob dodania", "Elektronicky"), labelled("Variabilný symbol", "2024017", true),
                        labelled("IBAN", "SK31 1200 0000 1987 4263 7541", true)}));

    // The optional rows; blanks count as a value.
    invoice->setPaymentMethod(QString());
    invoice->setDeliveryMethod(QString());
    // A single blank is kept as a value, so the variable symbol row stays and stays bold.
    invoice->setVariableSymbol(QStringLiteral(" "));
    invoice->setConstantSymbol(QStringLiteral("0308"));
    invoice->setSellerIBAN(QString());
    invoice->setSellerSWIFT(QStringLiteral("TATRSKBX"));
    invoice->setPaymentLink(QStringLiteral("https://pay.example/abc"));
    // Eight rows: the three dates, payment, variable symbol, constant symbol, SWIFT/BIC and the
    // payment link. IBAN is gone because it was cleared.
    const QList<InfoRow> rows = invoiceDatesPaymentRows(*invoice, sk);
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[3], labelled("Platba", ""));
    EXPECT_EQ(rows[4], labelled("Variabilný symbol", " ", true));
    EXPECT_EQ(rows[5], labelled("KS", "0308"));
    EXPECT_EQ(rows[6], labelled("SWIFT/BIC", "TATRSKBX"));
    // Only the link's value is checked. Its label just has to be non-empty in every language.
    EXPECT_EQ(rows[7].value, QStringLiteral("https://pay.example/abc"));
    EXPECT_FALSE(rows[7].label.isEmpty());

    // The constant symbol stays at index 5 in other languages; only its label changes, to "КС" in
    // Russian and "Ref." in German.
    EXPECT_EQ(invoiceDatesPaymentRows(*invoice, makeInvoiceL10n(QStringLiteral("ru")))[5].label, QStringLiteral("КС"));
    EXPECT_EQ(invoiceDatesPaymentRows(*invoice, makeInvoiceL10n(QStringLiteral("de")))[5].label,
              QStringLiteral("Ref."));
}

TEST(InvoiceRows, ItemTexts)
{
    const struct {
        double quantity;
        const char *text;
    } quantities[] = {{3, "3"},         {2.5, "2.50"},  {0.333, "0.333"}, {1234.75, "1234.75"},
                      {1.23456, "1.2346"}, {-0.125, "-0.125"}, {-2, "-2"},      {0, "0"},
                      {1e20, "100000000000000000000.00"}};
    // Whole quantities get no decimals. Fractions get at least two and at most four, so 1.23456
    // rounds to "1.2346". 1e20 prints in full with no exponent, and the dot shows these texts are
    // not localized.
    for (const auto &q : quantities)
        EXPECT_EQ(quantityText(q.quantity), QString::fromLatin1(q.text)) << q.quantity;
    // A NaN quantity prints as an empty text, not as "nan".
    EXPECT_EQ(quantityText(std::nan("")), QString());
    const struct {
        double price;
        int decimals;
    } prices[] = {{45, 2}, {45.5, 2}, {1.005, 3}, {33.333, 3}, {0.12345, 4}, {-0.0001, 4}, {12.30001, 2}};
    for (const auto &p : prices)
        EXPECT_EQ(priceDecimals(p.price), p.decimals) << p.price;

    ScopedSharedAppSettings settings;
    const std::shared_ptr<Invoice> invoice = studioInvoice();
    // Six rows, the first a heading. In Slovak, quantities and amounts use a decimal comma and the
    // euro sign comes first by default.
    const InvoicePdfContent content = invoicePdfContent(*invoice, makeInvoiceL10n(QStringLiteral("sk")), true);
    ASSERT_EQ(content.rows.size(), 6);
    EXPECT_TRUE(content.rows[0].isHeading);
    EXPECT_EQ(content.rows[2].quantity, QStringLiteral("14,50"));
    EXPECT_EQ(content.rows[2].unitPrice, QStringLiteral("€45,00"));
    // 783,00 is not 14,50 × 45,00 = 652,50, so the row total carries more than the net amount.
    EXPECT_EQ(content.rows[2].total, QStringLiteral("€783,00"));
    EXPECT_EQ(content.rows[5].vatRate, QStringLiteral("10,5%"));
    EXPECT_EQ(content.rows[5].total, QStringLiteral("€99,34"));
    // The VAT summary label puts a space before the percent sign, while the item row writes
    // "10,5%" without one.
    EXPECT_EQ(content.vatRows.first().label, QStringLiteral("DPH 10,5 %"));
    EXPECT_EQ(content.title, QStringLiteral("FAKTÚRA"));
    // Contact parts are joined with "   ·   "; the later case shows that empty parts drop out with
    // their separators.
    EXPECT_EQ(content.contactLine,
              QStringLiteral("Štúdio Ďurčo s.r.o.   ·   +421 905 123 456   ·   studio@durco.sk   ·   durco.sk"));

    // Amounts follow the currency-symbol setting; empty strip values show a dash.
    settings.settings().currencySymbolPositionRaw.set(QStringLiteral("AFTER"));
    invoice->setSellerIBAN(QString());
    invoice->setVariableSymbol(QString());
    invoice->setSellerPhone(QString());
    invoice->setSellerEmail(QString());
    // Setting the raw type to "receipt" still gives the title FAKTÚRA and a payment strip.
    invoice->setTypeRaw(QStringLiteral("receipt"));
    const InvoicePdfContent after = invoicePdfContent(*invoice, makeInvoiceL10n(QStringLiteral("sk")), true);
    ASSERT_TRUE(after.strip);
    // The first two strip values have no text here and show an em dash.
    EXPECT_EQ((*after.strip)[0].value, QStringLiteral("—"));
    EXPECT_EQ((*after.strip)[1].value, QStringLiteral("—"));
    // The strip writes dates as "26.03.2024", unlike the "26. 3. 2024" of the dates column.
    EXPECT_EQ((*after.strip)[2].value, QStringLiteral("26.03.2024"));
    EXPECT_EQ((*after.strip)[3].value, QStringLiteral("3114,34 €"));
    EXPECT_EQ(after.contactLine, QStringLiteral("Štúdio Ďurčo s.r.o.   ·   durco.sk"));
    EXPECT_EQ(after.title, QStringLiteral("FAKTÚRA"));
    // With the IBAN cleared, no payment QR payload is built.
    EXPECT_TRUE(after.paymentQrPayload.isEmpty());
}

// Only an invoice or a proforma asks to be paid. A quote offers until its last date, a credit note
// states what the buyer is credited, a tax document the paid deposit settled confirms the day the
// payment came; none of them carries a due date, an account to pay to, a payment code or a strip.
TEST(InvoiceRows, WhatEachKindOfDocumentAsksFor)
{
    ScopedSharedAppSettings settings;
    // Each check runs for every invoice language, and SCOPED_TRACE names the code in any failure.
    for (const QString &code : invoiceLanguageCodes()) {
        SCOPED_TRACE(code.toStdString());
        const InvoiceL10n labels = makeInvoiceL10n(code);
        // Reduces rows to their labels so a test can ask whether a row is present at all, wherever
        // it sits.
        const auto labelsOf = [](const QList<InfoRow> &rows) {
            QStringList texts;
            for (const InfoRow &row : rows)
                texts.append(row.label);
            return texts;
        };

        // A plain invoice is the baseline that asks to be paid: strip, QR payload, due date and
        // bank account.
        const std::shared_ptr<Invoice> invoice = studioInvoice(code);
        InvoicePdfContent content = invoicePdfContent(*invoice, labels, true);
        EXPECT_TRUE(content.strip);
        EXPECT_FALSE(content.paymentQrPayload.isEmpty());
        EXPECT_TRUE(labelsOf(content.datesRows).contains(labels.dueDateLabel));
        EXPECT_TRUE(labelsOf(content.datesRows).contains(labels.bankAccountLabel));

        const std::shared_ptr<Invoice> quote = studioInvoice(code);
        quote->setType(InvoiceType::quote);
        content = invoicePdfContent(*quote, labels, true);
        EXPECT_FALSE(content.strip);
        EXPECT_TRUE(content.paymentQrPayload.isEmpty());
        EXPECT_FALSE(content.settlementRow);
        ASSERT_GE(content.datesRows.size(), 3);
        // A quote shows its due date in the third dates row, labelled as valid until.
        EXPECT_EQ(content.datesRows[2].label, labels.validUntilLabel);
        EXPECT_EQ(content.datesRows[2].value, mediumDocumentDate(quote->dueDate(), labels.dateLocaleId));
        EXPECT_FALSE(labelsOf(content.datesRows).contains(labels.dueDateLabel));
        EXPECT_FALSE(labelsOf(content.datesRows).contains(labels.bankAccountLabel));
        EXPECT_FALSE(labelsOf(content.datesRows).contains(QStringLiteral("SWIFT/BIC")));
        // Without VAT, the grand total row of a quote uses the plain total amount label.
        quote->setIsVatPayer(false);
        EXPECT_EQ(invoicePdfContent(*quote, labels, true).grandTotalRow.label, labels.totalAmount);

        const std::shared_ptr<Invoice> credit = studioCreditNote(code);
        content = invoicePdfContent(*credit, labels, true);
        EXPECT_FALSE(content.strip);
        EXPECT_TRUE(content.paymentQrPayload.isEmpty());
        ASSERT_TRUE(content.settlementRow);
        EXPECT_EQ(content.settlementRow->label, labels.amountCredited);
        // The credited amount is shown without a minus sign, while the grand total keeps the
        // negative sign.
        EXPECT_TRUE(content.settlementRow->value.contains(QStringLiteral("3114"))) << content.settlementRow->value;
        EXPECT_FALSE(content.settlementRow->value.contains(u'-')) << content.settlementRow->value;
        EXPECT_TRUE(content.grandTotalRow.value.contains(u'-')) << "the totals keep the credit's sign";
        EXPECT_EQ(content.datesRows.size(), 2 + 3) << "issue, delivery, payment, delivery method, VS";
        EXPECT_FALSE(labelsOf(content.datesRows).contains(labels.dueDateLabel));
        EXPECT_FALSE(labelsOf(content.datesRows).contains(labels.bankAccountLabel));
        credit->setIsVatPayer(false);
        EXPECT_EQ(invoicePdfContent(*credit, labels, true).grandTotalRow.label, labels.totalAmount);

        // A paid invoice that names a related invoice number becomes a settlement document. Its
        // second dates row shows the delivery date as the day the payment was received.
        const std::shared_ptr<Invoice> receipt = studioInvoice(code);
        receipt->setIsPaid(true);
        receipt->setRelatedInvoiceNumber(QStringLiteral("ZF2024003"));
        content = invoicePdfContent(*receipt, labels, true);
        EXPECT_FALSE(content.strip);
        EXPECT_TRUE(content.paymentQrPayload.isEmpty());
        EXPECT_EQ(content.datesRows[1].label, labels.paymentReceivedLabel);
        EXPECT_EQ(content.datesRows[1].value, mediumDocumentDate(receipt->deliveryDate(), labels.dateLocaleId));
        EXPECT_FALSE(labelsOf(content.datesRows).contains(labels.dueDateLabel));
        ASSERT_TRUE(content.settlementRow);
        EXPECT_EQ(content.settlementRow->label, labels.amountDue);
        // Besides the amount due, the settlement gets a note saying it was paid by deposit.
        EXPECT_EQ(content.settlementNote, labels.paidByDeposit) << "the reference line names the proforma";
    }
}
