#include "pdf/SrgbColorProfile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace tolm {

QByteArray srgbColorProfile()
{
    // The folders of XDG_DATA_DIRS, read directly: the standard-paths lookup of Qt is redirected
    // in test mode, and the profiles are system files.
    QStringList dataDirs = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const char *fallback : {"/usr/local/share", "/usr/share"}) {
        if (!dataDirs.contains(QLatin1String(fallback)))
            dataDirs.append(QLatin1String(fallback));
    }
    static const char *const candidates[] = {"color/icc/sRGB.icc", "color/icc/colord/sRGB.icc",
                                             "color/icc/ghostscript/srgb.icc"};
    for (const char *candidate : candidates) {
        for (const QString &dir : dataDirs) {
            QFile file(QDir(dir).filePath(QLatin1String(candidate)));
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = file.readAll();
                // An ICC profile carries the signature "acsp" at offset 36.
                if (bytes.size() > 128 && bytes.mid(36, 4) == "acsp")
                    return bytes;
            }
        }
    }
    return {};
}

} // namespace tolm
