/*
 * Draws one document's content onto A4 PDF pages at the positions planInvoiceLayout worked out.
 * renderInvoicePdfContent makes the plan once and hands the PDF writer to a short-lived
 * InvoicePainter. The painter draws the first-page header and then the item table across the pages
 * the plan assigns. The totals, notes, signature, QR code, payment strip and footer then go on the
 * last page. The painter tracks the current page itself, and every page change goes through
 * moveToPage. Lower on the page means a smaller y: the footer sits near 8 to 26, the header near
 * kTop.
 */
#include "invoicing/documents/InvoicePdfRenderer.h"

#include "pdf/DocumentColors.h"
#include "pdf/DocumentFonts.h"
#include "pdf/DocumentImages.h"
#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "pdf/PdfCanvas.h"
#include "pdf/PdfDocumentWriter.h"
#include "invoicing/documents/QrCode.h"

#include <algorithm>

namespace tolm {

using namespace invoicePage;

namespace {

// The smallest size the seller's contact line is set in to fit its box.
constexpr double kSmallestContactSize = 5.5;
// A unit is set no smaller than this; what still does not fit ends with an ellipsis. Numbers have
// no smallest size: a number is never cut.
constexpr double kSmallestUnitSize = 5;
constexpr double kSmallestNumberSize = 1;

// Holds one rendering's state: the canvas, the decoded images, the optional QR matrix and the
// current page; writer, content and plan are held by reference and must outlive it.
class InvoicePainter {
public:
    InvoicePainter(PdfDocumentWriter &pdf, const InvoicePdfContent &content, const InvoicePdfOptions &options,
                   const InvoiceLayoutPlan &plan)
        : m_pdf(pdf), m_canvas(pdf, kHeight), m_content(content), m_plan(plan),
          m_accent(documentColorFromHex(options.accentColorHex)), m_logo(decodeDocumentImage(options.logo)),
          m_stamp(decodeDocumentImage(options.stamp))
    {
        // Otherwise m_qrCode stays empty and drawPaymentQrCode draws nothing.
        if (options.showPaymentQR && !content.paymentQrPayload.isEmpty())
            m_qrCode = QrCodeMatrix::encode(content.paymentQrPayload.toUtf8());
    }

    void draw()
    {
        drawFirstPageHeader();
        drawItemTable();
        // The table may already have ended pages, so the rest is drawn on the totals page the plan
        // chose; QR, strip and footer use fixed low positions on that same page.
        moveToPage(m_plan.totals.page);
        // Notes and signature stack downward from the bottom edge drawTotals returns.
        double y = drawTotals();
        y = drawNotes(y);
        drawSignature(y);
        drawPaymentQrCode();
        drawPaymentStrip();
        drawLastPageFooter();
    }

private:
    void drawFirstPageHeader()
    {
        // A null image, meaning no logo or bytes that did not decode, is skipped; otherwise the
        // image hangs from the top-left corner.
        const FittedImage logo = fitDocumentImage(m_logo, kDocumentLogoBox.width(), kDocumentLogoBox.height());
        if (!logo.image.isNull())
            m_canvas.drawImage(logo.image, {kLeft, kTop - logo.height, logo.width, logo.height});

        m_canvas.drawText(m_content.title, m_plan.title.title, grey(0.12));
        m_canvas.drawText(m_content.number, m_plan.title.number, grey(0.4));
        m_canvas.drawLine(kLeft, kTitleRuleY, kRight, kTitleRuleY, grey(0.72), 0.5);

        const InvoiceL10n &labels = m_content.labels;
        drawInfoColumn(labels.supplierLabel, m_plan.sellerColumn, kSellerColumnX, kPartyColumnWidth);
        drawInfoColumn(labels.customerLabel, m_plan.buyerColumn, kBuyerColumnX, kPartyColumnWidth);
        drawInfoColumn(labels.datesLabel, m_plan.datesColumn, kDatesColumnX, kDatesColumnWidth);

        if (m_plan.registerTop)
            m_canvas.drawText(m_content.registerLine, registerLinePlace(*m_plan.registerTop), grey(0.5));
        m_canvas.drawLine(kLeft, m_plan.headerRuleY, kRight, m_plan.headerRuleY, grey(0.72), 0.5);
        if (m_plan.relatedTop)
            m_canvas.drawText(m_content.relatedDocumentLine, relatedLinePlace(*m_plan.relatedTop), grey(0.35));
    }

