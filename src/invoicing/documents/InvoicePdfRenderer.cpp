#include "invoicing/documents/InvoicePdfRenderer.h"

#include "pdf/DocumentColors.h"
#include "pdf/DocumentFonts.h"
#include "pdf/DocumentImages.h"
#include "invoicing/documents/InvoiceLayoutPlan.h"
#include "pdf/PdfCanvas.h"
#include "pdf/PdfDocumentWriter.h"
#include "invoicing/documents/QrCode.h"

#include <algorithm>
#include <span>

namespace tolm {

using namespace invoicePage;

namespace {

// The smallest sizes one-line texts are set in to fit their boxes: values of the information
// columns, table headers and strip captions, the strip's values, the title.
constexpr double kSmallestValueSize = 5.5;
constexpr double kSmallestCaptionSize = 5;
constexpr double kSmallestStripValueSize = 7;
constexpr double kSmallestTitleSize = 11;
// A unit is set no smaller than this; what still does not fit ends with an ellipsis. Numbers have
// no smallest size: a number is never cut.
constexpr double kSmallestUnitSize = 5;
constexpr double kSmallestNumberSize = 1;

struct TableColumn {
    double x; // offset from the left margin
    double width;
    Qt::Alignment alignment;
    double textInset = 6; // how much narrower the text box is than the column
};

enum Column { Description, Quantity, Unit, UnitPrice, VatRate, LineTotal };

// Columns of a VAT payer's table, in the order of the Column enum.
const TableColumn kVatColumns[] = {
    {0, 192.66, Qt::AlignLeft},   {192.66, 36, Qt::AlignRight},   {228.66, 36, Qt::AlignHCenter},
    {264.66, 68, Qt::AlignRight}, {332.66, 34, Qt::AlignHCenter}, {366.66, 140.34, Qt::AlignRight, 12},
};
// Columns of a table without VAT (no VAT rate column).
const TableColumn kPlainColumns[] = {
    {0, 212.94, Qt::AlignLeft},   {212.94, 46, Qt::AlignRight}, {258.94, 42, Qt::AlignHCenter},
    {300.94, 74, Qt::AlignRight}, {0, 0, Qt::AlignHCenter},     {374.94, 132.06, Qt::AlignRight, 12},
};

PageBox cellTextBox(const TableColumn &column, double rowTop)
{
    return {kLeft + column.x + 4, rowTop - kTableRowHeight + 3, column.width - column.textInset, 11};
}

QString pageText(const InvoiceL10n &labels, int page, int total)
{
    QString text = labels.pageLabel + u' ' + QString::number(page);
    if (total >= 2)
        text += u'/' + QString::number(total);
    return text;
}

class InvoicePainter {
public:
    InvoicePainter(PdfDocumentWriter &pdf, const InvoicePdfContent &content, const InvoicePdfOptions &options,
                   const InvoiceLayoutPlan &plan)
        : m_pdf(pdf), m_canvas(pdf, kHeight), m_content(content), m_plan(plan),
          m_accent(documentColorFromHex(options.accentColorHex)), m_logo(decodeDocumentImage(options.logo)),
          m_stamp(decodeDocumentImage(options.stamp)),
          m_columns(content.isVatPayer ? std::span<const TableColumn>(kVatColumns)
                                       : std::span<const TableColumn>(kPlainColumns))
    {
        if (options.showPaymentQR && !content.paymentQrPayload.isEmpty())
            m_qrCode = QrCodeMatrix::encode(content.paymentQrPayload.toUtf8());
    }

