#pragma once

#include "model/Invoice.h"

#include <QDate>
#include <QObject>

namespace tolm {

class AppSettings;
class Clock;
class ModelContext;
class PowerEvents;
class SmtpService;
class TaskScheduler;
class UserNotifier;

// The passes that issue the recurring documents that have fallen due. The shell starts them shortly
// after start-up; from then on the program looks again every hour while it runs (it may stay in the
// tray for weeks) and shortly after the computer wakes. Nothing on screen starts a pass: the new
// documents appear in the document list, and a copy that could not be mailed or saved is told to
// the user in a desktop notification.
//
// A template (a document marked as recurring template) is due when the day of its next date is
// today or earlier. A pass issues every period that has fallen due, missed ones included, in the
// order of their dates across all templates: each copy is dated at its template's next date, which
// then moves one period on (from the old next date, not from today). A template without recurrence
// issues once and is never due again.
//
// For each copy, in this order:
// 1. the copy (the next free number of the stem of its own date, unpaid, no links, no deposit
//    deduction, empty e-mail log) and the template's new next date are saved together; when that
//    save fails both are taken back and the pass stops, so nothing is issued that the store does not
//    hold;
// 2. when the account is set up and the template's client has an address, the copy's PDF is mailed
//    to that client with the account's own address as blind copy, in the words of the manual e-mail;
// 3. after the server has accepted it, the sending is logged in the copy and saved.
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
        // For start(): the timers, the wake-ups, and where failures are told (each may be null).
        TaskScheduler *scheduler = nullptr;
        PowerEvents *power = nullptr;
        UserNotifier *notifier = nullptr;
    };

    // How often a running program looks for templates that have fallen due.
    static constexpr double kCheckIntervalSeconds = 3600;
    // How long after a wake it looks (the network is given a moment to come back for the mails).
    static constexpr double kAfterWakeSeconds = 60;

    explicit RecurringRun(const Services &services, QObject *parent = nullptr);

    // A pass now, then one every kCheckIntervalSeconds and one kAfterWakeSeconds after each wake.
    // Only the first call starts the timers.
    void start();

    // One pass. Refused (false) while an earlier pass is still under way, its mails included: passes
    // never overlap.
    bool run();
    bool isRunning() const { return m_running; }

signals:
    // The pass is over and every mail it started has its answer. `issued` copies were made.
    void finished(int issued);

private:
    // The due template with the earliest next date (the first in the store's order among equal
    // dates); null when none is due on `today`.
    static InvoicePtr earliestDue(const QList<InvoicePtr> &templates, const QDate &today);
    // Issues the copy of a due template; null when it could not be saved.
    InvoicePtr issue(Invoice &recurringTemplate);
    void mail(const InvoicePtr &copy);
    void notify(const QString &identifier, const QString &title, const QString &body);
    void finishIfDone();

    Services m_s;
    bool m_started = false;
    bool m_running = false;
    bool m_loopDone = false;
    int m_pendingMails = 0;
    int m_issued = 0;
};

// The copy of a recurring template issued on `base` (the template's next date) with `number`, not
// yet inserted: the template's seller, buyer, lines (without the lines that deduct a deposit: the
// deposit was deducted once, by the template), VAT, currency, payment data, notes, client, language
// and delivery method; dated `base` (due after the payment term of `dueDays`); variable symbol from
// the number, one that none of `documents` carries; no specific symbol, related document, linked
// projects, recurrence or e-mail log; unpaid; created now.
InvoicePtr makeRecurringCopy(const Invoice &recurringTemplate, const QString &number,
                             const QList<InvoicePtr> &documents, const QDateTime &base, qint64 dueDays,
                             const Clock &clock);

} // namespace tolm
