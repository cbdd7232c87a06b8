#pragma once

#include <QAbstractButton>
#include <QList>
#include <QStringList>

namespace tolm {

// One colour of a palette: a filled circle; the chosen one wears a white ring with a soft shadow and
// is drawn a little larger.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    ColorSwatchButton(const QString &hex, int diameter, QWidget *parent = nullptr);
    const QString &hex() const { return m_hex; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_hex;
    int m_diameter;
};

// A row of colour swatches, one per palette entry; the marked one is the entry equal to the chosen
// colour (none when the colour is not in the palette). Clicking a swatch chooses its colour.
class ColorSwatchRowWidget : public QWidget {
    Q_OBJECT
public:
    ColorSwatchRowWidget(const QStringList &palette, int diameter, int spacing, QWidget *parent = nullptr);

    const QString &selected() const { return m_selected; }
    void setSelected(const QString &hex);
    ColorSwatchButton *swatch(int index) const { return m_swatches.value(index); }
    int count() const { return int(m_swatches.size()); }

signals:
    // The user clicked a swatch.
    void picked(const QString &hex);

private:
    QList<ColorSwatchButton *> m_swatches;
    QString m_selected;
};

} // namespace tolm
