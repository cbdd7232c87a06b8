/*
 * Plans where every part of an invoice goes before anything is drawn, walking a y coordinate down
 * the page. It measures the title and the three information columns, then passes the optional
 * register line, the header rule, the optional related-document line and the item table. The table
 * breaks onto a new page whenever a row would end too low. The totals block is kept whole by
 * moving it to a fresh page when it does not fit. The overloads without a PdfTextMeasure build a
 * default one and delegate.
 */
#include "invoicing/documents/InvoiceLayoutPlan.h"

#include "pdf/PdfTextMeasure.h"

#include <algorithm>

namespace tolm {

using namespace invoicePage;

namespace {

constexpr double kColumnsGap = 10;
constexpr double kRegisterHeight = 24;
constexpr double kRuleGap = 16;
constexpr double kRelatedHeight = 20;

// Where the content of a continued page starts, below its header.
constexpr double kContinuedPageTop = kTop - kContinuationHeaderHeight;

} // namespace

double totalsBlockHeight(const InvoicePdfContent &content)
{
    const PdfTextMeasure measure;
    return totalsBlockHeight(content, measure);
}

double totalsBlockHeight(const InvoicePdfContent &content, const PdfTextMeasure &measure)
{
    // Laying the totals out with their top at 0 puts everything below zero, so the negated bottom
    // is the height: a bottom of -130 gives 130.
    return -layOutTotals(content, 0, measure).bottom;
}

InvoiceLayoutPlan planInvoiceLayout(const InvoicePdfContent &content)
{
    const PdfTextMeasure measure;
    return planInvoiceLayout(content, measure);
}

InvoiceLayoutPlan planInvoiceLayout(const InvoicePdfContent &content, const PdfTextMeasure &measure)
{
    InvoiceLayoutPlan plan;
    plan.title = titlePlaces(content.title, measure);
    plan.sellerColumn = layOutInfoColumn(content.sellerRows, kPartyColumnWidth, measure);
    plan.buyerColumn = layOutInfoColumn(content.buyerRows, kPartyColumnWidth, measure);
    plan.datesColumn = layOutInfoColumn(content.datesRows, kDatesColumnWidth, measure);
    // The columns sit side by side, so the tallest one decides where the content below them
    // starts.
    const double columns = std::max({plan.sellerColumn.height, plan.buyerColumn.height, plan.datesColumn.height});
    double y = kColumnsTop - columns - kColumnsGap;
    plan.columnsBottom = y;
    if (!content.registerLine.isEmpty()) {
        plan.registerTop = y;
        y -= kRegisterHeight;
    }
    plan.headerRuleY = y;
    y -= kRuleGap;
    if (!content.relatedDocumentLine.isEmpty()) {
        plan.relatedTop = y;
        y -= kRelatedHeight;
    }

    int page = 1;
    plan.tableHeaders.append({page, y});
    y -= kTableHeaderHeight;
    for (qsizetype i = 0; i < content.rows.size(); ++i) {
        // A row that would end below kLowestTableRow opens a new page with its own table header.
        // With y at 205, 205 - 17 = 188 < 194, so the header goes to 758 on the next page and the
        // row to 740.
        if (y - kTableRowHeight < kLowestTableRow) {
            ++page;
            plan.tableHeaders.append({page, kContinuedPageTop});
            y = kContinuedPageTop - kTableHeaderHeight;
        }
        plan.rows.append({page, y});
        y -= kTableRowHeight;
    }
    // With no rows at all, the closing rule sits on page 1 directly under the table header.
    plan.closingRule = {page, y};
    y -= kGapAfterTable;

    // The totals and everything after them stay together on the last page.
    const double needed = std::max(kLowestTotalsStart, kLowestTotalsEnd + totalsBlockHeight(content, measure));
    if (y < needed) {
        ++page;
        y = kContinuedPageTop;
    }
    plan.totals = {page, y};
    plan.totalsBlock = layOutTotals(content, y, measure);
    plan.pageCount = page;
    return plan;
}

} // namespace tolm
