#pragma once

// A store file in a throw-away folder, in-memory settings of a Slovak VAT payer and a clock that
// stands on 14 March 2025 at 10:30, with helpers that store clients, tracked projects and documents.
#include "model/AppSettings.h"
#include "model/Client.h"
#include "model/FCPProject.h"
#include "model/Invoice.h"
#include "model/MemoryPreferences.h"
#include "model/ModelContext.h"
#include "model/WorkSession.h"
#include "platform/fake/FakeClock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tolm::test {

class FormsFixture : public ::testing::Test {
protected:
    FormsFixture();

    // A stored client whose projects are those of `groups`.
    ClientPtr addClient(const QString &name, const std::optional<QString> &company, const QStringList &groups,
                        const QDateTime &createdAt = {});
    // A stored project of a group, with one finished session per entry of `sessionSeconds`, the
    // sessions starting on consecutive days from 1 March 2025.
    ProjectPtr addProject(const QString &name, const std::optional<QString> &group, std::optional<double> rate,
                          const QList<double> &sessionSeconds);
    // Adds a finished session to a project.
    void addSession(const ProjectPtr &project, const QDateTime &start, double seconds);
    // A stored document of a type with lines; the other fields as a new document of these settings.
    InvoicePtr addDocument(InvoiceType type, const QString &number, const QList<InvoiceLineItem> &lines,
                           const ClientPtr &client = nullptr, bool paid = false);
    // Makes every save of new documents fail, as a full or read-only disk would.
    void refuseNewDocuments();
    void refuseDocumentChanges();

    static InvoiceLineItem line(const QString &description, double quantity, double unitPrice,
                                std::optional<double> vatRate = std::nullopt);
    static InvoiceLineItem heading(const QString &text);

    QList<InvoicePtr> storedDocuments();

    QTemporaryDir dir;
    FakeClock clock{QDateTime(QDate(2025, 3, 14), QTime(10, 30))};
    MemoryPreferences preferences;
    AppSettings settings{preferences, clock};
    std::unique_ptr<ModelContext> context;

private:
    void runSql(const char *sql);
};

} // namespace tolm::test
