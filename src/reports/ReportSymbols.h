#pragma once

namespace tolm {

// Makes the reports' symbols (":/reports/icons/…") and the shell's available; every reports view
// that shows a symbol calls it first.
void initReportsResources();

} // namespace tolm
