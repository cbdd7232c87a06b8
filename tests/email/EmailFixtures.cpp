/*
 * Builds the unsaved invoices, line items and clients that the e-mail tests share, plus a
 * transport that replaces the SMTP exchange of an SmtpService. install() hands the service a
 * function that, for each request, may first wait on a semaphore, then records the request and
 * takes the next queued answer under one mutex. sent(), sentCount() and answer() take the same
 * mutex, so a test can read results and queue answers while an exchange runs.
 */
#include "EmailFixtures.h"

#include "mail/SmtpService.h"
#include "shell/Translation.h"
#include "support/TestSupport.h"

#include <QFileInfo>

namespace tolm::test {

InvoiceLineItem line(const QString &description, double quantity, double unitPrice, std::optional<double> vatRate,
                     bool heading)
{
    InvoiceLineItem item;
    item.id = QUuid::createUuid();
    item.description = description;
    item.quantity = quantity;
    // Every line gets the unit "ks" and a new id.
    item.unit = QStringLiteral("ks");
    item.unitPrice = unitPrice;
    item.vatRate = vatRate;
    item.isHeader = heading;
    return item;
}

InvoicePtr sampleInvoice()
{
    Invoice::Fields f;
    f.typeRaw = QStringLiteral("invoice");
    f.number = QStringLiteral("F2025001");
    // The delivery date equals the issue date; the due date is 14 days later.
    f.issueDate = QDateTime(QDate(2025, 3, 3), QTime(12, 0));
    f.deliveryDate = f.issueDate;
    f.dueDate = QDateTime(QDate(2025, 3, 17), QTime(12, 0));
    f.sellerName = QStringLiteral("Jana Nováková – strih");
    f.sellerAddress = QStringLiteral("Hlavná 1, Bratislava, 811 01");
    f.sellerIBAN = QStringLiteral("SK3112000000198742637541");
    f.buyerName = QStringLiteral("Žltý kôň, s.r.o.");
    f.buyerAddress = QStringLiteral("Dlhá 5, Košice, 040 01");
    f.isVatPayer = true;
    f.vatRate = 20;
    f.currency = QStringLiteral("EUR");
    f.paymentMethod = QStringLiteral("Bankový prevod");
    f.variableSymbol = QStringLiteral("2025001");
    // Created from the fields, then given a single line of 2 × 500, which is 1000 before VAT. The
    // result of setLineItems is discarded.
    InvoicePtr invoice = Invoice::create(f);
    (void)invoice->setLineItems({line(QStringLiteral("Strih videa"), 2, 500)});
    return invoice;
}

ClientPtr sampleClient(const QString &name, const std::optional<QString> &email)
{
    ClientPtr client = Client::create(name);
    client->setEmail(email);
    return client;
}

void RecordingTransport::install(SmtpService &smtp)
{
    smtp.setTransport([this](const SmtpTransferRequest &request) {
        // Waits before taking the mutex, so sent() and answer() stay usable while an exchange is
        // held.
        if (m_held)
            m_release.acquire();
        QMutexLocker lock(&m_mutex);
        m_sent << request;
        // Returns a default SmtpResult once the queue of answers is empty.
        return m_answers.isEmpty() ? SmtpResult() : m_answers.takeFirst();
    });
}

QList<SmtpTransferRequest> RecordingTransport::sent() const
{
    QMutexLocker lock(&m_mutex);
    return m_sent;
}

int RecordingTransport::sentCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_sent.size());
}

void RecordingTransport::answer(const QList<SmtpResult> &results)
{
    QMutexLocker lock(&m_mutex);
    m_answers = results;
}

} // namespace tolm::test
