// Rendering invoice PDFs: a one-page and a ten-page document. Reports the time per document and,
// as "per_page", the time per page. Goal: a one-page invoice in at most 5 ms warm, also when its
// text needs font subsets no earlier document had (BM_RenderOnePageInvoiceOfNewText).
#include "invoicing/documents/InvoicePdf.h"
#include "model/Invoice.h"
#include "model/ScopedSharedAppSettings.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

namespace {

// Encodes a 600 × 160 image of one solid colour as PNG in memory. It runs outside the timed loops,
// so only the use of the logo is measured.
QByteArray logoBytes()
{
    QImage image(600, 160, QImage::Format_ARGB32);
    image.fill(QColor(0x1f, 0x3a, 0x5f));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds a VAT-paying invoice with fixed Slovak seller and buyer fields and `items` identical
// lines of 7.5 hod. at 45. Only the count and the day in each description differ.
std::shared_ptr<tolm::Invoice> invoiceWithItems(int items)
{
    tolm::Invoice::Fields fields;
    fields.typeRaw = QStringLiteral("invoice");
    fields.number = QStringLiteral("F2024017");
    fields.issueDate = QDateTime(QDate(2024, 3, 12), QTime(10, 0));
    fields.deliveryDate = fields.issueDate;
    fields.dueDate = fields.issueDate.addDays(14);
    fields.sellerName = QStringLiteral("Štúdio Ďurčo s.r.o.");
    fields.sellerAddress = QStringLiteral("Šancová 42, Bratislava, 831 04");
    fields.sellerICO = QStringLiteral("51234567");
    fields.sellerDIC = QStringLiteral("2120987654");
    fields.sellerICDPH = QStringLiteral("SK2120987654");
    fields.sellerIBAN = QStringLiteral("SK31 1200 0000 1987 4263 7541");
    fields.sellerEmail = QStringLiteral("studio@durco.sk");
    fields.buyerCompany = QStringLiteral("Kaviareň Žltá ruža s.r.o.");
    fields.buyerAddress = QStringLiteral("Hlavná 18, Košice, 040 01");
    fields.buyerCountry = QStringLiteral("SK");
    fields.isVatPayer = true;
    fields.vatRate = 20;
    fields.currency = QStringLiteral("EUR");
    fields.paymentMethod = QStringLiteral("Bankový prevod");
    fields.variableSymbol = QStringLiteral("2024017");
    fields.notes = QStringLiteral("Ďakujeme za spoluprácu.");
    // The items are stored after creation. Any result other than Written aborts the program
    // through qFatal, rather than benchmarking a document without lines.
    const std::shared_ptr<tolm::Invoice> invoice = tolm::Invoice::create(fields);
    QList<tolm::InvoiceLineItem> lines;
    for (int i = 0; i < items; ++i) {
        tolm::InvoiceLineItem line;
        // Each line gets a fresh UUID, so two invoices built by this function never share line
        // ids.
        line.id = QUuid::createUuid();
        line.description = QStringLiteral("Strih videa, deň %1").arg(i + 1);
        line.quantity = 7.5;
        line.unit = QStringLiteral("hod.");
        line.unitPrice = 45;
        lines.append(line);
    }
    if (invoice->setLineItems(lines) != tolm::ListWrite::Written)
        qFatal("line items could not be stored");
    return invoice;
}

// The shortest document of item rows that fills `pages` pages.
std::shared_ptr<tolm::Invoice> invoiceOfPages(int pages)
{
    const tolm::InvoiceL10n labels = tolm::makeInvoiceL10n(QStringLiteral("sk"));
    // A linear search starting at 8 items, adding one item at a time and rebuilding the invoice
    // each time. The first invoice whose Slovak layout reaches `pages` is returned. For one page
    // that is normally the 8-item invoice itself.
    for (int items = 8;; ++items) {
        std::shared_ptr<tolm::Invoice> invoice = invoiceWithItems(items);
        if (tolm::countInvoicePages(*invoice, labels) >= pages)
            return invoice;
    }
}

void renderDocument(benchmark::State &state, int expectedPages)
{
    // The shared settings stay in place for the whole benchmark, including the page search and
    // every render.
    tolm::ScopedSharedAppSettings settings;
    const std::shared_ptr<tolm::Invoice> invoice = invoiceOfPages(expectedPages);
    tolm::InvoicePdfOptions options;
    options.logo = logoBytes();
    int pages = 0;
    for (auto _ : state) {
        const tolm::InvoicePdfResult result = tolm::renderInvoicePDF(*invoice, options);
        if (!result.isOk()) {
            state.SkipWithError("rendering failed");
            break;
        }
        // Only the last render's page count is kept and checked after the loop.
        pages = result.pageCount();
        benchmark::DoNotOptimize(result.bytes().constData());
    }
    // The page check runs after timing, so a search that overshot (for example 11 pages) marks the
    // run as failed.
    if (pages != expectedPages)
        state.SkipWithError("unexpected page count");
    state.counters["pages"] = pages;
    // kIsIterationInvariantRate turns pages into pages per second over all iterations, and kInvert
    // flips that to seconds per page. For example, 10 pages in 20 ms per document reports 2 ms per
    // page.
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RenderOnePageInvoice(benchmark::State &state)
{
    renderDocument(state, 1);
}
BENCHMARK(BM_RenderOnePageInvoice)->Unit(benchmark::kMillisecond);

// One-page invoices that each use another set of characters (the buyer's name takes letters by the
// bits of its number), so that no font subset made for an earlier document fits: what a new
// document costs when only the fonts and the logo are reused.
void BM_RenderOnePageInvoiceOfNewText(benchmark::State &state)
{
    tolm::ScopedSharedAppSettings settings;
    QList<std::shared_ptr<tolm::Invoice>> invoices;
    // Each number i from 0 to 255 adds the letters Q to X for its set bits. For example, i = 5
    // (bits 0 and 2) gives "Odberateľ QS", and i = 0 leaves the bare prefix, so all 256 names
    // differ.
    for (int i = 0; i < 256; ++i) {
        QString name = QStringLiteral("Odberateľ ");
        for (int bit = 0; bit < 8; ++bit) {
            if (i & (1 << bit))
                name.append(QChar(u'Q' + bit));
        }
        // Fields and lines are copied from two freshly built 8-item invoices; only the buyer's
        // name is replaced.
        tolm::Invoice::Fields fields = invoiceWithItems(8)->fields();
        fields.buyerCompany = name;
        invoices.append(tolm::Invoice::create(fields));
        if (invoices.last()->setLineItems(invoiceWithItems(8)->lineItems()) != tolm::ListWrite::Written)
            qFatal("line items could not be stored");
    }
    tolm::InvoicePdfOptions options;
    options.logo = logoBytes();
    qsizetype next = 0;
    for (auto _ : state) {
        const tolm::InvoicePdfResult result = tolm::renderInvoicePDF(*invoices[next], options);
        // The documents are used round-robin, returning to the first after 256.
        next = (next + 1) % invoices.size();
        // A second page also ends the run, since the goal is a one-page document.
        if (!result.isOk() || result.pageCount() != 1) {
            state.SkipWithError("rendering failed");
            break;
        }
        benchmark::DoNotOptimize(result.bytes().constData());
    }
}
BENCHMARK(BM_RenderOnePageInvoiceOfNewText)->Unit(benchmark::kMillisecond);

void BM_RenderTenPageInvoice(benchmark::State &state)
{
    renderDocument(state, 10);
}
BENCHMARK(BM_RenderTenPageInvoice)->Unit(benchmark::kMillisecond);

} // namespace
