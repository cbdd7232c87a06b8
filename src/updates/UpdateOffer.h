#pragma once

#include "updates/AppRelease.h"

#include <QString>
#include <QStringList>

namespace tolm {

// What the offer of a new release shows, and what the user can answer.
struct UpdateOffer {
    enum class Choice { UpdateNow, Skip, Later };

    AppRelease release;
    QString title;         // "Dostupná nová verzia FENNRO Tolm 1.5"
    QString text;          // the release notes or the default text (and the package-manager note)
    QList<Choice> choices; // in button order: update now (when this copy can be replaced), skip (when
                           // not critical), later
    static QString buttonText(Choice choice);
};

} // namespace tolm
