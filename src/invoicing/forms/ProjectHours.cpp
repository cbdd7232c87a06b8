/*
 * Works out which tracked project time the existing documents already bill, and from that the
 * projects, hours, lines and captions a new document offers. The ProjectBilling constructor reads
 * all documents once. It finds when quote lines were offered and which invoices a credit note
 * takes back whole, then files one Billed record per invoice or proforma under each project it
 * links, newest first. isBilled judges each session against those records and the project's
 * payment mark, and the free functions build on it, so a default ProjectBilling knows no
 * documents.
 */
#include "invoicing/forms/ProjectHours.h"

#include "invoicing/forms/FormAmounts.h"
#include "model/Formatting.h"
#include "model/UuidText.h"
#include "model/WorkSession.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tolm {

namespace {

// When each line of a quote was offered: an invoice made from a quote carries the quote's lines
// with their ids, and line ids are never made twice. Duplicated quotes share the ids too; the
// earliest one is when the hours were counted.
QHash<QUuid, QDateTime> quotedLineMoments(const QList<InvoicePtr> &documents)
{
    QHash<QUuid, QDateTime> moments;
    for (const InvoicePtr &document : documents) {
        if (!document || document->isDeleted() || document->type() != InvoiceType::quote)
            continue;
        for (const InvoiceLineItem &line : document->lineItems()) {
            const auto known = moments.constFind(line.id);
            // Keeps the earliest creation moment per line id, so a later duplicate of a quote does
            // not move it.
            if (known == moments.cend() || document->createdAt() < *known)
                moments.insert(line.id, document->createdAt());
        }
    }
    return moments;
}

// The moment up to which a document counted its projects' sessions: when it was made, or, for an
// invoice made from a quote, when the quote was made (the hours on its lines are the quote's).
QDateTime countedAt(const Invoice &document, const QHash<QUuid, QDateTime> &quotedLines)
{
    QDateTime moment = document.createdAt();
    if (document.type() != InvoiceType::invoice)
        return moment;
    for (const InvoiceLineItem &line : document.lineItems()) {
        const auto quoted = quotedLines.constFind(line.id);
        // Only invoices take the earliest quote moment among their lines, and only when it
        // precedes their own creation.
        if (quoted != quotedLines.cend() && *quoted < moment)
            moment = *quoted;
    }
    return moment;
}

// Whether a credit note takes back the whole invoice: it names the invoice and credits exactly its
// priced lines (the same line ids, quantities and rates at the negated prices), nothing more.
bool reversesWholly(const Invoice &creditNote, const Invoice &invoice)
{
    if (creditNote.relatedInvoiceNumber() != invoice.number())
        return false;
    const auto priced = [](const Invoice &document) {
        QHash<QUuid, InvoiceLineItem> lines;
        for (const InvoiceLineItem &line : document.lineItems()) {
            if (!line.isHeader)
                lines.insert(line.id, line);
        }
        return lines;
    };
    const QHash<QUuid, InvoiceLineItem> billed = priced(invoice);
    const QHash<QUuid, InvoiceLineItem> credited = priced(creditNote);
    // An invoice with no priced lines is never reversed, and a differing count means the note
    // credits more or less than the invoice.
    if (billed.isEmpty() || billed.size() != credited.size())
        return false;
    for (auto line = billed.cbegin(); line != billed.cend(); ++line) {
        const auto credit = credited.constFind(line.key());
        // Doubles are compared exactly: an invoice line of 2 at 50.00 is taken back only by a line
        // with the same id, quantity 2, price -50.00 and the same VAT rate.
        if (credit == credited.cend() || credit->quantity != line->quantity || credit->unitPrice != -line->unitPrice
            || credit->vatRate != line->vatRate)
            return false;
    }
    return true;
}

} // namespace

ProjectBilling::ProjectBilling(const QList<InvoicePtr> &documents)
{
    // Quote moments and credit notes are gathered first because every invoice is checked against
    // all of them.
    const QHash<QUuid, QDateTime> quotedLines = quotedLineMoments(documents);
    QList<InvoicePtr> creditNotes;
    for (const InvoicePtr &document : documents) {
        if (document && !document->isDeleted() && document->type() == InvoiceType::creditNote)
            creditNotes.append(document);
    }
    for (const InvoicePtr &document : documents) {
        if (!document || document->isDeleted())
            continue;
        const InvoiceType type = document->type();
        if (type != InvoiceType::invoice && type != InvoiceType::proforma)
            continue;
        if (document->linkedProjectIds().isEmpty())
            continue;
        // Only invoices can be reversed; a proforma keeps billing even when a credit note names
        // its number.
        const bool reversed = type == InvoiceType::invoice
            && std::any_of(creditNotes.cbegin(), creditNotes.cend(),
                           [&](const InvoicePtr &note) { return reversesWholly(*note, *document); });
        // The record holds the counted moment, not the creation date, and its paidAt stays empty
        // for an unpaid document.
        const Billed billed{countedAt(*document, quotedLines), document->number(),
                            document->isPaid() ? document->paidAt() : std::nullopt, reversed};
        for (const QString &text : document->linkedProjectIds()) {
            if (const std::optional<QUuid> id = uuidFromText(text))
                m_byProject[*id].append(billed);
        }
    }
    for (QList<Billed> &list : m_byProject)
        std::stable_sort(list.begin(), list.end(),
                         [](const Billed &a, const Billed &b) { return a.createdAt > b.createdAt; });
}

