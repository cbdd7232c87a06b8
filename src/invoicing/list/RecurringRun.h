#pragma once

#include "model/Invoice.h"

#include <QDate>
#include <QObject>

namespace tolm {

class AppSettings;
class Clock;
class ModelContext;
class SmtpService;

// The pass that issues the recurring documents that have fallen due, once per start of the
// application (the shell runs it shortly after start-up). Nothing on screen starts it and it shows
// nothing: the new documents appear in the document list, and what goes wrong is logged.
//
// A template (a document marked as recurring template) is due when the day of its next date is
// today or earlier. Each due template yields one copy per pass, dated at that next date, and its next
// date moves one period on (from the old next date, not from today), so missed periods are caught up
// one per start. A template without recurrence issues once and is never due again.
//
// For each copy, in this order:
// 1. the copy (a fresh number, unpaid, no links, empty e-mail log) and the template's new next date
//    are saved together; when that save fails both are taken back and the pass stops, so nothing is
//    issued that the store does not hold;
// 2. the series counter of the type moves on;
// 3. when the account is set up and the template's client has an address, the copy's PDF is mailed
//    to that client with the account's own address as blind copy;
// 4. after the server has accepted it, the sending is logged in the copy and saved.
// A crash between two steps therefore never issues or mails a document twice: a saved copy is never
// issued again (its template has moved on), and a mail is never sent again.
class RecurringRun : public QObject {
    Q_OBJECT
public:
    struct Services {
        ModelContext *context = nullptr;
        AppSettings *settings = nullptr;
        SmtpService *smtp = nullptr;
        const Clock *clock = nullptr;
    };

    explicit RecurringRun(const Services &services, QObject *parent = nullptr);

    // One pass. Refused (false) while an earlier pass is still under way, its mails included: passes
    // never overlap.
    bool run();
    bool isRunning() const { return m_running; }

signals:
    // The pass is over and every mail it started has its answer. `issued` copies were made.
    void finished(int issued);

private:
    // Issues the copy of a due template; null when it could not be saved.
    InvoicePtr issue(Invoice &recurringTemplate, const QDate &today);
    void mail(const InvoicePtr &copy);
    void finishIfDone();

    Services m_s;
    bool m_running = false;
    bool m_loopDone = false;
    int m_pendingMails = 0;
    int m_issued = 0;
};

// The copy of a recurring template issued on `base` (the template's next date) with `number`, not
// yet inserted: the template's seller, buyer, lines, VAT, currency, payment data, notes, client,
// language and delivery method; dated `base` (due after the payment term of `dueDays`); variable
// symbol from the number; no specific symbol, related document, linked projects, recurrence or
// e-mail log; unpaid; created now.
InvoicePtr makeRecurringCopy(const Invoice &recurringTemplate, const QString &number, const QDateTime &base,
                             qint64 dueDays, const Clock &clock);

} // namespace tolm
