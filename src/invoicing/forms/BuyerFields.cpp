/*
 * Gives BuyerFields field-by-field access by mapping each Field to a pointer to its member, and
 * lists the fields in form order. It also fills a buyer from a Client with fallbacks and supplies
 * BuyerTexts' captions and read-only rows for a client. value and setValue share the one switch in
 * member, so a new field needs a case there and an entry in fields().
 */
#include "invoicing/forms/BuyerFields.h"

#include "model/AddressFields.h"

namespace tolm {

namespace {

// Each enum case returns its own member; icDph breaks out to the final return, which also serves
// any value outside the enum, so a null member pointer is never returned.
QString BuyerFields::*member(BuyerFields::Field field)
{
    switch (field) {
    case BuyerFields::Field::company:
        return &BuyerFields::company;
    case BuyerFields::Field::name:
        return &BuyerFields::name;
    case BuyerFields::Field::address:
        return &BuyerFields::address;
    case BuyerFields::Field::country:
        return &BuyerFields::country;
    case BuyerFields::Field::ico:
        return &BuyerFields::ico;
    case BuyerFields::Field::dic:
        return &BuyerFields::dic;
    case BuyerFields::Field::icDph:
        break;
    }
    return &BuyerFields::icDph;
}

} // namespace

QString BuyerFields::value(Field field) const
{
    return this->*member(field);
}

void BuyerFields::setValue(Field field, const QString &text)
{
    this->*member(field) = text;
}

const QList<BuyerFields::Field> &BuyerFields::fields()
{
    static const QList<Field> all{Field::company, Field::name, Field::address, Field::country,
                                  Field::ico,     Field::dic,  Field::icDph};
    return all;
}

// The name always comes from the client. Each optional value falls back only when absent, so a
// client whose company is present but empty keeps it empty rather than taking fallback's.
BuyerFields BuyerFields::fromClient(const Client &client, const BuyerFields &fallback)
{
    BuyerFields buyer;
    buyer.name = client.name();
    buyer.company = client.companyName().value_or(fallback.company);
    buyer.address = client.address().value_or(fallback.address);
    buyer.country = client.country().value_or(fallback.country);
    buyer.ico = client.ico().value_or(fallback.ico);
    buyer.dic = client.dic().value_or(fallback.dic);
    buyer.icDph = client.icDph().value_or(fallback.icDph);
    return buyer;
}

// An empty string results only for a value outside the enum.
QString BuyerTexts::label(BuyerFields::Field field, bool editForm)
{
    switch (field) {
    case BuyerFields::Field::company:
        return tr("Firma");
    case BuyerFields::Field::name:
        return editForm ? tr("Meno / kontakt") : tr("Meno");
    case BuyerFields::Field::address:
        return tr("Adresa");
    case BuyerFields::Field::country:
        return tr("Štát");
    case BuyerFields::Field::ico:
        return tr("IČO");
    case BuyerFields::Field::dic:
        return tr("DIČ");
    case BuyerFields::Field::icDph:
        return tr("IČ DPH");
    }
    return {};
}

QString BuyerTexts::clientOptionText(const Client &client)
{
    const QString company = client.companyName().value_or(QString());
    // An empty company name counts as none, so the name is shown instead.
    return company.isEmpty() ? client.name() : company;
}

QList<std::pair<QString, QString>> BuyerTexts::clientRows(const Client &client)
{
    using Field = BuyerFields::Field;
    // The country has no row here; the address goes through addressText before the emptiness test.
    // Rows keep this order, so a client with only a name gives a single row.
    const std::pair<Field, std::optional<QString>> values[] = {{Field::company, client.companyName()},
                                                               {Field::name, client.name()},
                                                               {Field::address, addressText(client.address())},
                                                               {Field::ico, client.ico()},
                                                               {Field::dic, client.dic()},
                                                               {Field::icDph, client.icDph()}};
    QList<std::pair<QString, QString>> rows;
    for (const auto &[field, value] : values) {
        if (value && !value->isEmpty())
            rows.append({label(field), *value});
    }
    return rows;
}

} // namespace tolm
