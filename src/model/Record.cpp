/*
 * Holds Record's out-of-line parts: change reports to the owning context, the log line for refused
 * non-finite numbers, and the guarded rewrite of a JSON list column, whose ListWrite result tells
 * the caller whether the column was replaced.
 */
#include "model/Record.h"

#include "model/ModelContext.h"
#include "model/StoreLog.h"

namespace tolm {

void Record::didChange()
{
    if (m_context)
        m_context->recordDidChange(*this);
}

void Record::refuseNonFinite() { qCWarning(lcStore) << "refusing a number that is not finite"; }

ListWrite Record::writeJsonList(QString &column, bool columnReadable, const std::optional<QString> &text,
                                bool emptyList)
{
    if (!text) {
        qCWarning(lcStore) << "a list could not be written as JSON; the stored list is kept";
        return ListWrite::NotEncodable;
    }
    // A column that is blank after trimming counts as holding no list, so it is overwritten
    // without a warning.
    if (!columnReadable && !column.trimmed().isEmpty()) {
        if (emptyList) {
            qCWarning(lcStore) << "a stored list is unreadable; it is kept rather than overwritten by an empty list";
            return ListWrite::StoredTextUnreadable;
        }
        qCWarning(lcStore).noquote() << "a stored list is unreadable; it is replaced by the new list. It held:"
                                     << column;
    }
    assign(column, *text);
    return ListWrite::Written;
}

} // namespace tolm
