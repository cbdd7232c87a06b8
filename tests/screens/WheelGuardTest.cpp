// The mouse wheel over a form: it scrolls the form, and changes a choice only while that field has
// the keyboard focus.
#include "support/TestSupport.h"
#include "ui/WheelGuardWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace tolm::test {
namespace {

struct Field {
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    std::function<QString(QWidget *)> value;
};

const Field kFields[] = {
    {"combo box",
     [](QWidget *parent) {
         auto *box = new QComboBox(parent);
         box->addItems({QStringLiteral("Slovenčina"), QStringLiteral("English"), QStringLiteral("Italiano")});
         box->setCurrentIndex(1);
         return box;
     },
     [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
    {"spin box",
     [](QWidget *parent) {
         auto *box = new QSpinBox(parent);
         box->setRange(0, 100);
         box->setValue(14);
         return box;
     },
     [](QWidget *w) { return QString::number(static_cast<QSpinBox *>(w)->value()); }},
    {"decimal spin box",
     [](QWidget *parent) {
         auto *box = new QDoubleSpinBox(parent);
         box->setValue(20);
         return box;
     },
     [](QWidget *w) { return QString::number(static_cast<QDoubleSpinBox *>(w)->value()); }},
    {"date field",
     [](QWidget *parent) { return new QDateEdit(QDate(2026, 3, 2), parent); },
     [](QWidget *w) { return static_cast<QDateEdit *>(w)->date().toString(Qt::ISODate); }},
};

// One notch of the wheel over the middle of `field`, delivered as the window system delivers it: to
// the widget under the pointer, passed on to its parents while nobody takes it.
void turnWheelOver(QWidget *field)
{
    const QPoint centre = field->rect().center();
    QWidget *target = field->childAt(centre) ? field->childAt(centre) : field;
    const QPointF local = target->mapFrom(field, centre);
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event); // sendEvent would make it an application's own event, which stays put
}

TEST(WheelGuard, TheWheelScrollsTheFormAndChangesOnlyTheFieldBeingEdited)
{
    WheelGuard::install(*qApp);
    for (const Field &kind : kFields) {
        SCOPED_TRACE(kind.name);
        QScrollArea form;
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *before = new QWidget(content);
        before->setFixedHeight(400);
        column->addWidget(before);
        QWidget *field = kind.make(content);
        column->addWidget(field);
        auto *after = new QWidget(content);
        after->setFixedHeight(800);
        column->addWidget(after);
        form.setWidget(content);
        form.resize(300, 500);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.setFocus();
        const QString shown = kind.value(field);

        turnWheelOver(field);
        EXPECT_EQ(kind.value(field), shown) << "an unfocused field changed under the wheel";
        EXPECT_FALSE(field->hasFocus()) << "the wheel gave the field the focus";
        EXPECT_GT(form.verticalScrollBar()->value(), 0) << "the form did not scroll";

        // Clicked into, the field is being edited: now the wheel steps it.
        field->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitUntil([&] { return field->hasFocus(); }));
        const int scrolled = form.verticalScrollBar()->value();
        turnWheelOver(field);
        EXPECT_NE(kind.value(field), shown);
        EXPECT_EQ(form.verticalScrollBar()->value(), scrolled);
    }
}

} // namespace
} // namespace tolm::test
