#pragma once

class QWidget;

namespace tolm {

// Lets a section that has just been shown grow from nothing to its full height (ease in-out), as an
// opened row does; a section shown again meanwhile starts over. Call it right after showing it.
void unfoldWidget(QWidget *section, int durationMs = 200);

// The animation that unfolds `section` now, or none.
bool isUnfolding(const QWidget *section);

} // namespace tolm
