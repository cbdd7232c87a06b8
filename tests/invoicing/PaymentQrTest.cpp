/*
 * Checks the EPC payment text built from a credit transfer, that it is empty whenever there is
 * nothing valid to pay, the grapheme-safe cutting it relies on, and the QR symbol made from it.
 * Each EPC test starts from one valid transfer and changes a single field, so an empty result
 * points at that field. The QR round trip needs the external zbarimg reader and is skipped without
 * it.
 */
#include "invoicing/documents/EpcPayload.h"
#include "pdf/GraphemeText.h"
#include "invoicing/documents/QrCode.h"

#include "SampleInvoices.h"
#include "support/TestSupport.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace tolm;

namespace {

// A transfer every check accepts: a valid account, euros, and an amount with a cent part so the
// written amount must show two decimals.
EpcCreditTransfer transfer()
{
    EpcCreditTransfer t;
    t.beneficiaryName = QStringLiteral("Ateliér Ďurčo");
    t.iban = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    t.currency = QStringLiteral("EUR");
    t.amount = 1234.5;
    t.remittance = QStringLiteral("20240017");
    return t;
}

} // namespace

TEST(EpcPayload, ElevenLinesOfTheCreditTransfer)
{
    // 1234.5 is written as "EUR1234.50", the account loses its spaces, and the places left unused
    // stay as empty lines.
    const QString payload = epcPayload(transfer());
    EXPECT_EQ(payload,
              QStringLiteral("BCD\n002\n1\nSCT\n\nAteliér Ďurčo\nSK3112000000198742637541\nEUR1234.50\n\n\n20240017"));
    // Eleven lines are joined by ten newlines, so a lost or extra line changes this count.
    EXPECT_EQ(payload.count(u'\n'), 10);
}

TEST(EpcPayload, NoCodeWithoutSomethingToPay)
{
    const struct {
        const char *name;
        void (*change)(EpcCreditTransfer &);
    } cases[] = {
        {"other currency", [](EpcCreditTransfer &t) { t.currency = QStringLiteral("CZK"); }},
        {"no currency", [](EpcCreditTransfer &t) { t.currency.clear(); }},
        {"no account", [](EpcCreditTransfer &t) { t.iban.clear(); }},
        {"account of blanks", [](EpcCreditTransfer &t) { t.iban = QStringLiteral("   "); }},
        // One digit mistyped (…7542): the check digits no longer match.
        {"wrong check digits", [](EpcCreditTransfer &t) { t.iban = QStringLiteral("SK31 1200 0000 1987 4263 7542"); }},
        {"too short for an IBAN", [](EpcCreditTransfer &t) { t.iban = QStringLiteral("SK31 1200"); }},
        {"nothing due", [](EpcCreditTransfer &t) { t.amount = 0; }},
        {"less than a cent", [](EpcCreditTransfer &t) { t.amount = 0.004; }},
        {"credit", [](EpcCreditTransfer &t) { t.amount = -12.5; }},
        {"not a number", [](EpcCreditTransfer &t) { t.amount = std::nan(""); }},
        {"beyond the format", [](EpcCreditTransfer &t) { t.amount = 1e9; }},
    };
    for (const auto &c : cases) {
        EpcCreditTransfer t = transfer();
        c.change(t);
        EXPECT_TRUE(epcPayload(t).isEmpty()) << c.name;
    }
    // A lower-case currency is still euros, and it is written upper-cased.
    EpcCreditTransfer lower = transfer();
    lower.currency = QStringLiteral("eur");
    EXPECT_TRUE(epcPayload(lower).contains(QStringLiteral("\nEUR1234.50\n")));
}

TEST(EpcPayload, LongTextsAreCutByCharacters)
{
    EpcCreditTransfer t = transfer();
    // 80 characters, each an "e" with a combining acute accent (two code units, three UTF-8 bytes).
    t.beneficiaryName = QString(QStringLiteral("e\u0301")).repeated(80);
    t.remittance = QString(150, u'7');
    const QStringList lines = epcPayload(t).split(u'\n');
    ASSERT_EQ(lines.size(), 11);
    // The 80 graphemes are cut to 70, and each one keeps its accent; a cut by code units at that
    // length would split them.
    EXPECT_EQ(lines[5], QString(QStringLiteral("e\u0301")).repeated(70));
    // The 150-digit remittance is cut to 140.
    EXPECT_EQ(lines[10], QString(140, u'7'));
    // The account is read as banks read it: upper case, without spaces, tabs or no-break spaces.
    t.iban = QStringLiteral("sk31 1200\t0000\u00a01987 4263 7541");
    EXPECT_EQ(epcPayload(t).split(u'\n')[6], QStringLiteral("SK3112000000198742637541"));
}

