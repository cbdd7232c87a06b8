// The save dialogs of exports: the suffix is part of the name before the dialog looks for an existing
// file, so replacing one is always asked about.
#include "invoicing/list/DocumentDialog.h"
#include "reports/ExportOptionsSheet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace tolm::test {
namespace {

template <class T> T *openWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

using Chooser = std::function<QString()>;

struct Case {
    const char *typed;
    bool asks;    // whether the dialog asks before replacing
    bool replace; // the answer
    const char *chosen;
};

// Plays the user at `chooser`'s dialog: types `typed` as the file name (a full path), saves, and
// answers a question about replacing; after "no" gives up.
QString run(const Chooser &chooser, const QString &typed, bool replace, bool *asked)
{
    *asked = false;
    bool saved = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto *question = openWindow<QMessageBox>()) {
            *asked = true;
            question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            return;
        }
        auto *dialog = openWindow<QFileDialog>();
        if (!dialog)
            return;
        if (saved) {
            dialog->reject();
            return;
        }
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
            name->setText(typed);
            saved = true;
            // Queued: the question it may ask runs its own loop, and this timer does not fire inside itself.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        }
    });
    user.start(20);
    const QString chosen = chooser();
    user.stop();
    return chosen;
}

TEST(SaveFileDialogs, ReplacingAnExistingFileIsAlwaysAskedAbout)
{
    QTemporaryDir dir;
    for (const char *name : {"marec.csv", "faktura.pdf"}) {
        QFile existing(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("stary subor");
    }
    const struct Dialog {
        const char *name;
        Chooser choose;
        const char *suffix;
    } dialogs[] = {
        {"time export",
         [] { return ExportSheetServices::desktop().chooseFile(nullptr, QStringLiteral("export.csv"), ExportFormat::Csv); },
         "csv"},
        {"document",
         [] {
             return DocumentDialogs::desktop().chooseSaveFile(nullptr, QStringLiteral("F2026001.pdf"),
                                                              QStringLiteral("PDF (*.pdf)"));
         },
         "pdf"},
    };
    for (const Dialog &dialog : dialogs) {
        const QString suffix = QString::fromLatin1(dialog.suffix);
        const QString taken = suffix == QLatin1String("csv") ? QStringLiteral("marec") : QStringLiteral("faktura");
        const Case cases[] = {
            {"", true, false, nullptr},       // typed without the suffix: the file of that name exists
            {"", true, true, ""},             // and is replaced when the user says so
            {".txt", false, true, ".txt."},   // another suffix: the right one goes on after it
            {"-nova", false, true, "-nova."}, // nothing to replace: no question
        };
        for (const Case &c : cases) {
            const QString typed = dir.filePath(taken + QString::fromUtf8(c.typed));
            SCOPED_TRACE(std::string(dialog.name) + ": " + typed.toStdString());
            bool asked = false;
            const QString chosen = run(dialog.choose, typed, c.replace, &asked);
            EXPECT_EQ(asked, c.asks);
            const QString expected = !c.chosen ? QString()
                                     : *c.chosen ? dir.filePath(taken + QString::fromUtf8(c.chosen) + suffix)
                                                 : dir.filePath(taken + u'.' + suffix);
            EXPECT_EQ(chosen, expected);
        }
    }
}

} // namespace
} // namespace tolm::test