bool ProjectBilling::isBilled(const FCPProject &project, const WorkSession &session) const
{
    const QList<Billed> documents = documentsOf(project);
    // A running session, with no end yet, is never billed by a document; an ended one is billed by
    // any unreversed document counted at or after its end.
    if (session.endedAt()) {
        for (const Billed &document : documents) {
            if (!document.reversed && *session.endedAt() <= document.createdAt)
                return true;
        }
    }
    if (!project.isPaid())
        return false;
    // Paid without a moment settles every session.
    if (!project.paidAt())
        return true;
    const QDateTime paidAt = *project.paidAt();
    // Reversed documents count here too: a document paid at exactly the project's payment moment
    // means the mark came from it and settles nothing beyond the documents above.
    const bool paidThroughDocument = std::any_of(documents.cbegin(), documents.cend(),
                                                 [&paidAt](const Billed &d) { return d.paidAt == paidAt; });
    return !paidThroughDocument && session.startedAt() <= paidAt;
}

bool ProjectBilling::hasUnbilledTime(const FCPProject &project) const
{
    // Such a project is settled whole, so it never has unbilled time.
    if (project.isPaid() && !project.paidAt())
        return false;
    const auto sessions = project.sessions();
    // Without sessions the project counts as open only while unpaid and every document linking it
    // is reversed, which also holds when none links it.
    if (sessions.isEmpty()) {
        const QList<Billed> documents = documentsOf(project);
        return !project.isPaid()
            && std::all_of(documents.cbegin(), documents.cend(), [](const Billed &d) { return d.reversed; });
    }
    return std::any_of(sessions.cbegin(), sessions.cend(),
                       [&](const SessionPtr &session) { return !isBilled(project, *session); });
}

QString ProjectBilling::latestDocumentNumber(const FCPProject &project) const
{
    const QList<Billed> documents = documentsOf(project);
    // Because the list is newest first by counted moment, this finds the latest unreversed
    // document.
    const auto billing = std::find_if(documents.cbegin(), documents.cend(), [](const Billed &d) { return !d.reversed; });
    return billing == documents.cend() ? QString() : billing->number;
}

QList<ProjectPtr> unpaidProjects(const Client &client, const QList<ProjectPtr> &projects,
                                 const ProjectBilling &billing)
{
    const QStringList groups = client.assignedGroupNames();
    QList<ProjectPtr> result;
    for (const ProjectPtr &project : projects) {
        // A project without a group name, or whose group text is not among the client's assigned
        // groups, is not the client's.
        if (!project || !project->eventName() || !groups.contains(*project->eventName()))
            continue;
        if (billing.hasUnbilledTime(*project))
            result.append(project);
    }
    return result;
}

double billableSeconds(const FCPProject &project, const ProjectBilling &billing)
{
    double seconds = 0;
    for (const SessionPtr &session : project.sessions()) {
        // Only sessions that no document or payment mark has billed add their active duration.
        if (!billing.isBilled(project, *session))
            seconds += session->activeDuration();
    }
    return seconds;
}

double billableHours(const FCPProject &project, const ProjectBilling &billing)
{
    const double seconds = billableSeconds(project, billing);
    // Non-finite or non-positive totals give 0, so the minimum below applies only to real tracked
    // time.
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    // Hundredths of an hour are seconds / 36, which keeps exact halves exact (7290 s is 202.5).
    const double hours = std::round(seconds / 36.0) / 100.0;
    // Any positive time bills at least 0.01 h: 10 s gives round(0.28) = 0, raised to 0.01; 7290 s
    // gives 203 / 100 = 2.03.
    return std::max(hours, 0.01);
}

InvoiceLineItem projectLineItem(const FCPProject &project, const ProjectBilling &billing)
{
    InvoiceLineItem line;
    line.id = QUuid::createUuid();
    line.description = project.name();
    line.quantity = billableHours(project, billing);
    line.unit = hoursUnit();
    line.unitPrice = project.hourlyRate().value_or(0.0);
    return line;
}

QString projectRowCaption(const FCPProject &project, const QString &currencySymbol, const ProjectBilling &billing)
{
    QString caption = durationShortText(project.totalDuration());
    if (project.hourlyRate())
        caption += QStringLiteral(" · ") + formAmountText(currencySymbol, project.earnings().value_or(0.0));
    const QString number = billing.latestDocumentNumber(project);
    // The translation context is the checklist widget's, so this text is translated along with
    // that widget's strings.
    if (!number.isEmpty())
        caption += QStringLiteral(" · ")
            + QCoreApplication::translate("tolm::ProjectChecklistWidget", "časť na doklade %1").arg(number);
    return caption;
}

QString hoursUnit()
{
    return QCoreApplication::translate("tolm::LineItems", "hod.", "unit of hours of a document line");
}

} // namespace tolm
