#pragma once

#include "model/Record.h"
#include "model/StoreColumns.h"
#include "platform/Clock.h"

#include <QStringList>

namespace tolm {

// A customer: contact and billing data for documents, a hidden flag and the groups (jobs) assigned
// to it by name. Documents refer to a client by its id as text.
class Client final : public Record {
    struct Key {
        explicit Key() = default;
    };

public:
    struct Fields {
        QUuid id;
        QString name;
        std::optional<QString> companyName;
        std::optional<QString> email;
        std::optional<QString> phone;
        std::optional<QString> address;
        std::optional<QString> country;
        std::optional<QString> ico;
        std::optional<QString> dic;
        std::optional<QString> icDph;
        std::optional<QString> iban;
        std::optional<QString> notes;
        QDateTime createdAt;
        bool isHidden = false;
        QString assignedGroupNamesJSON = QStringLiteral("[]");
    };

#define TOLM_CLIENT_COLUMNS(X)                                                                                         \
    X(id, "", false)                                                                                                   \
    X(name, "", true)                                                                                                  \
    X(companyName, "", false)                                                                                          \
    X(email, "", false)                                                                                                \
    X(phone, "", false)                                                                                                \
    X(address, "", false)                                                                                              \
    X(country, "", false)                                                                                              \
    X(ico, "", false)                                                                                                  \
    X(dic, "", false)                                                                                                  \
    X(icDph, "", false)                                                                                                \
    X(iban, "", false)                                                                                                 \
    X(notes, "", false)                                                                                                \
    X(createdAt, "", false)                                                                                            \
    X(isHidden, "DEFAULT 0", false)                                                                                    \
    X(assignedGroupNamesJSON, "", false)
#define TOLM_COLUMN_ENUM(name, constraint, nfc) name,
    enum class Column { TOLM_CLIENT_COLUMNS(TOLM_COLUMN_ENUM) };
#undef TOLM_COLUMN_ENUM

    static const store::TableSchema<Fields> &schema();

    // A new client, not yet inserted: a fresh id, the name, created now, nothing else set.
    static std::shared_ptr<Client> create(const QString &name, const Clock &clock = SystemClock::shared());

    explicit Client(Key) {}
    RecordKind kind() const override { return RecordKind::Client; }

    const QUuid &id() const { return m.id; }
    void setId(const QUuid &value) { assign(m.id, value); }
    // Kept in Unicode NFC.
    const QString &name() const { return m.name; }
    void setName(const QString &value);
    const std::optional<QString> &companyName() const { return m.companyName; }
    void setCompanyName(const std::optional<QString> &value) { assign(m.companyName, value); }
    const std::optional<QString> &email() const { return m.email; }
    void setEmail(const std::optional<QString> &value) { assign(m.email, value); }
    const std::optional<QString> &phone() const { return m.phone; }
    void setPhone(const std::optional<QString> &value) { assign(m.phone, value); }
    const std::optional<QString> &address() const { return m.address; }
    void setAddress(const std::optional<QString> &value) { assign(m.address, value); }
    const std::optional<QString> &country() const { return m.country; }
    void setCountry(const std::optional<QString> &value) { assign(m.country, value); }
    const std::optional<QString> &ico() const { return m.ico; }
    void setIco(const std::optional<QString> &value) { assign(m.ico, value); }
    const std::optional<QString> &dic() const { return m.dic; }
    void setDic(const std::optional<QString> &value) { assign(m.dic, value); }
    const std::optional<QString> &icDph() const { return m.icDph; }
    void setIcDph(const std::optional<QString> &value) { assign(m.icDph, value); }
    const std::optional<QString> &iban() const { return m.iban; }
    void setIban(const std::optional<QString> &value) { assign(m.iban, value); }
    const std::optional<QString> &notes() const { return m.notes; }
    void setNotes(const std::optional<QString> &value) { assign(m.notes, value); }
    const QDateTime &createdAt() const { return m.createdAt; }
    void setCreatedAt(const QDateTime &value) { assign(m.createdAt, value); }
    bool isHidden() const { return m.isHidden; }
    void setIsHidden(bool value) { assign(m.isHidden, value); }
    // The JSON text of the assigned group names, as stored; setting it replaces whatever it held.
    const QString &assignedGroupNamesJSON() const { return m.assignedGroupNamesJSON; }
    void setAssignedGroupNamesJSON(const QString &value) { assign(m.assignedGroupNamesJSON, value); }

    // The assigned group names in their order; empty when the stored text does not read as a list.
    QStringList assignedGroupNames() const;
    // Stores the names (in NFC, order and repeats kept). Over unreadable stored text, an empty list is
    // refused and a list with names replaces it (the replaced text is logged).
    ListWrite setAssignedGroupNames(const QStringList &names);

    const Fields &fields() const { return m; }

private:
    template <class R> friend class store::Repository;

    Fields m;
};

using ClientPtr = std::shared_ptr<Client>;

} // namespace tolm
