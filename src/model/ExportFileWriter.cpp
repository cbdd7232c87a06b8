/*
 * Saves export bytes atomically with QSaveFile and turns each failure into a translated message
 * for the user, logging the path and the system error under its own category.
 */
#include "model/ExportFileWriter.h"

#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcExportFile, "tolm.reports.export")

namespace tolm {

QString ExportFileWriter::write(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return tr("Export neobsahuje žiadne údaje, súbor sa neuložil.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcExportFile) << "cannot open" << path << file.errorString();
        return tr("Súbor %1 sa nedá otvoriť na zápis: %2").arg(path, file.errorString());
    }
    // A short write and a failed commit both count as failure; a QSaveFile that is never committed
    // discards its temporary file, so the target stays untouched.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcExportFile) << "cannot write" << path << file.errorString();
        return tr("Súbor %1 sa nepodarilo zapísať: %2").arg(path, file.errorString());
    }
    return {};
}

} // namespace tolm
