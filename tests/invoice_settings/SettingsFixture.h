#pragma once

#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "platform/fake/FakeClock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tolm::test {

inline QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Types a text into the focused widget key by key, letters with accents too (QTest types only
// what a US keyboard has).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the text of a field by typing, as a user does.
inline void replaceText(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, text);
}

// Settings over preferences in memory, on 10 March 2026.
struct SettingsFixture : ::testing::Test {
    MemoryPreferences preferences;
    FakeClock clock{QDateTime(QDate(2026, 3, 10), QTime(10, 0))};
    AppSettings settings{preferences, clock};
};

} // namespace tolm::test
