// Every reader of a document's stored party address takes it apart by position alike: the printed
// party columns, the detail's party blocks and the four electronic invoices. An empty place gives no
// line and no field, never a leading comma and never a field moved into another's place; texts
// stored before empty places were kept read as they always did.
#include "invoicing/documents/CiiInvoiceWriter.h"
#include "invoicing/documents/FacturaeWriter.h"
#include "invoicing/documents/FatturaPAWriter.h"
#include "invoicing/documents/PartyInfoRows.h"
#include "invoicing/documents/UblInvoiceWriter.h"
#include "invoicing/list/DocumentBlocks.h"

#include "QStringPrinting.h"
#include "SampleInvoices.h"
#include "XmlTree.h"

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

std::shared_ptr<XmlNode> written(const EInvoiceResult &result)
{
    EXPECT_TRUE(result.isOk()) << result.error().toStdString();
    std::shared_ptr<XmlNode> root = result.isOk() ? parseXml(result.xml()) : nullptr;
    EXPECT_TRUE(root);
    return root ? root : std::make_shared<XmlNode>();
}

// The address lines of a printed party column: the rows between its two gap rows, the country last.
QStringList printedLines(const QList<InfoRow> &rows)
{
    QStringList lines;
    bool inside = false;
    for (const InfoRow &row : rows) {
        if (row.label.isEmpty() && row.value.isEmpty()) {
            if (inside)
                break;
            inside = true;
        } else if (inside) {
            lines.append(row.value);
        }
    }
    return lines;
}

struct Party {
    const char *name;
    QString cii, ubl, fatturaPA, facturae; // paths of the party in each document
};

} // namespace

TEST(PartyAddressReaders, AnEmptyPlaceGivesNoLineAndNoFieldInEveryReader)
{
    const struct {
        const char *stored;
        const char *street, *city, *postalCode; // as each writer's own fields carry them
        QStringList printed;                    // the printed column's address lines, before the country
        const char *oneLine;                    // the detail's line, FatturaPA's "Indirizzo"
    } cases[] = {
        {"Hlavná 1, Bratislava, 811 01", "Hlavná 1", "Bratislava", "811 01", {u("Hlavná 1"), u("811 01 Bratislava")},
         "Hlavná 1, Bratislava, 811 01"},
        // Empty places as the forms store them.
        {", Bratislava, 811 01", "", "Bratislava", "811 01", {u("811 01 Bratislava")}, "Bratislava, 811 01"},
        {"Hlavná 1, , 811 01", "Hlavná 1", "", "811 01", {u("Hlavná 1"), u("811 01")}, "Hlavná 1, 811 01"},
        {", , 811 01", "", "", "811 01", {u("811 01")}, "811 01"},
        {", Bratislava", "", "Bratislava", "", {u("Bratislava")}, "Bratislava"},
        {"Hlavná 1, byt 5, Bratislava, ", "Hlavná 1, byt 5", "Bratislava", "", {u("Hlavná 1, byt 5"), u("Bratislava")},
         "Hlavná 1, byt 5, Bratislava"},
        // Stored before empty places were kept: read by position, printed as before.
        {"Bratislava, 811 01", "Bratislava", "811 01", "", {u("Bratislava"), u("811 01")}, "Bratislava, 811 01"},
        {"Hlavná 1", "Hlavná 1", "", "", {u("Hlavná 1")}, "Hlavná 1"},
    };
    const QString ciiAgreement = QStringLiteral("rsm:SupplyChainTradeTransaction/ram:ApplicableHeaderTradeAgreement/");
    const Party parties[] = {
        {"seller", ciiAgreement + QStringLiteral("ram:SellerTradeParty/ram:PostalTradeAddress/"),
         QStringLiteral("cac:AccountingSupplierParty/cac:Party/cac:PostalAddress/"),
         QStringLiteral("FatturaElettronicaHeader/CedentePrestatore/Sede/"),
         QStringLiteral("Parties/SellerParty/LegalEntity/OverseasAddress/")},
        {"buyer", ciiAgreement + QStringLiteral("ram:BuyerTradeParty/ram:PostalTradeAddress/"),
         QStringLiteral("cac:AccountingCustomerParty/cac:Party/cac:PostalAddress/"),
         QStringLiteral("FatturaElettronicaHeader/CessionarioCommittente/Sede/"),
         QStringLiteral("Parties/BuyerParty/LegalEntity/OverseasAddress/")},
    };
    const InvoiceL10n labels = makeInvoiceL10n(QStringLiteral("sk"));

    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const InvoicePtr invoice = slovakInvoice();
        setLines(*invoice, {itemLine(QStringLiteral("Strih"), 2, QStringLiteral("hod."), 45)});
        invoice->setSellerAddress(u(c.stored));
        invoice->setBuyerAddress(u(c.stored));

        const QStringList printed = c.printed + QStringList{u("Slovensko")};
        EXPECT_EQ(printedLines(sellerInfoRows(*invoice, labels)), printed);
        EXPECT_EQ(printedLines(buyerInfoRows(*invoice, labels)), printed);

        const DocumentBlocks blocks = documentBlocks(*invoice, CurrencySymbolPosition::after);
        EXPECT_EQ(blocks.seller.captionLines.value(0), u(c.oneLine));
        EXPECT_EQ(blocks.buyer.captionLines.value(0), u(c.oneLine));

        const std::shared_ptr<XmlNode> cii = written(makeCIIInvoiceXML(*invoice));
        const std::shared_ptr<XmlNode> ubl = written(makeUBLInvoiceXML(*invoice));
        const std::shared_ptr<XmlNode> fatturaPA = written(makeFatturaPAXML(*invoice));
        const std::shared_ptr<XmlNode> facturae = written(makeFacturaeXML(*invoice));
        for (const Party &party : parties) {
            SCOPED_TRACE(party.name);
            // An empty field is left out where the format allows it.
            const auto expectField = [](const XmlNode &document, const QString &path, const char *field) {
                if (*field)
                    EXPECT_EQ(document.values(path), QStringList{u(field)}) << path.toStdString();
                else
                    EXPECT_TRUE(document.all(path).isEmpty()) << path.toStdString();
            };
            expectField(*cii, party.cii + QStringLiteral("ram:LineOne"), c.street);
            expectField(*cii, party.cii + QStringLiteral("ram:CityName"), c.city);
            expectField(*cii, party.cii + QStringLiteral("ram:PostcodeCode"), c.postalCode);
            expectField(*ubl, party.ubl + QStringLiteral("cbc:StreetName"), c.street);
            expectField(*ubl, party.ubl + QStringLiteral("cbc:CityName"), c.city);
            expectField(*ubl, party.ubl + QStringLiteral("cbc:PostalZone"), c.postalCode);
            // FatturaPA carries the address as one text beside its fixed postal code and municipality.
            EXPECT_EQ(fatturaPA->value(party.fatturaPA + QStringLiteral("Indirizzo")), u(c.oneLine));
            EXPECT_EQ(fatturaPA->value(party.fatturaPA + QStringLiteral("CAP")), QStringLiteral("00000"));
            // Facturae's street is always written, empty when there is none.
            EXPECT_EQ(facturae->value(party.facturae + QStringLiteral("Address")), u(c.street));
            const QString town = QStringList{u(c.postalCode), u(c.city)}.join(u' ').trimmed();
            EXPECT_EQ(facturae->value(party.facturae + QStringLiteral("PostCodeAndTown")),
                      town.isEmpty() ? QStringLiteral("-") : town);
        }
    }
}
