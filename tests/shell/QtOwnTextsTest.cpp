// Qt's own texts (a text field's context menu, the file dialog) speak the interface language, and a
// text field's context menu is drawn readable also inside screens whose style sheets make the
// background transparent (the search fields).
#include "support/InterfaceLanguage.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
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
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), QString::fromUtf8(language.lookIn));
    const auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    ASSERT_TRUE(buttons->button(QDialogButtonBox::Save));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Save)->text().remove(u'&'), QString::fromUtf8(language.save));
}

INSTANTIATE_TEST_SUITE_P(Languages, QtOwnTexts,
                         testing::Values(Language{"sk", "Späť", "Vybrať všetko", "Hľadať v:", "Uložiť"},
                                         Language{"de", "Rückgängig", "Alles auswählen", "Suchen in:", "Speichern"}),
                         [](const testing::TestParamInfo<Language> &info) { return std::string(info.param.code); });
