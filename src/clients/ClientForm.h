#pragma once

#include "model/Client.h"
#include "platform/Clock.h"

#include <QString>

namespace tolm {

class ModelContext;

// What the client form is opened for: a new client, or changing `client` in place.
struct ClientFormMode {
    ClientPtr client;

    static ClientFormMode newClient() { return {}; }
    static ClientFormMode edit(ClientPtr client) { return {std::move(client)}; }
    bool isEdit() const { return client != nullptr; }
};

// The texts of the client form, as typed. The address is edited as three fields.
struct ClientFormFields {
    QString companyName;
    QString name;
    QString email;
    QString phone;
    QString addrStreet;
    QString addrCity;
    QString addrPostal;
    QString country;
    QString ico;
    QString dic;
    QString icDph;
    QString iban;
    QString notes;

    friend bool operator==(const ClientFormFields &, const ClientFormFields &) = default;
};

// The form filled from a stored client: absent texts as "", the address split into its three fields
// (parts beyond the third stay with the street, so saving again keeps the whole address).
ClientFormFields clientFormFields(const Client &client);

// The name a new client is stored under: the contact name trimmed of blanks, or else the company.
QString finalName(const ClientFormFields &fields);

// A client can be saved once the contact name or the company holds more than blanks.
bool canSave(const ClientFormFields &fields);

// The stored address of the three fields: the non-blank ones as typed, joined with ", "; absent
// when all three are blank.
std::optional<QString> formAddress(const ClientFormFields &fields);

// Writes the form: in edit mode onto the mode's client (its name trimmed, possibly ""), otherwise
// onto a new client named finalName() that is inserted into the context. Optional texts are stored
// as typed, and removed when empty. Saves the context (a failed save keeps the changes pending for
// the store's retry) and gives the client written.
ClientPtr saveClient(ModelContext &context, const ClientFormMode &mode, const ClientFormFields &fields,
                     const Clock &clock = SystemClock::shared());

} // namespace tolm