    void draw()
    {
        drawFirstPageHeader();
        drawItemTable();
        moveToPage(m_plan.totals.page);
        double y = drawTotals(m_plan.totals.top);
        y = drawNotes(y);
        drawSignature(y);
        drawPaymentQrCode();
        drawPaymentStrip();
        drawLastPageFooter();
    }

private:
    void drawFirstPageHeader()
    {
        const FittedImage logo = fitDocumentImage(m_logo, kDocumentLogoBox.width(), kDocumentLogoBox.height());
        if (!logo.image.isNull())
            m_canvas.drawImage(logo.image, {kLeft, kTop - logo.height, logo.width, logo.height});

        m_canvas.drawFittedText(m_content.title, documentFont(17, true), grey(0.12), Qt::AlignRight,
                                {272.15, 778, 278.85, 20}, kSmallestTitleSize);
        m_canvas.drawText(m_content.number, documentFont(13), grey(0.4), Qt::AlignRight, {272.15, 756, 278.85, 20});
        m_canvas.drawLine(kLeft, 724, kRight, 724, grey(0.72), 0.5);

        const InvoiceL10n &labels = m_content.labels;
        drawInfoColumn(labels.supplierLabel, m_plan.sellerColumn, kSellerColumnX, kPartyColumnWidth);
        drawInfoColumn(labels.customerLabel, m_plan.buyerColumn, kBuyerColumnX, kPartyColumnWidth);
        drawInfoColumn(labels.datesLabel, m_plan.datesColumn, kDatesColumnX, kDatesColumnWidth);

        if (m_plan.registerTop) {
            m_canvas.drawText(m_content.registerLine, documentFont(7), grey(0.5), Qt::AlignLeft,
                              {kLeft, *m_plan.registerTop - 20, 328, 20});
        }
        m_canvas.drawLine(kLeft, m_plan.headerRuleY, kRight, m_plan.headerRuleY, grey(0.72), 0.5);
        if (m_plan.relatedTop) {
            m_canvas.drawText(m_content.relatedDocumentLine, documentFont(8.5), grey(0.35), Qt::AlignLeft,
                              {kLeft, *m_plan.relatedTop - 14, kContentWidth, 14});
        }
    }

