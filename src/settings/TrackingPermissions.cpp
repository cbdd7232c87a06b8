/*
 * Turns what the desktop reports into the translated texts of the tracking tab's permission card,
 * and into the labels of its steppers and rounding picker. trackingPermissionRows only reads a
 * WindowAccess and an IdleTimeProbe and returns values, leaving the widgets to the view. Every
 * string is marked in the "TrackingPermissions" context and translated through text() each time it
 * is asked for.
 */
#include "settings/TrackingPermissions.h"

#include <QCoreApplication>
#include <QStringList>

namespace tolm {

namespace {
QString text(const char *source)
{
    return QCoreApplication::translate("TrackingPermissions", source);
}
} // namespace

TrackingPermissionRows trackingPermissionRows(const WindowAccess &windows, const IdleTimeProbe &idle)
{
    // Rows start as missing with an empty hint. Only the available branches change the state, and
    // only unreadable windows set the hint, so the hint is empty exactly while windows can be
    // read.
    TrackingPermissionRows rows;
    rows.windows.name = text(QT_TRANSLATE_NOOP("TrackingPermissions", "Okná iných aplikácií"));
    if (windows.granted()) {
        rows.windows.state = PermissionRowText::State::available;
        rows.windows.status =
            text(QT_TRANSLATE_NOOP("TrackingPermissions", "Dostupné — Tolm číta názvy okien a projektov"));
    } else {
        // A problem text supplied by WindowAccess is shown as it comes; the generic text is used
        // only when it is empty.
        rows.windows.status =
            windows.problem.isEmpty()
                ? text(QT_TRANSLATE_NOOP("TrackingPermissions", "Nedostupné — automatické sledovanie nefunguje"))
                : windows.problem;
        rows.hint = text(QT_TRANSLATE_NOOP("TrackingPermissions",
                                           "Okná iných aplikácií sa dajú čítať v relácii X11 (Xorg) a v aplikáciách "
                                           "bežiacich cez XWayland. Prihlás sa do relácie X11 a spusti Tolm znova."));
    }
    rows.idleTime.name = text(QT_TRANSLATE_NOOP("TrackingPermissions", "Čas nečinnosti"));
    if (idle.available) {
        rows.idleTime.state = PermissionRowText::State::available;
        // When the idle probe names its source, that name fills %1 after the dash; otherwise the
        // status is the bare word.
        rows.idleTime.status = idle.source.isEmpty()
                                   ? text(QT_TRANSLATE_NOOP("TrackingPermissions", "Dostupný"))
                                   : text(QT_TRANSLATE_NOOP("TrackingPermissions", "Dostupný — %1")).arg(idle.source);
    } else {
        rows.idleTime.status = text(QT_TRANSLATE_NOOP(
            "TrackingPermissions",
            "Nedostupný — nečinnosť timer nezastaví (zastaví ho prepnutie na inú appku alebo spánok)"));
    }
    return rows;
}

QString idleThresholdLabel(qint64 minutes)
{
    // The minutes fill %1, so 5 gives the label ending in "5 min".
    return text(QT_TRANSLATE_NOOP("TrackingPermissions", "Zastaviť pri nečinnosti: %1 min")).arg(minutes);
}

QString gracePeriodLabel(qint64 minutes)
{
    return text(QT_TRANSLATE_NOOP("TrackingPermissions", "Tolerancia prepnutia: %1 min")).arg(minutes);
}

QStringList sessionRoundingChoices()
{
    // The order is the stored value: index 0, 1 and 2 map to rounding values 0, 1 and 2. The combo
    // box uses these indexes directly both when storing and when showing.
    return {text(QT_TRANSLATE_NOOP("TrackingPermissions", "Bez zaokrúhľovania")),
            text(QT_TRANSLATE_NOOP("TrackingPermissions", "Na 15 minút hore")),
            text(QT_TRANSLATE_NOOP("TrackingPermissions", "Na 30 minút hore"))};
}

} // namespace tolm
