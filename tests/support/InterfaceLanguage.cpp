/*
 * Test helpers for interface languages. A scoped object swaps the application's translators and
 * default locale for one language's, and restores both when it goes. Other helpers list visible
 * labels and buttons whose text does not fit, save a picture of a window, and show a tab of the
 * main window at its minimum size.
 */
#include "support/InterfaceLanguage.h"

#include "shell/MainWindow.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tolm::test {

ScopedInterfaceLanguage::ScopedInterfaceLanguage(const QString &language)
{
    // Only direct children of the application are taken, and only those that were actually
    // installed are set aside. They are kept as QPointers, so any deleted in the meantime are
    // skipped on restore.
    for (QTranslator *table : QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
        if (QCoreApplication::removeTranslator(table))
            m_aside << table;
    }
    // The result is false when the language loaded is not the one asked for, as when a fallback
    // was chosen.
    m_loaded = installTranslations(&m_owner, {language}, QStringLiteral(TOLM_TRANSLATIONS_DIR)) == language;
    // Dates and numbers follow the language in the system's region while the object lives.
    QLocale::setDefault(interfaceLocale(language, QLocale::system()));
}

ScopedInterfaceLanguage::~ScopedInterfaceLanguage()
{
    QLocale::setDefault(m_previousLocale);
    // The language's tables go first, then the test program's come back in their order.
    qDeleteAll(m_owner.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
    for (const QPointer<QTranslator> &table : std::as_const(m_aside)) {
        if (table)
            QCoreApplication::installTranslator(table);
    }
}

QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A width of 1 pixel or less marks a label that has not been laid out yet, so it is
        // skipped.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->width() <= 1)
            continue;
        const QRect room = label->contentsRect();
        bool fits;
        // Wrapped or rich text is judged by the height it needs at its width, with 1 pixel of
        // slack. A negative height-for-width is taken as fitting.
        if (label->wordWrap() || Qt::mightBeRichText(label->text()))
            fits = label->heightForWidth(label->width()) <= label->height() + 1 ||
                   label->heightForWidth(label->width()) < 0;
        else {
            // Ampersands are dropped before measuring, and each line is measured on its own. The
            // widest line must fit the contents width within 1 pixel.
            const QString text = QString(label->text()).remove(u'&');
            int widest = 0;
            for (const QString &line : text.split(u'\n'))
                widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
            fits = widest <= room.width() + 1;
        }
        if (!fits)
            clipped << QStringLiteral("QLabel: ") + label->text();
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty() || button->width() <= 1)
            continue;
        // A button counts as clipped when its preferred width exceeds its actual width by more
        // than 1 pixel.
        if (button->sizeHint().width() > button->width() + 1)
            clipped << QString::fromLatin1(button->metaObject()->className()) + QStringLiteral(": ") + button->text();
    }
    return clipped;
}

QStringList keepLanguagePicture(QWidget *window, const QString &name)
{
    // Three rounds of events, so that pending layout and painting happen before the grab.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    const QString path = artifactsDir(QStringLiteral("languages")) + u'/' + name + QStringLiteral(".png");
    // A picture that cannot be saved fails an expectation, but the clipped texts are still
    // returned.
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
    return clippedTexts(window);
}

QWidget *showTabAtMinimumSize(MainWindow &window, MainTab tab)
{
    // Showing the tab at the minimum size makes clipping appear where it is most likely.
    window.resize(MainWindow::kMinimumSize);
    window.show();
    // The tab's enumerator value is used directly as the index of the tab.
    window.tabs()->setCurrentIndex(int(tab));
    return window.tabs()->currentWidget();
}

} // namespace tolm::test
