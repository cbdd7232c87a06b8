/*
 * Provides small colour helpers for drawing documents: parsing "#RRGGBB" text with a fallback ink,
 * darkening a colour, and building greys.
 */
#include "pdf/DocumentColors.h"

namespace tolm {

QColor documentColorFromHex(const QString &text, double alpha)
{
    QString hex = text.trimmed();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    // Only exactly six hex digits are accepted after trimming; "1A2B3C" gives red 26, green 43 and
    // blue 60.
    bool valid = hex.size() == 6;
    for (QChar c : hex)
        valid = valid && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'));
    if (!valid)
        return QColor::fromRgbF(0.07f, 0.08f, 0.13f, float(alpha));
    const uint rgb = hex.toUInt(nullptr, 16);
    QColor color(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff));
    color.setAlphaF(float(alpha));
    return color;
}

QColor darkenColor(const QColor &color, double factor)
{
    // A factor of 0.25 keeps 75 % of each channel; 0 keeps the colour and 1 gives black.
    const float keep = float(1.0 - factor);
    return QColor::fromRgbF(color.redF() * keep, color.greenF() * keep, color.blueF() * keep, color.alphaF());
}

QColor grey(double lightness, double alpha)
{
    return QColor::fromRgbF(float(lightness), float(lightness), float(lightness), float(alpha));
}

} // namespace tolm
