#pragma once

#include "projects/BulkSelection.h"
#include "projects/ProjectRowRules.h"

#include <QRect>

class QPainter;
class QStyleOptionViewItem;

namespace tolm {

// The header line of a group (job) in the sidebar: disclosure chevron, bulk checkbox (bulk mode, groups
// with projects), the folder mark in the group's colour with the pin, the name, the source badges, and
// on the right the group's time with its earnings below. Every group but the first has a glowing
// separator line above it.
class EventHeaderDelegate {
public:
    static constexpr int kHeight = 34;
    static constexpr int kSeparatorHeight = 11;

    struct State {
        bool expanded = true;
        bool editMode = false;
        BulkSelection::State picked = BulkSelection::State::None;
        bool hovered = false;
    };

    static int height(bool separatorAbove) { return kHeight + (separatorAbove ? kSeparatorHeight : 0); }
    static void paint(QPainter &painter, const QStyleOptionViewItem &option, const GroupHeaderData &header,
                      const State &state);
    // Where the bulk checkbox of a header lies (empty when the header has none).
    static QRect checkboxRect(const QRect &row, const GroupHeaderData &header, bool editMode);
};

} // namespace tolm
