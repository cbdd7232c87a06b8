/*
 * Converts between a stored client and the texts of the client form, and writes those texts back.
 * clientFormFields fills the form, finalName and canSave decide whether a client can be stored and
 * under which name, and saveClient passes each text through optionalText before storing it. A new
 * client is inserted into the context only after every field is set, and the context is saved in
 * both modes.
 */
#include "clients/ClientForm.h"

#include "model/AddressFields.h"
#include "model/BlankTrimming.h"
#include "model/ModelContext.h"

namespace tolm {

namespace {

std::optional<QString> optionalText(const QString &text)
{
    // Only an exactly empty text becomes absent; nothing is trimmed here, so a text of only blanks
    // such as " " is stored as typed.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

ClientFormFields clientFormFields(const Client &client)
{
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QString()); };
    const AddressFields address = splitAddress(text(client.address()));
    ClientFormFields fields;
    fields.companyName = text(client.companyName());
    fields.name = client.name();
    fields.email = text(client.email());
    fields.phone = text(client.phone());
    fields.addrStreet = address.street;
    fields.addrCity = address.city;
    fields.addrPostal = address.postalCode;
    fields.country = text(client.country());
    fields.ico = text(client.ico());
    fields.dic = text(client.dic());
    fields.icDph = text(client.icDph());
    fields.iban = text(client.iban());
    fields.notes = text(client.notes());
    return fields;
}

QString finalName(const ClientFormFields &fields)
{
    const QString name = trimBlanks(fields.name);
    // The contact name wins even when the company is filled; e.g. name "  " and company " Alfa "
    // give "Alfa".
    return name.isEmpty() ? trimBlanks(fields.companyName) : name;
}

bool canSave(const ClientFormFields &fields)
{
    return !finalName(fields).isEmpty();
}

std::optional<QString> formAddress(const ClientFormFields &fields)
{
    return optionalText(joinAddress({fields.addrStreet, fields.addrCity, fields.addrPostal}));
}

ClientPtr saveClient(ModelContext &context, const ClientFormMode &mode, const ClientFormFields &fields,
                     const Clock &clock)
{
    ClientPtr client = mode.client;
    // Unlike a new client, an edited one does not fall back to the company name.
    if (client)
        client->setName(trimBlanks(fields.name));
    else
        client = Client::create(finalName(fields), clock);
    client->setCompanyName(optionalText(fields.companyName));
    client->setEmail(optionalText(fields.email));
    client->setPhone(optionalText(fields.phone));
    client->setAddress(formAddress(fields));
    client->setCountry(optionalText(fields.country));
    client->setIco(optionalText(fields.ico));
    client->setDic(optionalText(fields.dic));
    client->setIcDph(optionalText(fields.icDph));
    client->setIban(optionalText(fields.iban));
    client->setNotes(optionalText(fields.notes));
    // The insert comes after the setters, so the context receives a fully filled record.
    if (!mode.client)
        context.insert(client);
    context.save();
    return client;
}

} // namespace tolm
