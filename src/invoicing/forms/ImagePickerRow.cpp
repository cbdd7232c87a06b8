/*
 * A settings row that shows, replaces or removes one document image. The row keeps no image of its
 * own: it reads the image through the m_read callback and stores changes through m_write, so the
 * store behind those callbacks holds the state. refresh() decodes whatever m_read returns and
 * shows either a preview with a remove button or a choose button, never both. Choosing goes
 * through m_chooseFile, which starts as a file dialog, and then through importDocumentImage for
 * the row's kind, which converts or rejects the file before anything is written. Import errors
 * appear in the warning label under the row, and the next choice or removal clears them.
 */
#include "invoicing/forms/ImagePickerRow.h"

#include "ui/FormSectionCard.h"
#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolm {

namespace {

constexpr int kPreviewSize = 48;

// The image fit into the preview square, proportions kept, clipped to a rounded rectangle.
QPixmap previewPixmap(const QImage &image, qreal ratio)
{
    // The image is fitted into the 48×48 square with its proportions kept, so a 200×100 image
    // becomes 48×24. expandedTo keeps a degenerate size from becoming a zero-size pixmap.
    const QSize size = image.size().scaled(QSize(kPreviewSize, kPreviewSize), Qt::KeepAspectRatio).expandedTo({1, 1});
    // The pixmap is allocated in device pixels but keeps its logical size: at ratio 2, a 48×24
    // preview gets 96×48 pixels and stays sharp.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // The pixmap starts transparent so that the clipped rounded corners show the row's background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), 6, 6);
    painter.setClipPath(clip);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), image);
    return pixmap;
}

QString chooseWithDialog(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, ImagePickerRow::tr("Vybrať obrázok"), QString(),
                                        ImagePickerRow::tr("Obrázky (%1)").arg(documentImageFileFilter()));
}

} // namespace

ImagePickerRow::ImagePickerRow(const QString &label, const QString &hint, DocumentImageKind kind, Reader read,
                               Writer write, QWidget *parent)
    : QWidget(parent), m_kind(kind), m_read(std::move(read)), m_write(std::move(write)), m_chooseFile(chooseWithDialog),
      m_preview(new QLabel(this)), m_remove(new QToolButton(this)), m_choose(new QPushButton(tr("Vybrať..."), this)),
      m_error(FormSectionCard::makeWarning(this))
{
    initShellResources();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(4);

    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *caption = new QLabel(label, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(style::font(style::Text::Body));
    texts->addWidget(caption);
    auto *hintLabel = new QLabel(hint, this);
    hintLabel->setTextFormat(Qt::PlainText);
    hintLabel->setFont(style::font(style::Text::Caption2));
    QPalette palette = hintLabel->palette();
    palette.setColor(QPalette::WindowText, style::secondaryText());
    hintLabel->setPalette(palette);
    texts->addWidget(hintLabel);
    row->addLayout(texts);
    row->addStretch(1);

    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    row->addWidget(m_preview);
    m_remove->setIcon(symbolIcon(QStringLiteral(":/shell/icons/xmark-circle.svg"), style::secondaryText()));
    m_remove->setIconSize(QSize(16, 16));
    m_remove->setAutoRaise(true);
    m_remove->setCursor(Qt::PointingHandCursor);
    m_remove->setToolTip(tr("Odstrániť"));
    m_remove->setAccessibleName(tr("Odstrániť"));
    m_remove->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    row->addWidget(m_remove);
    m_choose->setStyleSheet(style::borderedButtonCss());
    m_choose->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_choose);
    column->addLayout(row);
    column->addWidget(m_error);

    connect(m_choose, &QPushButton::clicked, this, &ImagePickerRow::chooseImage);
    connect(m_remove, &QToolButton::clicked, this, &ImagePickerRow::removeImage);
    refresh();
}

void ImagePickerRow::refresh()
{
    const std::optional<QByteArray> bytes = m_read();
    // Missing bytes and bytes that cannot be decoded both give a null image, which hides the
    // preview and shows the choose button.
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    const bool shown = !image.isNull();
    if (shown)
        m_preview->setPixmap(previewPixmap(image, devicePixelRatioF()));
    else
        m_preview->clear();
    m_preview->setVisible(shown);
    m_remove->setVisible(shown);
    m_choose->setVisible(!shown);
}

void ImagePickerRow::chooseImage()
{
    const QString path = m_chooseFile(window());
    // An empty path means the dialog was cancelled: nothing is written, and any earlier error
    // stays shown.
    if (path.isEmpty())
        return;
    const ImportedDocumentImage imported = importDocumentImage(path, m_kind);
    // A rejected file shows the reason and writes nothing, so the stored image stays as it was.
    if (!imported.ok()) {
        showError(imported.error);
        return;
    }
    showError(QString());
    m_write(imported.bytes);
    refresh();
}

void ImagePickerRow::removeImage()
{
    showError(QString());
    // Writing nullopt tells the writer that the document no longer has an image of this kind.
    m_write(std::nullopt);
    refresh();
}

bool ImagePickerRow::showsPreview() const
{
    // isHidden is used rather than isVisible, so this reports the preview's state even while the
    // row itself is not on screen.
    return !m_preview->isHidden();
}

QString ImagePickerRow::errorText() const
{
    // A hidden warning reports no text, even if an old text is still set on the label.
    return m_error->isHidden() ? QString() : m_error->text();
}

void ImagePickerRow::showError(const QString &text)
{
    FormSectionCard::setWarning(m_error, text);
}

} // namespace tolm
