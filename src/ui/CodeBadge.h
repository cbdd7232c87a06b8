#pragma once

#include <QColor>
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
    void setBadge(const QString &text, const QColor &colour);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The same badge for rows that are painted rather than built of widgets (item delegates): the
    // bold font of the badge over `base`, the size of a badge, and the badge drawn into `rect`.
    static QFont badgeFont(const QFont &base, int pixelSize);
    static QSize badgeSize(const QString &text, const QFont &badgeFont, int horizontalPadding);
    static void paintBadge(QPainter &painter, const QRectF &rect, const QString &text, const QColor &colour,
                           const QFont &badgeFont);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_colour;
    int m_pixelSize;
    int m_hPadding;
};

} // namespace tolm
