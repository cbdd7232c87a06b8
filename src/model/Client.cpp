/*
 * Builds the Client table schema from the column macro and implements creation and the setters
 * that bring names into NFC. The assigned group names are kept as one JSON text, which is read as
 * a whole list and written as a whole list.
 */
#include "model/Client.h"

#include "model/JsonStringList.h"
#include "model/NormalizedText.h"

namespace tolm {

const store::TableSchema<Client::Fields> &Client::schema()
{
    // Each macro entry becomes one column, in the same order as the Column enum built from the
    // same list.
    static constexpr store::Column<Fields> columns[] = {TOLM_CLIENT_COLUMNS(TOLM_COLUMN_DEF)};
    static const store::TableSchema<Fields> table{"Client", columns, int(std::size(columns))};
    return table;
}

ClientPtr Client::create(const QString &name, const Clock &clock)
{
    // Key can only be made inside Client, so outside code gets new clients through create.
    auto client = std::make_shared<Client>(Key());
    client->m.id = QUuid::createUuid();
    client->m.name = toNfc(name);
    client->m.createdAt = clock.now();
    return client;
}

void Client::setName(const QString &value) { assign(m.name, toNfc(value)); }

QStringList Client::assignedGroupNames() const
{
    return stringListFromJson(m.assignedGroupNamesJSON).value_or(QStringList());
}

ListWrite Client::setAssignedGroupNames(const QStringList &names)
{
    QStringList normalized;
    normalized.reserve(names.size());
    for (const QString &name : names)
        normalized.append(toNfc(name));
    // Passes whether the current text reads as a list and whether the new one is empty;
    // writeJsonList decides from these whether to write.
    return writeJsonList(m.assignedGroupNamesJSON, stringListFromJson(m.assignedGroupNamesJSON).has_value(),
                         stringListToJson(normalized), normalized.isEmpty());
}

} // namespace tolm
