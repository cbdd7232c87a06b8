#pragma once

#include "mail/SmtpTransfer.h"
#include "model/Client.h"
#include "model/Invoice.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>

namespace tolm {
class SmtpService;
}

namespace tolm::test {

// A line of a document; a heading when `heading` is set.
InvoiceLineItem line(const QString &description, double quantity, double unitPrice,
                     std::optional<double> vatRate = std::nullopt, bool heading = false);

// A Slovak VAT payer's invoice F2025001 (20 %), issued 3 March 2025, due 17 March 2025 (stored at
// midday), 2 × 500 EUR of editing, not inserted.
InvoicePtr sampleInvoice();

// A client with an e-mail address (or none), not inserted.
ClientPtr sampleClient(const QString &name, const std::optional<QString> &email);

// Stands in for the SMTP server behind an SmtpService: records every exchange and answers with the
// queued results in turn (success when none is left). While held, each exchange waits for release().
class RecordingTransport {
public:
    ~RecordingTransport() { m_release.release(100); }
    void install(SmtpService &smtp);

    QList<SmtpTransferRequest> sent() const;
    int sentCount() const;
    // The answers of the next exchanges, in order.
    void answer(const QList<SmtpResult> &results);
    void hold(bool held) { m_held = held; }
    // Lets one held exchange go on.
    void release() { m_release.release(); }

private:
    mutable QMutex m_mutex;
    QList<SmtpTransferRequest> m_sent;
    QList<SmtpResult> m_answers;
    std::atomic<bool> m_held = false;
    QSemaphore m_release;
};

} // namespace tolm::test
