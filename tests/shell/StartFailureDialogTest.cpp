#include "shell/StartFailureDialog.h"

#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace tolm;

// The reason names a file of the user's, which may hold anything: it shows as it is written.
TEST(StartFailureDialog, TheMessageAndBelowItTheReasonAsPlainText)
{
    const QString detail = QStringLiteral("Tolm cannot open its store /home/<b>eva</b>/morvanetolm.store: "
                                          "file is not a database");
    for (const auto reason : {StartFailureDialog::Reason::StoreCannotOpen, StartFailureDialog::Reason::StoreHeld}) {
        const auto box = StartFailureDialog::make(reason, detail);
        EXPECT_EQ(box->text(), StartFailureDialog::text(reason));
        EXPECT_FALSE(box->text().isEmpty());
        const auto *informative = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_TRUE(informative);
        EXPECT_EQ(informative->textFormat(), Qt::PlainText);
        EXPECT_EQ(informative->text(), detail);
    }
}
