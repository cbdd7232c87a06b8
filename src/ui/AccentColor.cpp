/*
 * Converts accent colours between the text stored in settings and QColor; parsing goes through the
 * same rule the PDF uses.
 */
#include "ui/AccentColor.h"

#include "pdf/DocumentColors.h"

#include <algorithm>
#include <cmath>

namespace tolm {

QColor accentColorFromHex(const QString &text)
{
    return documentColorFromHex(text);
}

QString hexFromColor(const QColor &color)
{
    // An invalid colour is written as black, "#000000".
    const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::black);
    const auto component = [](float value) {
        // For example, 0.5 gives 127.5, which rounds to 128 and is written "80"; toUpper then
        // turns lower-case digits such as "ff" into "FF".
        return static_cast<int>(std::clamp(std::round(static_cast<double>(value) * 255.0), 0.0, 255.0));
    };
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace tolm