// A credit note asks nobody to pay, whether its lines were entered negative or positive.
TEST(EpcPayload, ACreditNoteHasNoPaymentCode)
{
    for (double price : {-45.0, 45.0}) {
        InvoicePtr credit = test::slovakInvoice();
        test::setLines(*credit, {test::itemLine(QStringLiteral("Vrátenie"), 2, QStringLiteral("hod."), price)});
        credit->setType(InvoiceType::creditNote);
        EXPECT_TRUE(epcQRPayload(*credit).isEmpty()) << price;
        // The same lines on an invoice are paid by the code.
        credit->setType(InvoiceType::invoice);
        // On an invoice only a positive price leaves something to pay; with a negative total there
        // is no code.
        EXPECT_EQ(epcQRPayload(*credit).isEmpty(), price < 0) << price;
    }
}

// A quote only offers: the same lines that an invoice or a proforma is paid by give it no code.
TEST(EpcPayload, AQuoteHasNoPaymentCode)
{
    InvoicePtr document = test::slovakInvoice();
    test::setLines(*document, {test::itemLine(QStringLiteral("Strih"), 2, QStringLiteral("hod."), 45)});
    for (InvoiceType type : {InvoiceType::invoice, InvoiceType::proforma, InvoiceType::quote}) {
        document->setType(type);
        EXPECT_EQ(epcQRPayload(*document).isEmpty(), type == InvoiceType::quote) << rawValue(type).toStdString();
    }
}

TEST(GraphemeText, CutsWholeCharacters)
{
    // The family is several code points joined by zero-width joiners yet one grapheme, so a cut
    // after one grapheme keeps all of it.
    const QString family = QStringLiteral("👨‍👩‍👧");
    EXPECT_EQ(leftGraphemes(family + QStringLiteral("ab"), 1), family);
    EXPECT_EQ(leftGraphemes(QStringLiteral("Šte\u0301fan"), 4), QStringLiteral("Šte\u0301f"));
    // A count beyond the length returns the whole text; a count of zero or an empty text gives an
    // empty string.
    EXPECT_EQ(leftGraphemes(QStringLiteral("abc"), 10), QStringLiteral("abc"));
    EXPECT_EQ(leftGraphemes(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(leftGraphemes(QString(), 3), QString());
}

TEST(QrCode, SymbolDecodesToTheSameBytes)
{
    if (!test::haveProgram(QStringLiteral("zbarimg")))
        GTEST_SKIP() << "zbarimg is not installed";
    const QString payload = epcPayload(transfer());
    const std::optional<QrCodeMatrix> matrix = QrCodeMatrix::encode(payload.toUtf8());
    ASSERT_TRUE(matrix.has_value());
    // Byte mode at level M: the 78 bytes need version 5 (up to 84 bytes), no larger.
    EXPECT_EQ(matrix->version(), 5);
    // A version 5 symbol has 4·5+17 = 37 modules a side.
    EXPECT_EQ(matrix->size(), 37);

    // The image is enlarged to 360 by 360 pixels before it is read back, and the PNG is kept with
    // the test artifacts.
    const QImage image = makeQRCodeImage(payload).scaled(45 * 8, 45 * 8);
    const QString file = QDir(test::artifactsDir(QStringLiteral("invoices"))).filePath(QStringLiteral("qr-code.png"));
    ASSERT_TRUE(image.save(file));
    QByteArray decoded;
    // --raw prints only the data, and -Sbinary returns its bytes without character conversion, so
    // the result can be compared byte for byte.
    ASSERT_EQ(test::runProgram(QStringLiteral("zbarimg"),
                               {QStringLiteral("--nodbus"), QStringLiteral("--raw"), QStringLiteral("-q"),
                                QStringLiteral("-Sbinary"), file},
                               &decoded),
              0);
    // zbarimg ends its output with a newline that is not part of the symbol.
    if (decoded.endsWith('\n'))
        decoded.chop(1);
    EXPECT_EQ(decoded, payload.toUtf8());
}

TEST(QrCode, NothingToEncode)
{
    // An empty text gives a null image rather than an empty symbol.
    EXPECT_TRUE(makeQRCodeImage(QString()).isNull());
    EXPECT_FALSE(QrCodeMatrix::encode(QByteArray()).has_value());
    // 4000 bytes exceed what any QR version holds in byte mode, so encoding gives no symbol.
    EXPECT_FALSE(QrCodeMatrix::encode(QByteArray(4000, 'x')).has_value());
}
