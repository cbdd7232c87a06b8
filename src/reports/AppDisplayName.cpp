/*
 * Turns short application codes into the full names shown in reports, using a fixed table.
 */
#include "reports/AppDisplayName.h"

#include <QHash>

namespace tolm {

QString appDisplayName(const QString &code)
{
    // As a function-local static, the table is built once, on the first call, and its
    // initialisation is thread-safe.
    static const QHash<QString, QString> names{
        {QStringLiteral("FCP"), QStringLiteral("Final Cut Pro")},
        {QStringLiteral("Pr"), QStringLiteral("Premiere Pro")},
        {QStringLiteral("Ps"), QStringLiteral("Photoshop")},
        {QStringLiteral("Ai"), QStringLiteral("Illustrator")},
        {QStringLiteral("Ae"), QStringLiteral("After Effects")},
        {QStringLiteral("Id"), QStringLiteral("InDesign")},
        {QStringLiteral("Lr"), QStringLiteral("Lightroom")},
        {QStringLiteral("Xco"), QStringLiteral("Xcode")},
        {QStringLiteral("Doc"), QStringLiteral("Word")},
        {QStringLiteral("Xls"), QStringLiteral("Excel")},
        {QStringLiteral("Ppt"), QStringLiteral("PowerPoint")},
        {QStringLiteral("Pgs"), QStringLiteral("Pages")},
        {QStringLiteral("Num"), QStringLiteral("Numbers")},
        {QStringLiteral("Key"), QStringLiteral("Keynote")},
        {QStringLiteral("Cap"), QStringLiteral("CapCut")},
        {QStringLiteral("Cvn"), QStringLiteral("Canva")},
        {QStringLiteral("Web"), QStringLiteral("Web / Browser")},
        {QStringLiteral("Bnd"), QStringLiteral("Blender")},
        {QStringLiteral("Fg"), QStringLiteral("Figma")},
        {QStringLiteral("DVR"), QStringLiteral("DaVinci Resolve")},
        {QStringLiteral("Lo"), QStringLiteral("Logic Pro")},
    };
    // The code itself is the default value, so an unknown code such as "xyz" comes back as "xyz".
    return names.value(code, code);
}

} // namespace tolm