    void drawInfoColumn(const QString &title, const InfoColumnLayout &column, double x, double width)
    {
        // Each row moves down by the height the plan measured for it, so the drawing stays in step
        // with the plan's page count.
        double y = kColumnsTop;
        m_canvas.drawText(title, infoColumnTitlePlace(x, width), grey(0.46));
        y -= kInfoColumnTitleHeight;
        for (const InfoRowLayout &layout : column.rows) {
            const InfoRow &row = layout.row;
            if (!row.label.isEmpty()) {
                const LabelledRowTexts texts = labelledRowTexts(layout, x, y, width);
                m_canvas.drawText(texts.label.text, texts.label.place, row.bold ? grey(0.25) : grey(0.5));
                m_canvas.drawText(texts.value.text, texts.value.place, Qt::black);
            } else if (!row.value.isEmpty()) {
                // A name or an address line, on the lines the plan broke it into.
                const QFont font = documentFont(layout.fontSize, row.bold);
                // Each line's box is 12 high for bold and 10 otherwise, and the text may shrink to
                // 90% of the planned size. Lines are stepped by the planned lineHeight, not by the
                // box.
                const double box = row.bold ? 12 : 10;
                double top = y;
                for (const QString &line : layout.lines) {
                    m_canvas.drawFittedText(line, font, Qt::black, Qt::AlignLeft, {x, top - box, width, box},
                                            layout.fontSize * 0.9);
                    top -= layout.lineHeight;
                }
            }
            y -= layout.height;
        }
    }

    void drawItemTable()
    {
        const bool vat = m_content.isVatPayer;
        // Index of the next header band not yet drawn, so each band is drawn once though
        // drawHeadersUpTo runs before every row.
        qsizetype nextHeader = 0;
        // Counts only item rows, so headings do not break the alternation of backgrounds.
        int zebra = 0;
        // The accent mixed 8% into white: the default #121421 gives a red of 18/255 × 0.08 + 0.92
        // ≈ 0.926. The text colour is the accent at 80%.
        const QColor headingBackground = QColor::fromRgbF(
            m_accent.redF() * 0.08f + 0.92f, m_accent.greenF() * 0.08f + 0.92f, m_accent.blueF() * 0.08f + 0.92f);
        const QColor headingText = QColor::fromRgbF(m_accent.redF() * 0.8f, m_accent.greenF() * 0.8f,
                                                    m_accent.blueF() * 0.8f, m_accent.alphaF());
        const QFont cellFont = documentFont(8.5);
        const QFont boldCellFont = documentFont(8.5, true);

        // Draws every band planned up to `page`, switching pages as needed, in the accent darkened
        // by 0.2, with captions only for columns the VAT status keeps.
        auto drawHeadersUpTo = [&](int page) {
            while (nextHeader < m_plan.tableHeaders.size() && m_plan.tableHeaders[nextHeader].page <= page) {
                const InvoiceLayoutPlan::Placement band = m_plan.tableHeaders[nextHeader++];
                moveToPage(band.page);
                m_canvas.fillRoundedRect({kLeft, band.top - 17, kContentWidth, 17}, 2, darkenColor(m_accent, 0.2));
                for (TableColumn column : kTableColumns) {
                    if (hasTableColumn(vat, column))
                        m_canvas.drawText(tableHeaderLabel(m_content.labels, vat, column),
                                          tableHeaderPlace(vat, column, band.top), Qt::white);
                }
            }
        };

        drawHeadersUpTo(1);
        for (qsizetype i = 0; i < m_content.rows.size(); ++i) {
            const InvoiceTableRow &row = m_content.rows[i];
            // One placement per content row, in the same order, since the plan was made from this
            // content.
            const InvoiceLayoutPlan::Placement place = m_plan.rows[i];
            drawHeadersUpTo(place.page);
            const double top = place.top;
            if (row.isHeading) {
                m_canvas.fillRoundedRect({kLeft, top - 17, kContentWidth, 17}, 2, headingBackground);
                m_canvas.drawText(row.description, boldCellFont, headingText, Qt::AlignLeft, {50, top - 14, 497, 11});
                continue;
            }
            const QColor background = zebra % 2 == 0 ? QColor::fromRgbF(0.96f, 0.96f, 0.97f) : QColor(Qt::white);
            m_canvas.fillRoundedRect({kLeft, top - 17, kContentWidth, 17}, 2, background);
            m_canvas.drawText(row.description, tableCellPlace(vat, TableColumn::description, top, cellFont), Qt::black);
            drawNumberCell(row.quantity, cellFont, TableColumn::quantity, top);
            drawUnitCell(row.unit, cellFont, top);
            drawNumberCell(row.unitPrice, cellFont, TableColumn::unitPrice, top);
            if (vat)
                drawNumberCell(row.vatRate, cellFont, TableColumn::vatRate, top);
            drawNumberCell(row.total, boldCellFont, TableColumn::lineTotal, top);
            ++zebra;
        }
        // Bands planned after the last row are drawn first; the closing rule may fall on a later
        // page than the last row.
        drawHeadersUpTo(m_plan.closingRule.page);
        moveToPage(m_plan.closingRule.page);
        m_canvas.drawLine(kLeft, m_plan.closingRule.top, kRight, m_plan.closingRule.top, grey(0.65), 0.5);
    }

