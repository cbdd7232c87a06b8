#include "support/CapitalMarks.h"

#include <QHash>
#include <QImage>
#include <QLabel>

#include <cstdlib>

namespace tolm::test {

namespace {

QImage picture(QLabel *label)
{
    return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The topmost row with a pixel clearly apart from the picture's most frequent colour (its background).
int topInkRow(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const auto apart = [background](QRgb pixel) {
        return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
                   std::abs(qBlue(pixel) - qBlue(background)) >
               48;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (apart(image.pixel(x, y)))
                return y;
    return image.height();
}

QString withoutMarks(const QString &text)
{
    QString bare;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare;
}

// How many rows the marks of the label's text rise above its capitals.
int marksRise(QLabel *label)
{
    const QString text = label->text();
    const QImage marked = picture(label);
    label->setText(withoutMarks(text));
    const QImage bare = picture(label);
    label->setText(text);
    return topInkRow(bare) - topInkRow(marked);
}

} // namespace

bool drawsCapitalMarks(QLabel *label)
{
    // The same text in the same font with plenty of room above it: how high the marks should rise.
    QLabel roomy(label->text());
    roomy.setFont(label->font());
    roomy.setContentsMargins(0, label->fontMetrics().height(), 0, 0);
    roomy.resize(roomy.sizeHint());
    const int expected = marksRise(&roomy);
    return expected > 0 && marksRise(label) >= expected;
}

QLabel *labelShowing(const QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>())
        if (label->text() == text && label->isVisible())
            return label;
    return nullptr;
}

} // namespace tolm::test
