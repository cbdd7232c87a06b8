/*
 * Gives each fixed text on the invoice page its font, box, alignment and smallest size, as
 * TextPlace values the painter draws. The item table has two column sets: a VAT payer's set
 * includes a VAT rate column and the other set has it at zero width. Each set spans 507 points
 * from the left margin, and a cell's box is its column narrowed by an inset. The title is fitted
 * with PdfTextMeasure, and the number below it moves down when the title takes two lines.
 */
#include "invoicing/documents/InvoiceTextPlaces.h"

#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "pdf/DocumentFonts.h"
#include "pdf/PdfTextMeasure.h"

#include <algorithm>

namespace tolm {

using namespace invoicePage;

namespace {

// The smallest sizes one-line captions (table headers, strip captions) and the strip's values are
// set in to fit their boxes.
constexpr double kSmallestCaptionSize = 5;
constexpr double kSmallestStripValueSize = 7;

// The title runs from here to the right margin in at most kTitleLines lines, at a size from 17
// down to 11.
constexpr double kTitleX = 272.15;
constexpr double kTitleWidth = kRight - kTitleX;
constexpr double kTitleSize = 17;
constexpr double kSmallestTitleSize = 11;
constexpr double kTitleLineHeight = 20; // also the height of the number's box
constexpr int kTitleLines = 2;
constexpr double kNumberTop = 776;

struct ColumnGeometry {
    double x; // offset from the left margin
    double width;
    Qt::Alignment alignment;
    double textInset = 6; // how much narrower the text box is than the column
};

// In the order of TableColumn.
constexpr ColumnGeometry kVatColumns[] = {
    {0, 192.66, Qt::AlignLeft},   {192.66, 36, Qt::AlignRight},   {228.66, 36, Qt::AlignHCenter},
    {264.66, 68, Qt::AlignRight}, {332.66, 34, Qt::AlignHCenter}, {366.66, 140.34, Qt::AlignRight, 12},
};
// Same order as the VAT set, with a zero-width VAT rate entry that makes hasTableColumn false.
// Both sets total 507 (366.66 + 140.34, 374.94 + 132.06).
constexpr ColumnGeometry kPlainColumns[] = {
    {0, 212.94, Qt::AlignLeft},   {212.94, 46, Qt::AlignRight}, {258.94, 42, Qt::AlignHCenter},
    {300.94, 74, Qt::AlignRight}, {0, 0, Qt::AlignHCenter},     {374.94, 132.06, Qt::AlignRight, 12},
};

// Indexing by int(column) relies on both arrays following TableColumn's declared order.
const ColumnGeometry &geometry(bool isVatPayer, TableColumn column)
{
    return (isVatPayer ? kVatColumns : kPlainColumns)[int(column)];
}

// Each cell starts where the previous one ends (294.06 = 192.66 + 101.4), and the widths again
// total 507.
constexpr double kStripCellX[kStripCells] = {0, 192.66, 294.06, 400.53};
constexpr double kStripCellWidth[kStripCells] = {192.66, 101.4, 106.47, 106.47};

} // namespace

bool hasTableColumn(bool isVatPayer, TableColumn column) { return geometry(isVatPayer, column).width > 0; }

TextPlace tableCellPlace(bool isVatPayer, TableColumn column, double rowTop, const QFont &font, double smallestSize)
{
    const ColumnGeometry &c = geometry(isVatPayer, column);
    // For example, a VAT payer's line total box starts at kLeft + 370.66 and is 128.34 wide
    // (140.34 − 12).
    return {font, {kLeft + c.x + 4, rowTop - kTableRowHeight + 3, c.width - c.textInset, 11}, c.alignment,
            smallestSize};
}

TextPlace tableHeaderPlace(bool isVatPayer, TableColumn column, double bandTop)
{
    TextPlace place = tableCellPlace(isVatPayer, column, bandTop, documentFont(7, true), kSmallestCaptionSize);
    // The header keeps the cell's column and alignment but sits 14 below the band top, in bold 7
    // point that may shrink to 5.
    place.box.y = bandTop - 14;
    return place;
}

QString tableHeaderLabel(const InvoiceL10n &labels, bool isVatPayer, TableColumn column)
{
    switch (column) {
    case TableColumn::description:
        return labels.descHeader;
    case TableColumn::quantity:
        return labels.qtyHeader;
    case TableColumn::unit:
        return labels.unitHeader;
    case TableColumn::unitPrice:
        return isVatPayer ? labels.priceExclVatHeader() : labels.priceHeader;
    case TableColumn::vatRate:
        return isVatPayer ? labels.vatLabel : QString();
    case TableColumn::lineTotal:
        return isVatPayer ? labels.totalInclVatHeader() : labels.totalHeader;
    }
    return {};
}

TitlePlaces titlePlaces(const QString &title, const PdfTextMeasure &measure)
{
    const PdfTextMeasure::SizedLines sized =
        measure.linesWithin(title, documentFont(kTitleSize, true), kTitleWidth, kTitleLines, kSmallestTitleSize);
    // Each extra line lowers both boxes by 20: two lines make the title box 40 high and move the
    // number's box from 756 to 736. Clamping at 1 treats an empty result as one line.
    const double lowered = double(std::max<qsizetype>(sized.lines.size(), 1) - 1) * kTitleLineHeight;
    return {{documentFont(sized.size, true),
             {kTitleX, kTop - kTitleLineHeight - lowered, kTitleWidth, kTitleLineHeight + lowered},
             Qt::AlignRight},
            {documentFont(13), {kTitleX, kNumberTop - kTitleLineHeight - lowered, kTitleWidth, kTitleLineHeight},
             Qt::AlignRight}};
}

TextPlace infoColumnTitlePlace(double x, double width)
{
    return {documentFont(6.5, true), {x, kColumnsTop - 11, width, 11}};
}

TextPlace registerLinePlace(double top) { return {documentFont(7), {kLeft, top - 20, 328, 20}}; }

TextPlace relatedLinePlace(double top) { return {documentFont(8.5), {kLeft, top - 14, kContentWidth, 14}}; }

TextPlace vatNotePlace(double top) { return {documentFont(8), {kLeft, top - 12, 304.2, 12}}; }

TextPlace settlementNotePlace(double top)
{
    return {documentFont(7.5), {341, top - 12, kRight - 341, 12}, Qt::AlignRight};
}

TextPlace signatureLabelPlace(double lineY)
{
    return {documentFont(7), {322.85, lineY - 14, 223.08, 12}, Qt::AlignHCenter};
}

StripCellPlaces stripCellPlaces(int cell)
{
    // 10 of padding on each side: cell 1 starts at kLeft + 202.66 and is 81.4 wide.
    const double x = kLeft + kStripCellX[cell] + 10;
    const double width = kStripCellWidth[cell] - 20;
    return {{documentFont(7), {x, 68, width, 13}, Qt::AlignLeft, kSmallestCaptionSize},
            {documentFont(10.5, true), {x, 36, width, 20}, Qt::AlignLeft, kSmallestStripValueSize}};
}

TextPlace pageTextPlace() { return {documentFont(7.5), {kLeft, 8, kContentWidth, 16}, Qt::AlignRight}; }

QString pageText(const InvoiceL10n &labels, int page, int total)
{
    QString text = labels.pageLabel + u' ' + QString::number(page);
    // One page prints only its number; from two pages on, the total follows, as in "2/3".
    if (total >= 2)
        text += u'/' + QString::number(total);
    return text;
}

TextPlace continuationTitlePlace()
{
    return {documentFont(9, true), {kLeft, kTop - 16, kContentWidth, 16}, Qt::AlignRight};
}

QString continuationTitleText(const QString &title, const QString &number) { return title + QStringLiteral("  ") + number; }

} // namespace tolm
