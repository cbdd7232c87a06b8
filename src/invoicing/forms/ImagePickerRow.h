#pragma once

#include "ui/DocumentImageImport.h"

#include <QByteArray>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace tolm {

// A row for one of the seller's images (logo, stamp): caption and hint, then a preview with a remove
// button while an image that decodes is stored, otherwise "Vybrať...". A chosen file goes through
// importDocumentImage; a refused one leaves the stored image as it was and shows why under the row.
class ImagePickerRow : public QWidget {
    Q_OBJECT
public:
    using Reader = std::function<std::optional<QByteArray>()>;
    using Writer = std::function<void(const std::optional<QByteArray> &)>;
    using FileChooser = std::function<QString(QWidget *parent)>;

    ImagePickerRow(const QString &label, const QString &hint, DocumentImageKind kind, Reader read, Writer write,
                   QWidget *parent = nullptr);

    // Reads the stored image again and shows it.
    void refresh();
    // Asks for a file (the open dialog, or the chooser set for tests) and stores the image.
    void chooseImage();
    void removeImage();
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    bool showsPreview() const;
    QLabel *preview() const { return m_preview; }
    QPushButton *chooseButton() const { return m_choose; }
    QToolButton *removeButton() const { return m_remove; }
    QString errorText() const;

private:
    void showError(const QString &text);

    DocumentImageKind m_kind;
    Reader m_read;
    Writer m_write;
    FileChooser m_chooseFile;
    QLabel *m_preview;
    QToolButton *m_remove;
    QPushButton *m_choose;
    QLabel *m_error;
};

} // namespace tolm
