/*
 * Holds the shell's visual constants: text styles as pixel sizes over the application font, named
 * colours, CSS strings for three kinds of buttons, and a measurement of how far accent marks rise.
 * css turns a colour into the rgba text that every style sheet here uses. accentOverhang draws the
 * font into an offscreen image, measures once for each font and ratio, and keeps the results in a
 * static table.
 */
#include "ui/ShellStyle.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolm::style {

static int pixelSize(Text text)
{
    switch (text) {
    case Text::Caption2:
        return 10;
    case Text::Caption:
        return 11;
    case Text::Subheadline:
        return 12;
    case Text::Body:
        return 13;
    case Text::Headline:
        return 13;
    case Text::Title3:
        return 15;
    case Text::Title2:
        return 18;
    case Text::Title:
        return 22;
    case Text::LargeIcon:
        return 64;
    }
    // Reached only for an enum value outside the listed ones; it falls back to the Body size.
    return 13;
}

QFont font(Text text, QFont::Weight weight)
{
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixelSize(text));
    // Headline shares Body's 13px and stands apart only by weight: a requested Normal becomes
    // DemiBold, and any other weight is kept.
    f.setWeight(text == Text::Headline && weight == QFont::Normal ? QFont::DemiBold : weight);
    return f;
}

QFont monospacedDigits(Text text, QFont::Weight weight)
{
    // The usual interface families draw their digits at one width; a monospaced family is the
    // fallback where the application's family has no such digits.
    QFont f = font(text, weight);
    // The style hint only guides font matching; the family set in the font is left as it was.
    f.setStyleHint(QFont::Monospace, QFont::PreferDefault);
    return f;
}

QColor orange()
{
    return QColor(0xF0, 0x8A, 0x00);
}
QColor yellow()
{
    return QColor(0xD9, 0xA4, 0x00);
}
QColor blue()
{
    return QColor(0x00, 0x7A, 0xFF);
}
QColor green()
{
    return QColor(0x2E, 0xB1, 0x4F);
}
QColor red()
{
    return QColor(0xFF, 0x3B, 0x30);
}
QColor gray()
{
    return QColor(0x8E, 0x8E, 0x93);
}
QColor secondaryText()
{
    return QColor(0x6E, 0x6E, 0x73);
}
QColor tertiaryText()
{
    return QColor(0xA1, 0xA1, 0xA6);
}
QColor separator()
{
    return QColor(0xDE, 0xDE, 0xE3);
}
QColor windowBackground()
{
    return QColor(0xF5, 0xF5, 0xF7);
}
QColor cardBackground()
{
    return QColor(0xFF, 0xFF, 0xFF);
}

QString css(const QColor &c)
{
    // The alpha is written as a fraction: QColor(255, 59, 48) becomes "rgba(255, 59, 48, 1.000)".
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 3));
}

} // namespace tolm::style

namespace tolm::style {

QString prominentButtonCss(bool large)
{
    // Hover is the accent 10% lighter and pressed is 15% darker; large buttons get more padding
    // and 13px type instead of 12px.
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 6px; "
                          "padding: %2; font-size: %3px; font-weight: 600; }"
                          "QPushButton:hover { background: %4; }"
                          "QPushButton:pressed { background: %5; }"
                          "QPushButton:disabled { background: %6; color: rgba(255, 255, 255, 0.85); }")
        .arg(css(blue()), large ? QStringLiteral("7px 20px") : QStringLiteral("4px 12px"),
             QString::number(large ? 13 : 12), css(blue().lighter(110)), css(blue().darker(115)),
             css(QColor(0xB8, 0xD4, 0xF5)));
}

QString borderedButtonCss(bool large)
{
    return QStringLiteral("QPushButton { background: #ffffff; color: #1d1d1f; border: 1px solid %1; "
                          "border-radius: 6px; padding: %2; font-size: %3px; }"
                          "QPushButton:hover { background: #f2f2f4; }"
                          "QPushButton:pressed { background: #e6e6ea; }")
        .arg(css(QColor(0xC7, 0xC7, 0xCC)), large ? QStringLiteral("7px 18px") : QStringLiteral("4px 12px"),
             QString::number(large ? 13 : 12));
}

QString plainButtonCss(const QColor &text, bool bold, int pixelSize)
{
    // Hover and pressed darken the given text colour to 125% and 150%.
    return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; padding: 2px 0px; "
                          "font-size: %2px; font-weight: %3; text-align: left; }"
                          "QPushButton:hover { color: %4; }"
                          "QPushButton:pressed { color: %5; }")
        .arg(css(text), QString::number(pixelSize), bold ? QStringLiteral("700") : QStringLiteral("400"),
             css(text.darker(125)), css(text.darker(150)));
}

int accentOverhang(const QFont &font, qreal dpr)
{
    // The cache is keyed by the font's key and the ratio, since a new font or ratio gives a new
    // drawing.
    static QHash<QString, int> known;
    const QString key = font.key() + u'@' + QString::number(dpr);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    // The capitals with marks of the interface languages, drawn on a baseline two lines down; the
    // topmost row with any ink, against the top of the line box.
    const QString capitals = QStringLiteral("ÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽÀÂÈÊÇ");
    const QFontMetrics metrics(font);
    // The baseline sits two lines down in an image three lines tall, leaving a full line of room
    // above the ascent for marks.
    const int baseline = 2 * metrics.height();
    QImage image(QSize(metrics.horizontalAdvance(capitals) + 8, 3 * metrics.height()) * dpr,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, baseline), capitals);
    painter.end();
    int top = image.height();
    // The scan stops at the first row that holds any ink, from the top; a blank image leaves top
    // at the image height, which comes out as 0 below.
    for (int y = 0; y < image.height() && top == image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 0) {
                top = y;
                break;
            }
        }
    }
    // Row numbers are device pixels, so they are divided by dpr. For example, with a 15px line at
    // dpr 1, the baseline is at 30; ascent 12 and ink from row 16 give 30 − 12 − 16 = 2.
    const double above = baseline - metrics.ascent() - top / dpr;
    // The 0.01 margin keeps antialiasing noise from rounding a near-whole value up by a pixel;
    // marks below the ascent give 0.
    const int overhang = std::max(0, int(std::ceil(above - 0.01)));
    known.insert(key, overhang);
    return overhang;
}

} // namespace tolm::style
