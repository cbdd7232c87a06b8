/*
 * Builds the sample documents that the PDF tests render and writes rendered bytes out as samples.
 * studioInvoice fills an Invoice::Fields record, creates the invoice from it and then sets its
 * lines. studioCreditNote starts from that invoice and negates each line's unit price, so any
 * change to the invoice's lines or totals also changes the credit note. keepSample stores the
 * bytes under the invoices artifacts folder and hands back the path that the poppler-based checks
 * read.
 */
#include "InvoicePdfSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace tolm::test {

std::shared_ptr<Invoice> studioInvoice(const QString &language)
{
    Invoice::Fields fields;
    fields.typeRaw = QStringLiteral("invoice");
    fields.number = QStringLiteral("F2024017");
    // Only the date parts matter to the printed document: the due date of 26 March is what a quote
    // shows as "Platná do: 26. 3. 2024" and what the payment strip shows as "26.03.2024".
    fields.issueDate = QDateTime(QDate(2024, 3, 12), QTime(10, 0));
    fields.deliveryDate = QDateTime(QDate(2024, 3, 11), QTime(10, 0));
    fields.dueDate = QDateTime(QDate(2024, 3, 26), QTime(10, 0));
    fields.sellerName = QStringLiteral("Štúdio Ďurčo s.r.o.");
    fields.sellerAddress = QStringLiteral("Šancová 42, Bratislava, 831 04");
    fields.sellerCountry = QStringLiteral("Slovensko");
    fields.sellerICO = QStringLiteral("51234567");
    fields.sellerDIC = QStringLiteral("2120987654");
    fields.sellerICDPH = QStringLiteral("SK2120987654");
    fields.sellerIBAN = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    fields.sellerSWIFT = QStringLiteral("TATRSKBX");
    fields.sellerPhone = QStringLiteral("+421 905 123 456");
    fields.sellerEmail = QStringLiteral("studio@durco.sk");
    fields.sellerWeb = QStringLiteral("durco.sk");
    fields.sellerRegister =
        QStringLiteral("Zapísaná v Obchodnom registri Mestského súdu Bratislava III, oddiel Sro, vložka č. 145678/B");
    fields.buyerName = QStringLiteral("Mgr. Jana Kováčová");
    fields.buyerCompany = QStringLiteral("Kaviareň Žltá ruža s.r.o.");
    fields.buyerAddress = QStringLiteral("Hlavná 18, Košice, 040 01");
    fields.buyerCountry = QStringLiteral("SK");
    fields.buyerICO = QStringLiteral("47654321");
    fields.buyerDIC = QStringLiteral("2023456789");
    fields.buyerICDPH = QStringLiteral("SK2023456789");
    fields.isVatPayer = true;
    // Lines given without their own rate take this 20 %. The music licence carries 10.5 %, which
    // yields the two VAT rows.
    fields.vatRate = 20;
    fields.currency = QStringLiteral("EUR");
    fields.paymentMethod = QStringLiteral("Bankový prevod");
    fields.deliveryMethod = QStringLiteral("Elektronicky");
    fields.variableSymbol = QStringLiteral("2024017");
    fields.notes = QStringLiteral("Ďakujeme za spoluprácu. Zdrojové súbory odovzdáme po úhrade faktúry.");
    fields.invoiceLanguage = language;

    std::shared_ptr<Invoice> invoice = Invoice::create(fields);
    // Net 1200 + 14.5 × 45 + 12 × 55 + 89.90 = 2602.40. VAT is 2512.50 × 20 % = 502.50 plus 89.90
    // × 10.5 % ≈ 9.44, which makes the €3114,34 total the tests expect.
    setLines(*invoice,
             {
                 headingLine(QStringLiteral("Vizuálna identita")),
                 itemLine(QStringLiteral("Návrh loga a logomanuálu"), 1, QStringLiteral("ks"), 1200),
                 itemLine(QStringLiteral("Tlačoviny — vizitky, menu, plagáty"), 14.5, QStringLiteral("hod."), 45),
                 headingLine(QStringLiteral("Video")),
                 itemLine(QStringLiteral("Strih reklamného spotu 30 s"), 12, QStringLiteral("hod."), 55),
                 itemLine(QStringLiteral("Licencia hudby"), 1, QStringLiteral("ks"), 89.9, 10.5),
             });
    return invoice;
}

std::shared_ptr<Invoice> studioCreditNote(const QString &language)
{
    std::shared_ptr<Invoice> credit = studioInvoice(language);
    QList<InvoiceLineItem> lines = credit->lineItems();
    // Heading lines are negated too. The total becomes −3114.34, and the document prints €3114,34
    // as the credited amount.
    for (InvoiceLineItem &line : lines)
        line.unitPrice = -line.unitPrice;
    setLines(*credit, lines);
    credit->setType(InvoiceType::creditNote);
    credit->setNumber(QStringLiteral("DB2024002"));
    credit->setRelatedInvoiceNumber(QStringLiteral("F2024017"));
    return credit;
}

QString keepSample(const QString &fileName, const QByteArray &pdf)
{
    const QString path = QDir(artifactsDir(QStringLiteral("invoices"))).filePath(fileName);
    QFile file(path);
    // The path is returned whether or not the write happened.
    if (file.open(QIODevice::WriteOnly))
        file.write(pdf);
    return path;
}

} // namespace tolm::test
