#pragma once

// The send-by-e-mail sheet over a stored invoice and a configured SMTP account whose server is a
// recording stand-in.
#include "invoicing/list/SendInvoiceEmailSheet.h"
#include "EmailFixtures.h"
#include "mail/EmailPrinters.h"
#include "mail/SmtpService.h"
#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/UuidText.h"
#include "platform/TaskScheduler.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace tolm::test {

// An invoice in a store, an SMTP account with its password, and the sheet opened over them.
class SendSheetFixture : public ::testing::Test {
protected:
    SendSheetFixture()
    {
        QString error;
        context = ModelContext::open(folder.filePath(QStringLiteral("test.store")), &error);
        SmtpSettings account;
        account.host = QStringLiteral("smtp.example.test");
        account.username = QStringLiteral("jana@example.test");
        account.save(preferences);
        setPassword();
        transport.install(smtp);
        invoice = test::sampleInvoice();
        context->insert(invoice);
        context->save();
    }

    ~SendSheetFixture() override { delete sheet; }

    void setPassword()
    {
        keychain.setSecret(QLatin1String(SmtpService::kKeychainService), QLatin1String(SmtpService::kKeychainAccount),
                           QStringLiteral("heslo"));
    }

    ClientPtr addClient(const std::optional<QString> &email)
    {
        ClientPtr client = test::sampleClient(QStringLiteral("Žltý kôň"), email);
        context->insert(client);
        context->save();
        invoice->setClientIdString(uuidText(client->id()));
        return client;
    }

    // Opens the sheet and waits for the account check.
    void open(InvoiceEmailMode mode = InvoiceEmailMode::document)
    {
        sheet = new SendInvoiceEmailSheet(invoice, mode, {&settings, context.get(), &smtp, &clock});
        sheet->show();
        ASSERT_TRUE(
            test::waitUntil([this] { return sheet->model().setup() != SendInvoiceEmailModel::Setup::checking; }));
    }

    template <class W> W *find(const char *name) { return sheet->findChild<W *>(QLatin1String(name)); }

    // Presses "Odoslať" and waits for the result alert.
    QMessageBox *sendAndWait()
    {
        QTest::mouseClick(find<QPushButton>("sendButton"), Qt::LeftButton);
        EXPECT_TRUE(test::waitUntil([this] { return sheet->resultAlert() != nullptr; }));
        return sheet->resultAlert();
    }

    // Leaves a picture of the sheet as it is now under test-artifacts/email/.
    void saveShot(const QString &name)
    {
        const QImage image = sheet->grab().toImage();
        EXPECT_TRUE(image.save(test::artifactsDir(QStringLiteral("email")) + u'/' + name));
    }

    QTemporaryDir folder;
    std::unique_ptr<ModelContext> context;
    MemoryPreferences preferences;
    FakeClock clock{QDateTime(QDate(2025, 4, 16), QTime(10, 0))};
    AppSettings settings{preferences, clock};
    FakeKeychain keychain;
    SmtpService smtp{preferences, keychain, QtTaskScheduler::shared()};
    test::RecordingTransport transport;
    InvoicePtr invoice;
    QPointer<SendInvoiceEmailSheet> sheet;
};

} // namespace tolm::test
