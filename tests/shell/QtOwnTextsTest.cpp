// Qt's own texts (a text field's context menu, the file dialog, its question before replacing a file)
// speak the interface language, and a text field's context menu is drawn readable also inside
// screens whose style sheets make the background transparent (the search fields).
#include "model/QtPrinters.h"
#include "support/InterfaceLanguage.h"
#include "support/TestSupport.h"
#include "ui/SaveFileDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>

using namespace tolm;
using namespace tolm::test;

namespace {

struct Language {
    const char *code;
    const char *undo;
    const char *selectAll;
    const char *lookIn;
    const char *save;
    const char *cancel;
    const char *folder; // the kind of a folder in the list
    const char *yes;
    const char *no;
};

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.code;
}

class QtOwnTexts : public testing::TestWithParam<Language> {};

// Right-clicks a text field; the menu that opens.
QMenu *openContextMenu(QLineEdit *field)
{
    const QPoint spot = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, spot, field->mapToGlobal(spot));
    QApplication::sendEvent(field, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// A button's text as the user reads it, without the mark of its shortcut.
QString shown(const QAbstractButton *button)
{
    return button ? button->text().remove(u'&') : QStringLiteral("(no button)");
}

int lightness(QRgb pixel)
{
    return qGray(pixel);
}

// The largest difference of lightness from `background` inside `area` of the picture.
int strongestInk(const QImage &picture, const QRect &area, QRgb background)
{
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, std::abs(lightness(picture.pixel(x, y)) - lightness(background)));
    return strongest;
}

// The kind the file dialog's list gives a folder, `name` in `dialog`'s folder.
QString kindOfFolder(const QFileDialog &dialog, const QString &name)
{
    const auto *files = dialog.findChild<QFileSystemModel *>();
    if (!files)
        return QStringLiteral("(no list of files)");
    const QString folder = dialog.directory().filePath(name);
    if (!waitUntil([&] { return files->index(folder).isValid() && !files->type(files->index(folder)).isEmpty(); }))
        return QStringLiteral("(not listed)");
    return files->index(folder).siblingAtColumn(2).data().toString();
}

} // namespace

TEST_P(QtOwnTexts, ATextFieldsContextMenuSpeaksTheLanguageAndCanBeRead)
{
    const Language language = GetParam();
    ScopedInterfaceLanguage scope{QLatin1String(language.code)};
    ASSERT_TRUE(scope.isLoaded());
    QWidget screen;
    screen.setStyleSheet(QStringLiteral("background: transparent;"));
    auto *field = new QLineEdit(&screen);
    (new QVBoxLayout(&screen))->addWidget(field);
    field->setText(QStringLiteral("Kaviareň"));
    screen.show();

    QMenu *menu = openContextMenu(field);
    ASSERT_TRUE(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    EXPECT_TRUE(texts.contains(QString::fromUtf8(language.undo))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(language.selectAll))) << texts.join(u'|').toStdString();

    const QImage picture = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = picture.pixel(picture.width() / 2, 2);
    EXPECT_GT(lightness(background), 200) << "the menu is drawn dark";
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QRect row = menu->actionGeometry(action).intersected(picture.rect());
        EXPECT_GT(strongestInk(picture, row, background), 60) << action->text().toStdString() << " cannot be read";
    }
    menu->close();
}

TEST_P(QtOwnTexts, TheFileDialogSpeaksTheLanguage)
{
    const Language language = GetParam();
    ScopedInterfaceLanguage scope{QLatin1String(language.code)};
    ASSERT_TRUE(scope.isLoaded());
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zakazky")));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(dir.path());
    const auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), QString::fromUtf8(language.lookIn));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    ASSERT_TRUE(buttons->button(QDialogButtonBox::Save));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text().remove(u'&'), QString::fromUtf8(language.save));
    EXPECT_EQ(shown(buttons->button(QDialogButtonBox::Cancel)), QString::fromUtf8(language.cancel));

    // The list names the kind of each entry: a folder is a folder in the language.
    EXPECT_EQ(kindOfFolder(dialog, QStringLiteral("zakazky")), QString::fromUtf8(language.folder));
}

TEST_P(QtOwnTexts, TheQuestionBeforeReplacingAFileAnswersInTheLanguage)
{
    const Language language = GetParam();
    ScopedInterfaceLanguage scope{QLatin1String(language.code)};
    ASSERT_TRUE(scope.isLoaded());
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    SaveFileDialog dialog(nullptr, QStringLiteral("Export"), existing.fileName(), QStringLiteral("PDF (*.pdf)"),
                          QStringLiteral("pdf"));
    dialog.show();

    // The question runs a loop of its own inside the dialog's accept: the user answers from there.
    QStringList answers;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *question = qobject_cast<QMessageBox *>(window);
            if (!question || !question->isVisible())
                continue;
            for (const QAbstractButton *button : question->buttons())
                answers << shown(button);
            question->button(QMessageBox::No)->click();
            return;
        }
    });
    user.start(10);
    QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
    user.stop();
    EXPECT_TRUE(answers.contains(QString::fromUtf8(language.yes))) << answers.join(u'|').toStdString();
    EXPECT_TRUE(answers.contains(QString::fromUtf8(language.no))) << answers.join(u'|').toStdString();
    EXPECT_TRUE(dialog.isVisible()) << "after no, the dialog stays for another name";
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTexts,
                         testing::Values(Language{"sk", "Späť", "Vybrať všetko", "Hľadať v:", "Uložiť", "Zrušiť",
                                                  "Priečinok", "Áno", "Nie"},
                                         Language{"de", "Rückgängig", "Alles auswählen", "Suchen in:", "Speichern",
                                                  "Abbrechen", "Verzeichnis", "Ja", "Nein"}),
                         [](const testing::TestParamInfo<Language> &info) { return std::string(info.param.code); });

// The program brings the Slovak texts of Qt's own buttons and of the file dialog's kinds, which Qt's
// translations lack. They are for Slovak only: loaded beneath every language, English read "Zrušiť"
// and a Czech folder "Priečinok" wherever Qt's translation of the language has a gap. Each language is
// loaded as the program's start loads it, alone.
TEST(QtOwnTextsOfSlovak, AreShownInSlovakOnly)
{
    const QString slovakFolder = QStringLiteral("Priečinok");
    struct Row {
        const char *code;
        const char *cancel;
        const char *folder; // nullptr: Qt's translation of the language lacks it; anything but Slovak
    };
    const Row rows[] = {
        {"sk", "Zrušiť", "Priečinok"},
        {"en", "Cancel", "Folder"},
        {"cs", "Zrušit", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.code);
        ScopedInterfaceLanguage scope{QLatin1String(row.code)};
        ASSERT_TRUE(scope.isLoaded());
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString cancel = shown(buttons.button(QDialogButtonBox::Cancel));
        EXPECT_EQ(cancel, QString::fromUtf8(row.cancel)) << cancel.toStdString();

        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zakazky")));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(dir.path());
        const QString folder = kindOfFolder(dialog, QStringLiteral("zakazky"));
        if (row.folder) {
            EXPECT_EQ(folder, QString::fromUtf8(row.folder)) << folder.toStdString();
        } else {
            EXPECT_NE(folder, slovakFolder);
            EXPECT_FALSE(folder.startsWith(u'(')) << folder.toStdString();
        }
    }
}
