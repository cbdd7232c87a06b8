#include "invoicing/documents/FatturaPAWriter.h"

#include "invoicing/documents/EInvoiceDocument.h"
#include "invoicing/documents/EInvoiceRules.h"
#include "invoicing/documents/EInvoiceXmlWriter.h"
#include "invoicing/documents/LatinText.h"

namespace tolm {

namespace {

const QString kNoCode = QStringLiteral("00000000000");

// The schema's text types: Latin-1 letters only, with these lengths.
QString latin(const QString &text, qsizetype maxLength) { return latinText(text, maxLength); }

// A rate as the schema wants it: exactly two decimals.
QString rateText(double percent) { return QString::number(percent, 'f', 2); }

void writeAddress(EInvoiceXmlWriter &xml, const QString &address, const QString &country)
{
    xml.start(QStringLiteral("Sede"));
    xml.text(QStringLiteral("Indirizzo"), latin(address, 60));
    xml.text(QStringLiteral("CAP"), QStringLiteral("00000"));
    xml.text(QStringLiteral("Comune"), QStringLiteral("-"));
    xml.text(QStringLiteral("Nazione"), country);
    xml.end();
}

// A seller who is not a VAT payer sells outside the scope of VAT: nature "N2", not subject.
void writeNature(EInvoiceXmlWriter &xml, VatCategory category)
{
    if (category == VatCategory::notSubjectToVat)
        xml.text(QStringLiteral("Natura"), QStringLiteral("N2"));
}

} // namespace

QString fatturaPAXml(const EInvoiceDocument &document)
{
    EInvoiceXmlWriter xml;
    xml.startRoot(QStringLiteral("p:FatturaElettronica"),
                  {{QStringLiteral("p"), QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2")}},
                  {{"versione", QStringLiteral("FPR12")}});

    xml.start(QStringLiteral("FatturaElettronicaHeader"));
    xml.start(QStringLiteral("DatiTrasmissione"));
    xml.start(QStringLiteral("IdTrasmittente"));
    xml.text(QStringLiteral("IdPaese"), QStringLiteral("IT"));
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
    xml.text(QStringLiteral("IdPaese"), QStringLiteral("IT"));
    const QString sellerVatCode = !document.seller.vatNumber.isEmpty() ? document.seller.vatNumber
                                                                          : document.seller.registrationNumber;
    xml.text(QStringLiteral("IdCodice"), sellerVatCode.isEmpty() ? kNoCode : latinText(sellerVatCode, 28, true));
    xml.end();
    xml.start(QStringLiteral("Anagrafica"));
    xml.text(QStringLiteral("Denominazione"), latin(document.seller.name, 80));
    xml.end();
    xml.text(QStringLiteral("RegimeFiscale"), QStringLiteral("RF01"));
    xml.end();
    writeAddress(xml, document.seller.address, QStringLiteral("IT"));
    xml.end();

    xml.start(QStringLiteral("CessionarioCommittente"));
    xml.start(QStringLiteral("DatiAnagrafici"));
    xml.start(QStringLiteral("Anagrafica"));
    xml.text(QStringLiteral("Denominazione"), latin(document.buyer.name, 80));
    xml.end();
    xml.end();
    writeAddress(xml, document.buyer.address,
                 document.buyer.countryText.isEmpty() ? QStringLiteral("IT") : document.buyer.countryCode);
    xml.end();
    xml.end(); // header

    xml.start(QStringLiteral("FatturaElettronicaBody"));
    xml.start(QStringLiteral("DatiGenerali"));
    xml.start(QStringLiteral("DatiGeneraliDocumento"));
    xml.text(QStringLiteral("TipoDocumento"), QStringLiteral("TD01"));
    xml.text(QStringLiteral("Divisa"), document.currency);
    xml.text(QStringLiteral("Data"), isoDateText(document.issueDate));
    xml.text(QStringLiteral("Numero"), latinText(document.number, 20, true));
    xml.text(QStringLiteral("ImportoTotaleDocumento"), eInvoiceAmount(document.grossCents));
    xml.end();
    xml.end();

    xml.start(QStringLiteral("DatiBeniServizi"));
    for (const EInvoiceLine &line : document.lines) {
        xml.start(QStringLiteral("DettaglioLinee"));
        xml.text(QStringLiteral("NumeroLinea"), QString::number(line.number));
        xml.text(QStringLiteral("Descrizione"), latin(line.description, 1000));
        xml.text(QStringLiteral("Quantita"), eInvoiceDecimal(line.nonNegativeQuantity()));
        xml.text(QStringLiteral("PrezzoUnitario"), eInvoiceDecimal(line.priceForNonNegativeQuantity()));
        xml.text(QStringLiteral("PrezzoTotale"), eInvoiceAmount(line.netCents));
        xml.text(QStringLiteral("AliquotaIVA"), rateText(line.vatPercent));
        writeNature(xml, line.category);
        xml.end();
    }
    for (const EInvoiceVatBreakdown &vat : document.vatBreakdown) {
        xml.start(QStringLiteral("DatiRiepilogo"));
        xml.text(QStringLiteral("AliquotaIVA"), rateText(vat.percent));
        writeNature(xml, vat.category);
        xml.text(QStringLiteral("ImponibileImporto"), eInvoiceAmount(vat.baseCents));
        xml.text(QStringLiteral("Imposta"), eInvoiceAmount(vat.taxCents));
        xml.text(QStringLiteral("EsigibilitaIVA"), QStringLiteral("I"));
        xml.end();
    }
    xml.end();

    if (!document.iban.isEmpty()) {
        xml.start(QStringLiteral("DatiPagamento"));
        xml.text(QStringLiteral("CondizioniPagamento"), QStringLiteral("TP02"));
        xml.start(QStringLiteral("DettaglioPagamento"));
        xml.text(QStringLiteral("ModalitaPagamento"), QStringLiteral("MP05"));
        xml.text(QStringLiteral("ImportoPagamento"), eInvoiceAmount(document.amountDueCents));
        xml.text(QStringLiteral("IBAN"), document.iban);
        xml.end();
        xml.end();
    }
    xml.end(); // body
    return xml.finish();
}

QString makeFatturaPAXML(const Invoice &invoice) { return fatturaPAXml(eInvoiceDocument(invoice)); }

} // namespace tolm
