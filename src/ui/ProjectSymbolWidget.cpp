/*
 * Finds the project list's symbol SVGs by name, registers their resources once, and caches tinted
 * pixmaps of them. Every entry point calls initProjectResources first, and that call also
 * registers the shell's resources, so a symbol resolves whichever function is reached first.
 */
#include "ui/ProjectSymbolWidget.h"

#include "ui/SymbolIcon.h"

#include <QPixmapCache>

// Q_INIT_RESOURCE must be called outside any namespace, so it gets this global helper.
static void initProjectsQrc()
{
    Q_INIT_RESOURCE(projects);
}

namespace tolm {

void initProjectResources()
{
    // A function-local static runs its initialiser exactly once, even when called from several
    // threads.
    static const bool done = (initProjectsQrc(), initShellResources(), true);
    Q_UNUSED(done);
}

QString projectSymbolResource(const QString &name)
{
    initProjectResources();
    QString file = name;
    // "pin.fill" becomes ":/projects/icons/pin-fill.svg".
    file.replace(QLatin1Char('.'), QLatin1Char('-'));
    return QStringLiteral(":/projects/icons/") + file + QStringLiteral(".svg");
}

QPixmap projectSymbolPixmap(const QString &name, const QColor &tint, int size, qreal devicePixelRatio)
{
    initProjectResources();
    // Rows draw the same few symbols over and over: keep them once drawn.
    const QString key = QStringLiteral("tolm.projects|") + name + QLatin1Char('|') + tint.name(QColor::HexArgb) +
                        QLatin1Char('|') + QString::number(size) + QLatin1Char('|') + QString::number(devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = symbolPixmap(projectSymbolResource(name), tint, size, devicePixelRatio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon projectSymbolIcon(const QString &name, const QColor &tint)
{
    initProjectResources();
    return symbolIcon(projectSymbolResource(name), tint);
}

// The comma expression registers the resources before the SymbolWidget base loads the file.
ProjectSymbolWidget::ProjectSymbolWidget(const QString &name, const QColor &tint, int size, QWidget *parent)
    : SymbolWidget((initProjectResources(), projectSymbolResource(name)), tint, size, parent)
{
}

} // namespace tolm
