#pragma once

#include "model/Client.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace tolm {

// The buyer of a document as the forms edit it: the seven texts a document keeps of its buyer.
struct BuyerFields {
    enum class Field { company, name, address, country, ico, dic, icDph };

    QString company;
    QString name;
    QString address;
    QString country;
    QString ico;
    QString dic;
    QString icDph;

    QString value(Field field) const;
    void setValue(Field field, const QString &text);
    bool operator==(const BuyerFields &) const = default;

    // The fields of the forms' buyer boxes, in their order.
    static const QList<Field> &fields();
    // A client as the buyer: its name, and each other field the client has (even when empty); a
    // field the client lacks comes from `fallback`.
    static BuyerFields fromClient(const Client &client, const BuyerFields &fallback = {});
};

class BuyerTexts {
    Q_DECLARE_TR_FUNCTIONS(BuyerTexts)
public:
    // The caption of a field's row: "Firma", "Meno" (in the edit form "Meno / kontakt"), "Adresa",
    // "Štát", "IČO", "DIČ", "IČ DPH".
    static QString label(BuyerFields::Field field, bool editForm = false);
    // A client as the pickers list it: its company name when it has one, else its name.
    static QString clientOptionText(const Client &client);
    // A chosen client's data as read-only rows (company, name, address, IČO, DIČ, IČ DPH; the
    // country is not shown), leaving out what is absent or empty.
    static QList<std::pair<QString, QString>> clientRows(const Client &client);
};

} // namespace tolm
