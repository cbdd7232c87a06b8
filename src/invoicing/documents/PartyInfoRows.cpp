/*
 * Builds the seller and buyer column rows of the invoice PDF from a stored invoice. Both columns
 * share appendPartyRows, which adds the address lines framed by empty rows, then each filled-in
 * registration, tax and VAT number with its localised label. The seller's name row always comes
 * first and bold; the buyer's appears only when a company or person name exists.
 */
#include "invoicing/documents/PartyInfoRows.h"

#include "invoicing/documents/AddressLines.h"
#include "model/Invoice.h"

namespace tolm {

namespace {

struct Party {
    QString address;
    QString country;
    QString registrationNumber;
    QString taxNumber;
    QString vatNumber;
};

void appendPartyRows(QList<InfoRow> &rows, const Party &party, const InvoiceL10n &labels)
{
    if (!party.address.isEmpty()) {
        // An empty InfoRow before and after the address lines leaves a gap around them. Without an
        // address, neither gap is added.
        rows.append(InfoRow{});
        for (const QString &line : addressLines(party.address, party.country))
            rows.append({QString(), line, false});
        rows.append(InfoRow{});
    }
    if (!party.registrationNumber.isEmpty())
        rows.append({labels.regNumLabel, party.registrationNumber, false});
    if (!party.taxNumber.isEmpty())
        rows.append({labels.taxNumLabel, party.taxNumber, false});
    if (!party.vatNumber.isEmpty())
        rows.append({labels.vatNumLabel, party.vatNumber, false});
}

} // namespace

QList<InfoRow> sellerInfoRows(const Invoice &invoice, const InvoiceL10n &labels)
{
    // The third field marks the name row as bold; label rows and address rows pass false.
    QList<InfoRow> rows{{QString(), invoice.sellerName(), true}};
    appendPartyRows(rows,
                    {invoice.sellerAddress(), invoice.sellerCountry(), invoice.sellerICO(), invoice.sellerDIC(),
                     invoice.sellerICDPH()},
                    labels);
    return rows;
}

QList<InfoRow> buyerInfoRows(const Invoice &invoice, const InvoiceL10n &labels)
{
    QList<InfoRow> rows;
    // The company wins over the person's name. A buyer with neither gets no bold row, so the
    // column may open with the address gap.
    const QString name = !invoice.buyerCompany().isEmpty() ? invoice.buyerCompany() : invoice.buyerName();
    if (!name.isEmpty())
        rows.append({QString(), name, true});
    appendPartyRows(
        rows,
        {invoice.buyerAddress(), invoice.buyerCountry(), invoice.buyerICO(), invoice.buyerDIC(), invoice.buyerICDPH()},
        labels);
    return rows;
}

} // namespace tolm
