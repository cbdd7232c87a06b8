#pragma once

#include "invoicing/documents/InvoiceL10n.h"
#include "pdf/PdfCanvas.h"

#include <array>

namespace tolm {

class PdfTextMeasure;

// Where the invoice pages set their texts: the face and size of each, its box and how it keeps to
// it. The drawing sets every text in its place from here, and the places that grow with their texts
// (the title, the totals rows) are sized by the layout plan from here too.

// The columns of the item table. A seller without VAT has no VAT rate column.
enum class TableColumn { description, quantity, unit, unitPrice, vatRate, lineTotal };
inline constexpr std::array kTableColumns = {TableColumn::description, TableColumn::quantity,
                                             TableColumn::unit,        TableColumn::unitPrice,
                                             TableColumn::vatRate,     TableColumn::lineTotal};

bool hasTableColumn(bool isVatPayer, TableColumn column);
// The text box of a cell in the row whose top is at rowTop, with the column's alignment.
TextPlace tableCellPlace(bool isVatPayer, TableColumn column, double rowTop, const QFont &font,
                         double smallestSize = 0);
// A column's header in the band whose top is at bandTop, and its label (a VAT payer's prices are
// headed as without VAT and the line totals as with it).
TextPlace tableHeaderPlace(bool isVatPayer, TableColumn column, double bandTop);
QString tableHeaderLabel(const InvoiceL10n &labels, bool isVatPayer, TableColumn column);

// The document title at the top right and the number under it. The title is set large on one line;
// a title too long for one line wraps onto a second, and the number moves down under it (set
// smaller only when two lines are not enough).
struct TitlePlaces {
    TextPlace title;
    TextPlace number;
};
TitlePlaces titlePlaces(const QString &title, const PdfTextMeasure &measure);

// The heading of an information column whose left edge is at x.
TextPlace infoColumnTitlePlace(double x, double width);
// The seller's register line and the line naming the related document, their tops at `top`.
TextPlace registerLinePlace(double top);
TextPlace relatedLinePlace(double top);
// The sentence about VAT on the left of the totals and the note under a deposit settlement.
TextPlace vatNotePlace(double top);
TextPlace settlementNotePlace(double top);
// The caption under the signature line at lineY.
TextPlace signatureLabelPlace(double lineY);

// A cell of the payment strip (0 to 3, left to right): its caption and its value.
struct StripCellPlaces {
    TextPlace label;
    TextPlace value;
};
inline constexpr int kStripCells = 4;
StripCellPlaces stripCellPlaces(int cell);

// The page text at the bottom right of every page ("Strana 2/3"; "Strana 1" on a document of one
// page), and the title and number at the top of pages 2 and later.
TextPlace pageTextPlace();
QString pageText(const InvoiceL10n &labels, int page, int total);
TextPlace continuationTitlePlace();
QString continuationTitleText(const QString &title, const QString &number);

} // namespace tolm
