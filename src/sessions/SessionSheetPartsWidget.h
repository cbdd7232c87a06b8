#pragma once

#include <QLabel>
#include <QString>

namespace tolm {

// Parts the session edit sheet and the manual entry sheet share.

// A field's caption above its control, in the secondary style.
QLabel *sessionFieldCaption(const QString &text, QWidget *parent);

// The red line that says why the sheet cannot save ("problemLabel"); the text is shown as plain text.
QLabel *sessionProblemLabel(QWidget *parent);

} // namespace tolm
