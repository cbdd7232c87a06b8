#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace tolm {

class ExportFileWriter {
    Q_DECLARE_TR_FUNCTIONS(tolm::ExportFileWriter)
public:
    // Writes a finished export in full: into a temporary file beside the target that replaces it only
    // once every byte is on disk, so a failed write leaves any earlier file as it was. Returns the
    // empty text on success, else what went wrong, for the user. Empty bytes are refused.
    static QString write(const QString &path, const QByteArray &bytes);
};

} // namespace tolm
