// The send-by-e-mail sheet in German (long words), Japanese (CJK line heights) and Slovak: an invoice
// to a client with an address, a reminder, and the notice of a missing account. Pictures in
// <build>/test-artifacts/languages/, and no text that does not fit where it is shown.
#include "SendSheetFixture.h"

#include "support/InterfaceLanguage.h"

using namespace tolm;
using namespace tolm::test;

namespace {

class SendSheetLanguagesLook : public SendSheetFixture, public testing::WithParamInterface<const char *> {
protected:
    QString pictureName(const char *state) const
    {
        return QStringLiteral("email-sheet-") + QLatin1String(state) + u'-' + QLatin1String(GetParam());
    }
    void close()
    {
        delete sheet;
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_P(SendSheetLanguagesLook, DocumentReminderAndMissingAccount)
{
    ScopedInterfaceLanguage language{QLatin1String(GetParam())};
    ASSERT_TRUE(language.isLoaded()) << "the build has no translations for this language";
    addClient(QStringLiteral("uctaren@podhradom.example"));
    open();
    EXPECT_EQ(keepLanguagePicture(sheet, pictureName("invoice")), QStringList());
    close();

    open(InvoiceEmailMode::reminder);
    EXPECT_EQ(keepLanguagePicture(sheet, pictureName("reminder")), QStringList());
    close();

    preferences.setValue(QStringLiteral("smtp.host"), QString());
    open();
    ASSERT_TRUE(waitUntil([this] { return find<QWidget>("noticeTitle")->isVisible(); }));
    QTest::qWait(400); // the sheet shrinks to the notice
    EXPECT_EQ(keepLanguagePicture(sheet, pictureName("no-account")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, SendSheetLanguagesLook, testing::Values("de", "ja", "sk"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
