#pragma once

#include <QString>
#include <QStringList>

namespace tolm {

// The choice of a delivery or payment method: one of three preset texts, stored in Slovak whatever
// the interface language, or any other text the user types (the custom method, segment "Vlastné").
enum class MethodKind { delivery, payment };

// "Elektronicky", "Osobne", "Poštou" / "Bankový prevod", "Hotovosť", "PayPal".
QStringList methodPresets(MethodKind kind);
// The captions of the segments in the interface language: the presets, then "Vlastné".
QStringList methodSegmentCaptions(MethodKind kind);
// The placeholder of the custom text field.
QString customMethodPlaceholder(MethodKind kind);

// The segment to show for a stored text: the index of the preset it equals (compared in composed
// form, otherwise exactly), or the custom segment (the number of presets), also for "".
int methodSelection(MethodKind kind, const QString &value);
bool isPresetMethod(MethodKind kind, const QString &value);
// The text to store when a segment is chosen: the preset's text; for the custom segment "" when the
// current text is a preset, otherwise the current custom text unchanged.
QString applyMethodSelection(MethodKind kind, int segment, const QString &current);

} // namespace tolm
