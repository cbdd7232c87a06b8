/*
 * Translates string-table keys under one shared context; the QString overload passes its UTF-8
 * bytes on.
 */
#include "model/KeyText.h"

#include <QCoreApplication>

namespace tolm {

QString keyText(const char *key)
{
    return QCoreApplication::translate(kKeyTextContext, key);
}

QString keyText(const QString &key)
{
    return keyText(key.toUtf8().constData());
}

} // namespace tolm
