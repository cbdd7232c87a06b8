#pragma once

#include "ui/SymbolWidget.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tolm {

// The symbols of the project list, named like the menu and row rules name them ("pin.fill",
// "eye.slash"…), drawn in one colour.
QString projectSymbolResource(const QString &name);
QPixmap projectSymbolPixmap(const QString &name, const QColor &tint, int size, qreal devicePixelRatio = 1.0);
QIcon projectSymbolIcon(const QString &name, const QColor &tint);
// Makes the symbols available (every screen of the list calls it).
void initProjectResources();

// One symbol of the list as a widget.
class ProjectSymbolWidget : public SymbolWidget {
    Q_OBJECT
public:
    ProjectSymbolWidget(const QString &name, const QColor &tint, int size, QWidget *parent = nullptr);
};

} // namespace tolm
