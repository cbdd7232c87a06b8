#pragma once

#include <QString>

namespace tolm {

// Text from the user, the store or another application, prepared for the places of the screen that
// would otherwise read it as markup. Labels take such text with Qt::PlainText; these helpers serve the
// places that have no text format of their own.

// For a tooltip, which Qt reads as rich text when the text looks like markup: text that does is
// escaped (line breaks kept), any other text is returned as it is.
QString plainToolTip(const QString &text);

// For the text of a menu entry, a button or a check box, where "&" marks the shortcut letter: every
// "&" is doubled so that it shows as itself.
QString plainMnemonicText(const QString &text);

} // namespace tolm