    // A number is set smaller until it fits its cell, never cut.
    void drawNumberCell(const QString &text, const QFont &font, TableColumn column, double rowTop)
    {
        // Passing kSmallestNumberSize lets the font shrink down to 1 point instead of the text
        // being cut.
        m_canvas.drawText(text, tableCellPlace(m_content.isVatPayer, column, rowTop, font, kSmallestNumberSize),
                          Qt::black);
    }

    // A unit is set smaller, down to kSmallestUnitSize, and then ends with an ellipsis.
    void drawUnitCell(const QString &unit, const QFont &font, double rowTop)
    {
        const TextPlace place = tableCellPlace(m_content.isVatPayer, TableColumn::unit, rowTop, font);
        // After shrinking to kSmallestUnitSize, a unit that still overflows is cut with an
        // ellipsis.
        m_canvas.drawFittedText(unit, font, Qt::black, place.alignment, place.box, kSmallestUnitSize,
                                PdfCanvas::Overflow::elide);
    }

    double drawTotals()
    {
        const TotalsLayout &totals = m_plan.totalsBlock;
        const auto drawRow = [this](const TotalsLayout::Row &row) {
            m_canvas.drawText(row.label.text, row.label.place, Qt::black);
            m_canvas.drawText(row.value.text, row.value.place, Qt::black);
        };
        if (totals.vatNote)
            m_canvas.drawText(totals.vatNote->text, totals.vatNote->place, grey(0.5));
        for (const TotalsLayout::Row &row : totals.rows)
            drawRow(row);
        m_canvas.drawLine(341, totals.grandTotalRuleY, kRight, totals.grandTotalRuleY, grey(0.4), 0.5);
        drawRow(totals.grandTotal);
        if (totals.settlement) {
            // settlementRuleY is dereferenced only when a settlement row exists, so the plan must
            // set both together.
            m_canvas.drawLine(341, *totals.settlementRuleY, kRight, *totals.settlementRuleY, grey(0.55), 0.4);
            drawRow(*totals.settlement);
        }
        if (totals.settlementNote)
            m_canvas.drawText(totals.settlementNote->text, totals.settlementNote->place, grey(0.45));
        return totals.bottom;
    }

    double drawNotes(double y)
    {
        if (m_content.notes.isEmpty())
            return y;
        // One 36-high box as wide as the VAT note's box; the next block starts 4 below it.
        m_canvas.drawText(m_content.notes, documentFont(8), grey(0.45), Qt::AlignLeft, {kLeft, y - 36, 304.2, 36});
        return y - 40;
    }

    void drawSignature(double y)
    {
        constexpr double lineX = 322.85;
        constexpr double lineWidth = 223.08;
        // The line sits 96 under y but never below 174, just above the QR frame's top at 172 (96 +
        // 76). For example, y 400 gives 304, while y 250 would give 154 and is held at 174.
        const double line = std::max(y - 96, 174.0);
        m_canvas.drawLine(lineX, line, 545.93, line, grey(0.5), 0.5);
        m_canvas.drawText(m_content.signatureLabel, signatureLabelPlace(line), grey(0.5));
        const FittedImage stamp = fitDocumentImage(m_stamp, kDocumentStampBox.width(), kDocumentStampBox.height());
        if (!stamp.image.isNull()) {
            // Centred over the line (lineX plus half the spare width) and 8 above it.
            m_canvas.drawImage(stamp.image,
                               {lineX + (lineWidth - stamp.width) / 2, line + 8, stamp.width, stamp.height});
        }
    }

