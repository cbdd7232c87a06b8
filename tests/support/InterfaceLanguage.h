#pragma once

#include <QLocale>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTranslator;
class QWidget;

namespace tolm {
class MainWindow;
enum class MainTab;
} // namespace tolm

namespace tolm::test {

// Shows the screens in one interface language ("de", "ja", "en_US"…) for the life of the object:
// every subsystem's translations (compiled from translations/*.ts) are loaded, and the default locale
// set, the way the program does at start. Screens made meanwhile use them; both go with the object.
// The tables the test program loaded at its start (Slovak, see TestMain) step aside meanwhile, so that
// the language is loaded alone, as the program loads it, and no Slovak text fills its gaps that the
// program would not show.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(const QString &language);
    ~ScopedInterfaceLanguage();
    // False when the language has no translation files in the build.
    bool isLoaded() const { return m_loaded; }

private:
    QList<QPointer<QTranslator>> m_aside;
    QObject m_owner;
    QLocale m_previousLocale;
    bool m_loaded = false;
};

// The visible texts of a window that do not fit where they are shown: a label narrower (or, word
// wrapped, lower) than its text, a button narrower than its text and icon. Each as "Class: text".
QStringList clippedTexts(const QWidget *window);

// Settles the window, keeps its picture as <build>/test-artifacts/languages/<name>.png and returns
// its texts that do not fit (see clippedTexts).
QStringList keepLanguagePicture(QWidget *window, const QString &name);

// Shows the main window at its minimum size on `tab`; the tab's screen.
QWidget *showTabAtMinimumSize(MainWindow &window, MainTab tab);

} // namespace tolm::test
