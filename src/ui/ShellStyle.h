#pragma once

#include <QColor>
#include <QFont>

namespace tolm::style {

// Text styles of the shell's screens, as pixel sizes over the application's font family.
enum class Text { Caption2, Caption, Subheadline, Body, Headline, Title3, Title2, Title, LargeIcon };

QFont font(Text text, QFont::Weight weight = QFont::Normal);
// The same style with digits of equal width (running timers, durations).
QFont monospacedDigits(Text text, QFont::Weight weight = QFont::Normal);

// Named colours of the screens.
QColor orange();
QColor yellow();
QColor blue();
QColor green();
QColor red();
QColor gray();
QColor secondaryText();
QColor tertiaryText();
QColor separator();
QColor windowBackground();
QColor cardBackground();

// "rgba(r, g, b, a)" for style sheets.
QString css(const QColor &colour);

} // namespace tolm::style

namespace tolm::style {

// Style sheets of the three kinds of buttons the shell uses.
QString prominentButtonCss(bool large = false);                                    // filled with the accent colour
QString borderedButtonCss(bool large = false);                                     // light grey with a border
QString plainButtonCss(const QColor &text, bool bold = false, int pixelSize = 11); // text only

} // namespace tolm::style

namespace tolm::style {

// How many pixels the marks of accented capitals (Á, Č, Š…) of `font`, drawn at the device pixel
// ratio `dpr`, rise above the font's ascent. Qt makes a line of text as tall as the ascent and the
// descent; families such as DejaVu Sans, the usual interface font here, draw these marks above
// their ascent at small sizes, so a box exactly one line high cuts them off ("ICO" for "IČO").
int accentOverhang(const QFont &font, qreal dpr);

} // namespace tolm::style
