#include "invoicing/documents/FatturaPAWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceProblems.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/LatinText.h"
#include "model/AddressFields.h"

namespace tolm {

namespace {

const QString kNoCode = QStringLiteral("00000000000");

// The schema's text types: Latin-1 letters only, with these lengths.
QString latin(const QString &text, qsizetype maxLength) { return latinText(text, maxLength); }

// A rate as the schema wants it: exactly two decimals.
QString rateText(double percent) { return QString::number(percent, 'f', 2); }

// The address goes whole into "Indirizzo", its filled fields in their order: the postal code and the
// municipality are the fixed placeholders, whatever the country.
void writeAddress(EInvoiceXmlWriter &xml, const AddressFields &address, const QString &country)
{
    xml.start(QStringLiteral("Sede"));
    xml.text(QStringLiteral("Indirizzo"), latin(addressText(address), 60));
    xml.text(QStringLiteral("CAP"), QStringLiteral("00000"));
    xml.text(QStringLiteral("Comune"), QStringLiteral("-"));
    xml.text(QStringLiteral("Nazione"), country);
    xml.end();
}

// Every rate of 0 % states why no VAT is charged (the exchange refuses a zero rate without it):
// - a seller who is not a VAT payer sells outside the scope of VAT: "N2", not subject;
// - a VAT payer's zero-rated line to a buyer in another country is a cross-border supply on which
//   the buyer accounts for the VAT: "N2", not subject (in the seller's country);
// - a VAT payer's zero-rated line to a buyer in the seller's own country is exempt: "N4".
QString natureCode(VatCategory category, const QString &sellerCountry, const QString &buyerCountry)
{
    switch (category) {
    case VatCategory::standard:
        return {};
    case VatCategory::notSubjectToVat:
        return QStringLiteral("N2");
    case VatCategory::zeroRated:
    case VatCategory::reverseCharge:
        return buyerCountry == sellerCountry ? QStringLiteral("N4") : QStringLiteral("N2");
    }
    return {};
}

// The buyer's country as this format writes it: an Italian buyer unless another country is given.
QString buyerCountry(const EInvoiceDocument &document)
{
    return document.buyer.countryText.isEmpty() ? QStringLiteral("IT") : document.buyer.countryCode;
}

void writeNature(EInvoiceXmlWriter &xml, const EInvoiceDocument &document, VatCategory category)
{
    const QString nature = natureCode(category, document.seller.countryCode, buyerCountry(document));
    if (!nature.isEmpty())
        xml.text(QStringLiteral("Natura"), nature);
}

// The VAT code without its country letters: "SK1122334455" under the country SK is "1122334455".
QString vatCodeIn(const QString &number, const QString &country)
{
    const QString prefix = country == QLatin1String("GR") ? QStringLiteral("EL") : country;
    const QString trimmed = number.trimmed();
    if (!prefix.isEmpty() && trimmed.startsWith(prefix, Qt::CaseInsensitive) && trimmed.size() > prefix.size())
        return trimmed.mid(prefix.size()).trimmed();
    return trimmed;
}

} // namespace

QString fatturaPAXml(const EInvoiceDocument &document)
{
    // A credit note states the credited amounts, positive whatever sign its lines were entered with.
    const qint64 sign = document.amountSign;
    const auto amount = [&](qint64 cents) { return eInvoiceAmount(sign * cents); };
    const QString sellerCountry = document.seller.countryCode;
    EInvoiceXmlWriter xml;
    xml.startRoot(QStringLiteral("p:FatturaElettronica"),
                  {{QStringLiteral("p"), QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2")}},
                  {{"versione", QStringLiteral("FPR12")}});

    xml.start(QStringLiteral("FatturaElettronicaHeader"));
    xml.start(QStringLiteral("DatiTrasmissione"));
    xml.start(QStringLiteral("IdTrasmittente"));
    xml.text(QStringLiteral("IdPaese"), sellerCountry);
    xml.text(QStringLiteral("IdCodice"),
             document.seller.registrationNumber.isEmpty() ? kNoCode : latinText(document.seller.registrationNumber, 28, true));
    xml.end();
    xml.text(QStringLiteral("ProgressivoInvio"), QStringLiteral("1"));
    xml.text(QStringLiteral("FormatoTrasmissione"), QStringLiteral("FPR12"));
    xml.text(QStringLiteral("CodiceDestinatario"), QStringLiteral("0000000"));
    xml.end();

    xml.start(QStringLiteral("CedentePrestatore"));
    xml.start(QStringLiteral("DatiAnagrafici"));
    xml.start(QStringLiteral("IdFiscaleIVA"));
    xml.text(QStringLiteral("IdPaese"), sellerCountry);
    const QString sellerVatCode = !document.seller.vatNumber.isEmpty()
                                      ? vatCodeIn(document.seller.vatNumber, sellerCountry)
                                      : document.seller.registrationNumber;
    xml.text(QStringLiteral("IdCodice"), sellerVatCode.isEmpty() ? kNoCode : latinText(sellerVatCode, 28, true));
    xml.end();
    xml.start(QStringLiteral("Anagrafica"));
    xml.text(QStringLiteral("Denominazione"), latin(document.seller.name, 80));
    xml.end();
    xml.text(QStringLiteral("RegimeFiscale"), QStringLiteral("RF01"));
    xml.end();
    writeAddress(xml, document.seller.address, sellerCountry);
    xml.end();

    xml.start(QStringLiteral("CessionarioCommittente"));
    xml.start(QStringLiteral("DatiAnagrafici"));
    xml.start(QStringLiteral("Anagrafica"));
    xml.text(QStringLiteral("Denominazione"), latin(document.buyer.name, 80));
    xml.end();
    xml.end();
    writeAddress(xml, document.buyer.address, buyerCountry(document));
    xml.end();
    xml.end(); // header

    xml.start(QStringLiteral("FatturaElettronicaBody"));
    xml.start(QStringLiteral("DatiGenerali"));
    xml.start(QStringLiteral("DatiGeneraliDocumento"));
    xml.text(QStringLiteral("TipoDocumento"), document.isCreditNote ? QStringLiteral("TD04") : QStringLiteral("TD01"));
    xml.text(QStringLiteral("Divisa"), document.currency);
    xml.text(QStringLiteral("Data"), isoDateText(document.issueDate));
    xml.text(QStringLiteral("Numero"), latinText(document.number, 20, true));
    xml.text(QStringLiteral("ImportoTotaleDocumento"), amount(document.grossCents));
    xml.end();
    xml.end();

    xml.start(QStringLiteral("DatiBeniServizi"));
    for (const EInvoiceLine &line : document.lines) {
        xml.start(QStringLiteral("DettaglioLinee"));
        xml.text(QStringLiteral("NumeroLinea"), QString::number(line.number));
        xml.text(QStringLiteral("Descrizione"), latin(line.description, 1000));
        xml.text(QStringLiteral("Quantita"), eInvoiceDecimal(line.nonNegativeQuantity()));
        xml.text(QStringLiteral("PrezzoUnitario"), eInvoiceDecimal(double(sign) * line.priceForNonNegativeQuantity()));
        xml.text(QStringLiteral("PrezzoTotale"), amount(line.netCents));
        xml.text(QStringLiteral("AliquotaIVA"), rateText(line.vatPercent));
        writeNature(xml, document, line.category);
        xml.end();
    }
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown) {
        xml.start(QStringLiteral("DatiRiepilogo"));
        xml.text(QStringLiteral("AliquotaIVA"), rateText(vat.percent));
        writeNature(xml, document, vat.category);
        xml.text(QStringLiteral("ImponibileImporto"), amount(vat.baseCents));
        xml.text(QStringLiteral("Imposta"), amount(vat.taxCents));
        xml.text(QStringLiteral("EsigibilitaIVA"), QStringLiteral("I"));
        xml.end();
    }
    xml.end();

    if (!document.iban.isEmpty()) {
        xml.start(QStringLiteral("DatiPagamento"));
        xml.text(QStringLiteral("CondizioniPagamento"), QStringLiteral("TP02"));
        xml.start(QStringLiteral("DettaglioPagamento"));
        xml.text(QStringLiteral("ModalitaPagamento"), QStringLiteral("MP05"));
        xml.text(QStringLiteral("ImportoPagamento"), amount(document.amountDueCents));
        xml.text(QStringLiteral("IBAN"), document.iban);
        xml.end();
        xml.end();
    }
    xml.end(); // body
    return xml.finish();
}

EInvoiceResult makeFatturaPAXML(const Invoice &invoice)
{
    const EInvoiceDocument document = eInvoiceDocument(invoice);
    if (const QStringList problems = fatturaPAProblems(document); !problems.isEmpty())
        return EInvoiceResult::failure(problems);
    return EInvoiceResult::success(fatturaPAXml(document));
}

} // namespace tolm