    void drawPaymentQrCode()
    {
        if (!m_qrCode)
            return;
        // The modules fill the 68-square inside this frame, 4 in from each edge.
        m_canvas.fillRoundedRect({44, 96, 76, 76}, 2, Qt::white);
        m_canvas.strokeRoundedRect({44, 96, 76, 76}, 2, grey(0.78), 0.75);
        // Drawn as vector modules: sharp at every zoom and in every printer.
        m_canvas.fillPath(m_qrCode->toPath(m_canvas.toDevice({48, 100, 68, 68}), kQrQuietZone), Qt::black);
    }

    void drawPaymentStrip()
    {
        if (!m_content.strip)
            return;
        // A 56-high accent band from y 30 to 86, above the last page's footer rule at 26. Captions
        // are white at 60% opacity.
        m_canvas.fillRoundedRect({kLeft, 30, kContentWidth, 56}, 2, m_accent);
        for (int i = 0; i < kStripCells; ++i) {
            const InvoiceStripCell &cell = (*m_content.strip)[size_t(i)];
            const StripCellPlaces places = stripCellPlaces(i);
            m_canvas.drawText(cell.label, places.label, QColor::fromRgbF(1, 1, 1, 0.6f));
            m_canvas.drawText(cell.value, places.value, Qt::white);
        }
        for (double x : {236.66, 338.06, 444.53})
            m_canvas.drawLine(x, 38, x, 78, QColor::fromRgbF(1, 1, 1, 0.2f), 0.5);
    }

    void drawLastPageFooter()
    {
        // The contact box is 457 wide, leaving the right end of the band to the right-aligned page
        // text.
        m_canvas.drawLine(kLeft, 26, kRight, 26, grey(0.72), 0.5);
        // The seller's contact line is set smaller rather than lose its e-mail or web address.
        m_canvas.drawFittedText(m_content.contactLine, documentFont(8), grey(0.5), Qt::AlignLeft, {kLeft, 8, 457, 16},
                                kSmallestContactSize, PdfCanvas::Overflow::elide);
        drawPageText();
    }

    void drawPageText()
    {
        // The total comes from the plan, so it must match the pages actually drawn.
        m_canvas.drawText(pageText(m_content.labels, m_page, m_plan.pageCount), pageTextPlace(), grey(0.5));
    }

    // Ends pages, each with its footer, and begins the next with its header, until `page` is current.
    void moveToPage(int page)
    {
        // A page at or before the current one does nothing; pages are only ever added.
        while (m_page < page) {
            // Earlier pages end with a rule at 42, higher than the last page's 26; only the last
            // page gets the contact line.
            m_canvas.drawLine(kLeft, 42, kRight, 42, grey(0.72), 0.5);
            drawPageText();
            m_pdf.newPage();
            ++m_page;
            drawContinuationHeader();
        }
    }

    void drawContinuationHeader()
    {
        double y = kTop;
        const FittedImage logo = fitDocumentImage(m_logo, 111.54, 24);
        if (!logo.image.isNull())
            m_canvas.drawImage(logo.image, {kLeft, y - logo.height, logo.width, logo.height});
        m_canvas.drawText(continuationTitleText(m_content.title, m_content.number), continuationTitlePlace(),
                          grey(0.25));
        y -= 28;
        m_canvas.drawLine(kLeft, y, kRight, y, grey(0.78), 0.5);
    }

    PdfDocumentWriter &m_pdf;
    PdfCanvas m_canvas;
    const InvoicePdfContent &m_content;
    const InvoiceLayoutPlan &m_plan;
    const QColor m_accent;
    const QImage m_logo;
    const QImage m_stamp;
    std::optional<QrCodeMatrix> m_qrCode;
    int m_page = 1;
};

} // namespace

// The plan gives both the drawing positions and the result's page count. Empty bytes mean failure
// and carry the writer's error.
InvoicePdfResult renderInvoicePdfContent(const InvoicePdfContent &content, const InvoicePdfOptions &options)
{
    const InvoiceLayoutPlan plan = planInvoiceLayout(content);
    PdfDocument document = drawPdfDocument(QSizeF(kWidth, kHeight), [&](PdfDocumentWriter &pdf) {
        InvoicePainter(pdf, content, options, plan).draw();
    });
    if (document.bytes.isEmpty())
        return InvoicePdfResult::failure(document.error);
    return InvoicePdfResult::success(std::move(document.bytes), plan.pageCount);
}

} // namespace tolm
