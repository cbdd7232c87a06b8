#include "platform/linux/WindowAccessText.h"

#include <QCoreApplication>

namespace tolm::linux_platform {

QString windowAccessText(WindowAccessProblem problem)
{
    switch (problem) {
    case WindowAccessProblem::WaylandSession:
        return QCoreApplication::translate(
            "WindowAccess",
            "Relácia Wayland nedovoľuje čítať okná iných aplikácií, preto automatické sledovanie nefunguje. "
            "Prihlás sa do relácie X11 (Xorg).");
    case WindowAccessProblem::NoDisplay:
        return QCoreApplication::translate("WindowAccess",
                                           "Nie je dostupný žiadny displej X11, preto okná iných aplikácií nie je možné čítať.");
    case WindowAccessProblem::ServerUnreachable:
        return QCoreApplication::translate("WindowAccess",
                                           "X server neodpovedá. Pripojenie sa obnoví automaticky.");
    case WindowAccessProblem::NoWindowList:
        return QCoreApplication::translate(
            "WindowAccess", "Správca okien nezverejňuje zoznam okien (EWMH), preto okná iných aplikácií nie je možné čítať.");
    }
    return {};
}

} // namespace tolm::linux_platform
