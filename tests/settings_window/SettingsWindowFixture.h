/*
 * Shared support for settings-window tests: a gtest printer for QString, helpers that type, scroll
 * and click as a user would, and a fixture. The fixture builds AppSettings over in-memory
 * preferences and a fake clock, next to fake platform services and a relauncher that only records
 * launches and quits. A test first adjusts settings or fakes, then calls open(), which builds the
 * window from services and waits until it is exposed and active. find() and the helpers in the
 * .cpp then act on that window.
 */
#pragma once

#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeIdleTimeSource.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakeWindowSystem.h"
#include "settings/AppRelauncher.h"
#include "settings/SettingsServices.h"
#include "settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Makes gtest print QString values in failure messages as quoted UTF-8 text instead of raw bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tolm::test {

// Expected strings in the tests are UTF-8 literals with accented letters; this decodes them into
// QString.
inline QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Types a text into a widget key by key (letters with accents too).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Key_unknown carrying the character as event text: the receiving widget inserts the text,
        // so characters that have no key code of their own still arrive.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the text of a field by typing, as a user does.
inline void bringIntoView(QWidget *widget);
inline void replaceText(QLineEdit *field, const QString &text)
{
    // Scrolled into view first, so the field sits where a user would see it before it takes focus.
    bringIntoView(field);
    field->setFocus();
    // Select-all followed by one Backspace clears any old text, so the typed text replaces it
    // rather than being appended.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

// Scrolls the widget into view when it lies in a scroll area (a click lands where the user sees it).
inline void bringIntoView(QWidget *widget)
{
    // Starts at the parent and stops at the nearest enclosing QScrollArea; a widget outside any
    // scroll area is left where it is.
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            // Zero margins scroll just far enough for the widget to lie inside the viewport.
            area->ensureWidgetVisible(widget, 0, 0);
            // Lets the scroll take effect before a caller computes click coordinates from the
            // widget's position.
            QApplication::processEvents();
            return;
        }
    }
}

inline void click(QAbstractButton *button)
{
    // These ASSERTs end only this helper; gtest still marks the test as failed.
    ASSERT_NE(button, nullptr);
    bringIntoView(button);
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());
    // Clicks the button's centre in its own coordinates, so the press goes through Qt's normal
    // mouse handling.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// A settings window over preferences in memory and fake platform services; the restart is recorded
// instead of starting anything.
struct SettingsWindowFixture : ::testing::Test {
    // settings is built from preferences and clock, and idleTime from clock; members are
    // initialised in declaration order, so these two come first.
    MemoryPreferences preferences;
    FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
    AppSettings settings{preferences, clock};
    FakeLoginItem loginItem;
    FakeWindowSystem windows;
    FakeIdleTimeSource idleTime{clock};
    struct Launch {
        QString program;
        QStringList arguments;
    };
    // Each successful launch is appended here in order; quits counts calls of the quit callback.
    QList<Launch> launches;
    bool launchFails = false;
    int quits = 0;
    // The launch callback fails with an error text while launchFails is set. Otherwise it records
    // the program and its arguments and reports success.
    AppRelauncher relauncher{{QStringLiteral("/opt/Tolm/bin/tolm"),
                              QStringList(),
                              [this](const QString &program, const QStringList &arguments, QString *error) {
                                  if (launchFails) {
                                      *error = QStringLiteral("no such file");
                                      return false;
                                  }
                                  launches.append({program, arguments});
                                  return true;
                              },
                              {},
                              [this] { ++quits; },
                              {}}};
    // The constructor fills this with pointers to the fakes above.
    SettingsServices services;
    std::unique_ptr<SettingsWindow> window;

    SettingsWindowFixture();

    SettingsWindow &open()
    {
        // Each call builds a fresh window from services and destroys any window opened before it.
        window = std::make_unique<SettingsWindow>(services);
        window->show();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    template <typename T> T *find(const char *name) const
    {
        // Searches every descendant by objectName; when the name is missing, EXPECT records it and
        // the caller gets null.
        T *widget = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void showTab(SettingsTab tab);
    // Saves a picture of the window in test-artifacts/settings_window.
    void savePicture(const QString &name);
};

} // namespace tolm::test
