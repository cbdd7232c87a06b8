#include "ui/SaveFileDialog.h"

#include <QFileInfo>
#include <QLineEdit>

namespace tolm {

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &title, const QString &proposedPath,
                               const QString &filter, const QString &suffix)
    : QFileDialog(parent, title, QString(), filter), m_suffix(suffix)
{
    setObjectName(QStringLiteral("saveFileDialog"));
    // Qt's own dialog: a native one would confirm the name as typed and get the suffix only afterwards.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(suffix);
    selectFile(proposedPath);
}

QString SaveFileDialog::choose(QWidget *parent, const QString &title, const QString &proposedPath,
                               const QString &filter, const QString &suffix)
{
    SaveFileDialog dialog(parent, title, proposedPath, filter, suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SaveFileDialog::accept()
{
    // The suffix goes on before the dialog looks for a file of that name, so that replacing one is
    // always asked about. A name without any suffix gets it from the default suffix already.
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && !m_suffix.isEmpty()) {
        const QFileInfo file(chosen.constFirst());
        if (!file.isDir() && file.suffix().compare(m_suffix, Qt::CaseInsensitive) != 0) {
            // The name field keeps what was typed while it has the focus, whatever selectFile says.
            const QString named = file.filePath() + u'.' + m_suffix;
            if (auto *field = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                field->setText(named);
            else
                selectFile(named);
        }
    }
    QFileDialog::accept();
}

} // namespace tolm
