#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QPainter;

namespace tolm {

// A small rounded badge with a short white code on a colour (application codes of projects and of
// running applications).
class CodeBadge : public QWidget {
    Q_OBJECT
public:
    CodeBadge(const QString &text, const QColor &colour, int pixelSize = 9, int horizontalPadding = 5,
              QWidget *parent = nullptr);
    QString text() const { return m_text; }
    QColor colour() const { return m_colour; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The same badge drawn by a painter (list rows): its size, and the drawing in `rect`.
    static QSize badgeSize(const QString &text, const QFont &baseFont, int pixelSize, int horizontalPadding);
    static void paintBadge(QPainter &painter, const QRect &rect, const QString &text, const QColor &colour,
                           const QFont &baseFont, int pixelSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QFont badgeFont(const QFont &baseFont, int pixelSize);
    QString m_text;
    QColor m_colour;
    int m_pixelSize;
    int m_hPadding;
};

} // namespace tolm
