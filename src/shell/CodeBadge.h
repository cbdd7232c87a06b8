#pragma once

#include <QColor>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont badgeFont() const;
    QString m_text;
    QColor m_colour;
    int m_pixelSize;
    int m_hPadding;
};

} // namespace tolm
