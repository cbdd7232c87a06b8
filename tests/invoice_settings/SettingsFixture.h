#pragma once

#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "platform/fake/FakeClock.h"
#include "support/TestSupport.h"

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