    void drawInfoColumn(const QString &title, const InfoColumnLayout &column, double x, double width)
    {
        double y = kColumnsTop;
        m_canvas.drawText(title, documentFont(6.5, true), grey(0.46), Qt::AlignLeft, {x, y - 11, width, 11});
        y -= kInfoColumnTitleHeight;
        for (const InfoRowLayout &layout : column.rows) {
            const InfoRow &row = layout.row;
            if (!row.label.isEmpty()) {
                const QFont font = documentFont(7.5, row.bold);
                const QString label = row.label + u':';
                // The row holds one line. A label or value too long for its own place takes the
                // room the other leaves (a long label beside a short date, an IBAN beside a short
                // label) rather than lose its end.
                const double labelWidth = m_canvas.textWidth(label, font);
                const double valueWidth = m_canvas.textWidth(row.value, font);
                double labelBox = 80;
                double valueX = x + 82;
                if (labelWidth > labelBox)
                    labelBox = std::max(labelBox, width - valueWidth - 4);
                if (valueWidth > width - 82)
                    valueX = std::min(valueX, x + std::min(labelWidth, labelBox) + 4);
                m_canvas.drawText(label, font, row.bold ? grey(0.25) : grey(0.5), Qt::AlignLeft,
                                  {x, y - 10, labelBox, 10});
                // A value that still does not fit is set smaller.
                m_canvas.drawFittedText(row.value, font, Qt::black, Qt::AlignRight,
                                        {valueX, y - 10, x + width - valueX, 10}, kSmallestValueSize);
            } else if (!row.value.isEmpty()) {
                // A name or an address line, on the lines the plan broke it into.
                const QFont font = documentFont(layout.fontSize, row.bold);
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
        const InvoiceL10n &labels = m_content.labels;
        const QString headers[] = {
            labels.descHeader,
            labels.qtyHeader,
            labels.unitHeader,
            m_content.isVatPayer ? labels.priceExclVatHeader() : labels.priceHeader,
            m_content.isVatPayer ? labels.vatLabel : QString(),
            m_content.isVatPayer ? labels.totalInclVatHeader() : labels.totalHeader,
        };

        qsizetype nextHeader = 0;
        int zebra = 0;
        const QColor headingBackground = QColor::fromRgbF(
            m_accent.redF() * 0.08f + 0.92f, m_accent.greenF() * 0.08f + 0.92f, m_accent.blueF() * 0.08f + 0.92f);
        const QColor headingText = QColor::fromRgbF(m_accent.redF() * 0.8f, m_accent.greenF() * 0.8f,
                                                    m_accent.blueF() * 0.8f, m_accent.alphaF());
        const QFont cellFont = documentFont(8.5);
        const QFont boldCellFont = documentFont(8.5, true);

        auto drawHeadersUpTo = [&](int page) {
            while (nextHeader < m_plan.tableHeaders.size() && m_plan.tableHeaders[nextHeader].page <= page) {
                const InvoiceLayoutPlan::Placement band = m_plan.tableHeaders[nextHeader++];
                moveToPage(band.page);
                m_canvas.fillRoundedRect({kLeft, band.top - 17, kContentWidth, 17}, 2, darkenColor(m_accent, 0.2));
                for (int c = Description; c <= LineTotal; ++c) {
                    if (m_columns[c].width <= 0)
                        continue;
                    PageBox box = cellTextBox(m_columns[c], band.top);
                    box.y = band.top - 14;
                    m_canvas.drawFittedText(headers[c], documentFont(7, true), Qt::white, m_columns[c].alignment, box,
                                            kSmallestCaptionSize);
                }
            }
        };

        drawHeadersUpTo(1);
        for (qsizetype i = 0; i < m_content.rows.size(); ++i) {
            const InvoiceTableRow &row = m_content.rows[i];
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
            m_canvas.drawText(row.description, cellFont, Qt::black, Qt::AlignLeft,
                              cellTextBox(m_columns[Description], top));
            drawNumberCell(row.quantity, cellFont, Quantity, top);
            drawUnitCell(row.unit, cellFont, top);
            drawNumberCell(row.unitPrice, cellFont, UnitPrice, top);
            if (m_content.isVatPayer)
                drawNumberCell(row.vatRate, cellFont, VatRate, top);
            drawNumberCell(row.total, boldCellFont, LineTotal, top);
            ++zebra;
        }
        drawHeadersUpTo(m_plan.closingRule.page);
        moveToPage(m_plan.closingRule.page);
        m_canvas.drawLine(kLeft, m_plan.closingRule.top, kRight, m_plan.closingRule.top, grey(0.65), 0.5);
    }

    // A number is set smaller until it fits its cell, never cut.
    void drawNumberCell(const QString &text, const QFont &font, Column column, double rowTop)
    {
        m_canvas.drawFittedText(text, font, Qt::black, m_columns[column].alignment,
                                cellTextBox(m_columns[column], rowTop), kSmallestNumberSize);
    }

    // A unit is set smaller, down to kSmallestUnitSize, and then ends with an ellipsis.
    void drawUnitCell(const QString &unit, const QFont &font, double rowTop)
    {
        m_canvas.drawFittedText(unit, font, Qt::black, m_columns[Unit].alignment, cellTextBox(m_columns[Unit], rowTop),
                                kSmallestUnitSize, PdfCanvas::Overflow::elide);
    }

    double drawTotalsRow(const InvoiceTotalsRow &row, bool bold, double y)
    {
        constexpr double x = 341;
        const double height = bold ? 18 : 14;
        const QFont font = bold ? documentFont(11, true) : documentFont(9);
        m_canvas.drawText(row.label, font, Qt::black, Qt::AlignLeft, {x, y - height, 120, height});
        m_canvas.drawText(row.value, font, Qt::black, Qt::AlignRight, {x + 110, y - height, 92, height});
        return y - (bold ? 22 : 16);
    }

    double drawTotals(double y)
    {
        y = drawTotalsRow(m_content.netRow, false, y);
        if (!m_content.vatNote.isEmpty())
            m_canvas.drawText(m_content.vatNote, documentFont(8), grey(0.5), Qt::AlignLeft, {kLeft, y - 12, 304.2, 12});
        if (m_content.isVatPayer) {
            for (const InvoiceTotalsRow &row : m_content.vatRows)
                y = drawTotalsRow(row, false, y);
        }
        m_canvas.drawLine(341, y, kRight, y, grey(0.4), 0.5);
        y -= 6;
        y = drawTotalsRow(m_content.grandTotalRow, true, y);
        if (m_content.settlementRow) {
            m_canvas.drawLine(341, y, kRight, y, grey(0.55), 0.4);
            y -= 6;
            y = drawTotalsRow(*m_content.settlementRow, true, y);
            if (!m_content.settlementNote.isEmpty()) {
                m_canvas.drawText(m_content.settlementNote, documentFont(7.5), grey(0.45), Qt::AlignRight,
                                  {341, y - 12, 210, 12});
                y -= 14;
            }
        }
        return y - 20;
    }

    double drawNotes(double y)
    {
        if (m_content.notes.isEmpty())
            return y;
        m_canvas.drawText(m_content.notes, documentFont(8), grey(0.45), Qt::AlignLeft, {kLeft, y - 36, 304.2, 36});
        return y - 40;
    }

    void drawSignature(double y)
    {
        constexpr double lineX = 322.85;
        constexpr double lineWidth = 223.08;
        const double line = std::max(y - 96, 174.0);
        m_canvas.drawLine(lineX, line, 545.93, line, grey(0.5), 0.5);
        m_canvas.drawText(m_content.signatureLabel, documentFont(7), grey(0.5), Qt::AlignHCenter,
                          {lineX, line - 14, lineWidth, 12});
        const FittedImage stamp = fitDocumentImage(m_stamp, kDocumentStampBox.width(), kDocumentStampBox.height());
        if (!stamp.image.isNull()) {
            m_canvas.drawImage(stamp.image,
                               {lineX + (lineWidth - stamp.width) / 2, line + 8, stamp.width, stamp.height});
        }
    }

    void drawPaymentQrCode()
    {
        if (!m_qrCode)
            return;
        m_canvas.fillRoundedRect({44, 96, 76, 76}, 2, Qt::white);
        m_canvas.strokeRoundedRect({44, 96, 76, 76}, 2, grey(0.78), 0.75);
        // Drawn as vector modules: sharp at every zoom and in every printer.
        m_canvas.fillPath(m_qrCode->toPath(m_canvas.toDevice({48, 100, 68, 68}), kQrQuietZone), Qt::black);
    }

    void drawPaymentStrip()
    {
        if (!m_content.strip)
            return;
        m_canvas.fillRoundedRect({kLeft, 30, kContentWidth, 56}, 2, m_accent);
        static constexpr double cellX[] = {0, 192.66, 294.06, 400.53};
        static constexpr double cellWidth[] = {192.66, 101.4, 106.47, 106.47};
        for (int i = 0; i < 4; ++i) {
            const InvoiceStripCell &cell = (*m_content.strip)[size_t(i)];
            const double x = kLeft + cellX[i] + 10;
            m_canvas.drawFittedText(cell.label, documentFont(7), QColor::fromRgbF(1, 1, 1, 0.6f), Qt::AlignLeft,
                                    {x, 68, cellWidth[i] - 20, 13}, kSmallestCaptionSize);
            m_canvas.drawFittedText(cell.value, documentFont(10.5, true), Qt::white, Qt::AlignLeft,
                                    {x, 36, cellWidth[i] - 20, 20}, kSmallestStripValueSize);
        }
        for (double x : {236.66, 338.06, 444.53})
            m_canvas.drawLine(x, 38, x, 78, QColor::fromRgbF(1, 1, 1, 0.2f), 0.5);
    }

    void drawLastPageFooter()
    {
        m_canvas.drawLine(kLeft, 26, kRight, 26, grey(0.72), 0.5);
        // The seller's contact line is set smaller rather than lose its e-mail or web address.
        m_canvas.drawFittedText(m_content.contactLine, documentFont(8), grey(0.5), Qt::AlignLeft, {kLeft, 8, 457, 16},
                                kSmallestValueSize, PdfCanvas::Overflow::elide);
        drawPageText();
    }

    void drawPageText()
    {
        m_canvas.drawText(pageText(m_content.labels, m_page, m_plan.pageCount), documentFont(7.5), grey(0.5),
                          Qt::AlignRight, {kLeft, 8, kContentWidth, 16});
    }

    // Ends pages, each with its footer, and begins the next with its header, until `page` is current.
    void moveToPage(int page)
    {
        while (m_page < page) {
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
        m_canvas.drawText(m_content.title + QStringLiteral("  ") + m_content.number, documentFont(9, true), grey(0.25),
                          Qt::AlignRight, {kLeft, y - 16, kContentWidth, 16});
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
    const std::span<const TableColumn> m_columns;
    std::optional<QrCodeMatrix> m_qrCode;
    int m_page = 1;
};

} // namespace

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
