/*
 * Gives the reports their colours: named colours, some taken from the shell style and the rest
 * fixed here, a table from application codes to colours, and a rotating palette for the job
 * breakdown. groupColor builds its palette from the named colours once, on its first call, so the
 * palette keeps the style's colours as they were at that moment.
 */
#include "reports/ReportColors.h"

#include "ui/ShellStyle.h"

#include <QHash>

namespace tolm {

namespace reportColors {
QColor blue()
{
    return style::blue();
}
QColor green()
{
    return style::green();
}
QColor orange()
{
    return style::orange();
}
QColor purple()
{
    return QColor(0xAF, 0x52, 0xDE);
}
QColor pink()
{
    return QColor(0xFF, 0x2D, 0x55);
}
QColor cyan()
{
    return QColor(0x32, 0xAD, 0xE6);
}
QColor yellow()
{
    return style::yellow();
}
QColor mint()
{
    return QColor(0x00, 0xC7, 0xBE);
}
QColor indigo()
{
    return QColor(0x58, 0x56, 0xD6);
}
QColor teal()
{
    return QColor(0x30, 0xB0, 0xC7);
}
} // namespace reportColors

QColor appColor(const QString &code)
{
    // Built once, on first use. Lookups match the code exactly and with case, so any code not in
    // the table, the empty one included, falls back to the standard blue.
    static const QHash<QString, QColor> colors{
        {QStringLiteral("FCP"), QColor::fromRgbF(0.9f, 0.2f, 0.2f)},
        {QStringLiteral("Pr"), QColor::fromRgbF(0.6f, 0.2f, 0.8f)},
        {QStringLiteral("Ps"), QColor::fromRgbF(0.2f, 0.5f, 0.9f)},
        {QStringLiteral("Ai"), QColor::fromRgbF(1.0f, 0.6f, 0.1f)},
        {QStringLiteral("Ae"), QColor::fromRgbF(0.6f, 0.5f, 0.9f)},
        {QStringLiteral("Id"), QColor::fromRgbF(0.9f, 0.2f, 0.5f)},
        {QStringLiteral("Lr"), QColor::fromRgbF(0.2f, 0.6f, 0.9f)},
        {QStringLiteral("Web"), QColor::fromRgbF(0.05f, 0.55f, 0.35f)},
        {QStringLiteral("Xco"), QColor::fromRgbF(0.2f, 0.7f, 0.4f)},
        {QStringLiteral("Fg"), QColor::fromRgbF(0.6f, 0.3f, 0.9f)},
        {QStringLiteral("Bnd"), QColor::fromRgbF(0.9f, 0.5f, 0.1f)},
        {QStringLiteral("Lo"), QColor::fromRgbF(0.85f, 0.2f, 0.2f)},
    };
    return colors.value(code, reportColors::blue());
}

QColor groupColor(int index)
{
    using namespace reportColors;
    static const QColor palette[] = {blue(), green(),  orange(), purple(), pink(),
                                     cyan(), yellow(), mint(),   indigo(), teal()};
    // Wraps any index into 0..9, negative ones included. C++ `%` keeps the sign of the dividend,
    // so -1 gives (-1 + 10) % 10 = 9, the last colour, and 12 gives 2.
    return palette[(index % 10 + 10) % 10];
}

} // namespace tolm
