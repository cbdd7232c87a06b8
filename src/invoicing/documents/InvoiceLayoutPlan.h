#pragma once

#include "invoicing/documents/InfoColumnLayout.h"
#include "invoicing/documents/InvoicePdfContent.h"
#include "invoicing/documents/InvoiceTextPlaces.h"
#include "invoicing/documents/InvoiceTotalsLayout.h"

#include <QList>

namespace tolm {

// Fixed geometry of the invoice pages, in points from the bottom-left corner of an A4 page.
namespace invoicePage {
inline constexpr double kWidth = 595;
inline constexpr double kHeight = 842;
inline constexpr double kLeft = 44;
inline constexpr double kRight = 551;
inline constexpr double kContentWidth = kRight - kLeft;
inline constexpr double kTop = 798;        // first content of every page
inline constexpr double kTitleRuleY = 724; // the rule under the title and number of page 1
inline constexpr double kColumnsTop = 708; // the information columns of page 1
// The three information columns: supplier, customer, dates and payment.
inline constexpr double kSellerColumnX = 44;
inline constexpr double kBuyerColumnX = 213;
inline constexpr double kDatesColumnX = 382;
inline constexpr double kPartyColumnWidth = 159;
inline constexpr double kDatesColumnWidth = 169;
inline constexpr double kContinuationHeaderHeight = 40;
inline constexpr double kTableHeaderHeight = 18; // band and the gap below it
inline constexpr double kTableRowHeight = 17;
inline constexpr double kLowestTableRow = 194; // no row ends below this
inline constexpr double kGapAfterTable = 14;
inline constexpr double kLowestTotalsStart = 346; // the totals need this much of the page
// The totals block ends no lower than this, so that it stays clear of the stamp above the
// signature line, which the closing blocks keep at 174 or higher.
inline constexpr double kLowestTotalsEnd = 224;
} // namespace invoicePage

// Where everything of one document goes. The page count and the drawing both follow this plan,
// so the total printed in the footers is always the number of pages drawn.
struct InvoiceLayoutPlan {
    struct Placement {
        int page = 1;
        double top = 0; // y of the top edge
    };

    TitlePlaces title;
    InfoColumnLayout sellerColumn;
    InfoColumnLayout buyerColumn;
    InfoColumnLayout datesColumn;
    double columnsBottom = 0; // y below the information columns, after their gap
    std::optional<double> registerTop;
    double headerRuleY = 0; // the rule under the columns (and the register line)
    std::optional<double> relatedTop;
    QList<Placement> tableHeaders; // one per page the table is on
    QList<Placement> rows;         // one per table row, in order
    Placement closingRule;         // the rule under the last row
    Placement totals;              // the top of the totals block
    TotalsLayout totalsBlock;      // on the totals' page
    int pageCount = 1;
};

// Height of the totals block, its closing gap included. The notes under it need no room of their
// own: they stand on the left, clear of the signature and stamp on the right.
double totalsBlockHeight(const InvoicePdfContent &content);
double totalsBlockHeight(const InvoicePdfContent &content, const PdfTextMeasure &measure);

// The plan of a document. The information columns are as tall as their rows' lines: a long name or
// address takes more lines and moves everything below it down.
InvoiceLayoutPlan planInvoiceLayout(const InvoicePdfContent &content);
InvoiceLayoutPlan planInvoiceLayout(const InvoicePdfContent &content, const PdfTextMeasure &measure);

} // namespace tolm
