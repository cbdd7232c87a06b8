/*
 * Draws capsule-shaped status badges. A Look holds the text, a symbol path, a colour and a fill;
 * stateLook builds one from a payment state. badgeSize and paint are static, so a caller with only
 * a painter can draw a badge, and the widget uses the same two for sizeHint and paintEvent,
 * keeping size and drawing alike. Symbol paths point into the documents resource, registered once
 * by initDocumentsResources, which the widget's constructor calls.
 */
#include "invoicing/list/DocumentStatusBadge.h"

#include "ui/ShellStyle.h"
#include "ui/SymbolIcon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a function at global scope.
static void initDocumentsQrc()
{
    Q_INIT_RESOURCE(documents);
}

namespace tolm {

namespace {

constexpr int kHorizontalPadding = 8;
constexpr int kVerticalPadding = 3;
constexpr int kSpacing = 4;

} // namespace

void initDocumentsResources()
{
    // The static's initializer runs only on the first call, registering the documents and shell
    // resources once.
    static const bool done = (initDocumentsQrc(), initShellResources(), true);
    Q_UNUSED(done);
}

QString documentSymbol(const char *name)
{
    // For example "clock" becomes ":/documents/icons/clock.svg".
    return QStringLiteral(":/documents/icons/") + QLatin1String(name) + QStringLiteral(".svg");
}

QString documentTypeSymbol(InvoiceType type)
{
    switch (type) {
    case InvoiceType::proforma:
        return documentSymbol("doc-badge-clock-fill");
    case InvoiceType::quote:
        return documentSymbol("doc-plaintext-fill");
    case InvoiceType::creditNote:
        return documentSymbol("minus-circle-fill");
    case InvoiceType::invoice:
        break;
    }
    // Invoices, and any value the switch does not name, use the plain document symbol.
    return documentSymbol("doc-text-fill");
}

DocumentStatusBadge::Look DocumentStatusBadge::stateLook(DocumentPaymentState state)
{
    QColor colour;
    QString symbol;
    switch (state) {
    case DocumentPaymentState::paid:
        colour = style::green();
        symbol = documentSymbol("checkmark-circle-fill");
        break;
    case DocumentPaymentState::overdue:
        colour = style::red();
        symbol = documentSymbol("exclamationmark-circle-fill");
        break;
    case DocumentPaymentState::unpaid:
        colour = style::orange();
        symbol = documentSymbol("clock");
        break;
    case DocumentPaymentState::quoteValid:
        colour = style::blue();
        symbol = documentSymbol("clock");
        break;
    case DocumentPaymentState::quoteExpired:
        colour = style::secondaryText();
        symbol = documentSymbol("clock");
        break;
    }
    QColor fill = colour;
    // The fill is the same hue at 12% opacity, so the text and symbol stand in full colour on a
    // pale tint.
    fill.setAlphaF(0.12);
    return {DocumentStatusTexts::text(state), symbol, colour, fill};
}

DocumentStatusBadge::DocumentStatusBadge(const Look &look, QWidget *parent) : QWidget(parent), m_look(look)
{
    initDocumentsResources();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFont(style::font(style::Text::Caption));
}

void DocumentStatusBadge::setLook(const Look &look)
{
    m_look = look;
    // updateGeometry as well as update, since a new text changes the size hint.
    updateGeometry();
    update();
}

QSize DocumentStatusBadge::sizeHint() const
{
    return badgeSize(m_look, font());
}

QSize DocumentStatusBadge::badgeSize(const Look &look, const QFont &font)
{
    const QFontMetrics metrics(font);
    // The symbol is a square of font height minus 2, plus spacing; with a height of 16 that adds
    // 14 + 4 = 18, and the badge is text width + 18 + 16 wide and 16 + 6 = 22 high.
    const int symbolWidth = look.symbol.isEmpty() ? 0 : metrics.height() - 2 + kSpacing;
    return {metrics.horizontalAdvance(look.text) + symbolWidth + 2 * kHorizontalPadding,
            metrics.height() + 2 * kVerticalPadding};
}

int DocumentStatusBadge::paint(QPainter &painter, const QPoint &topLeft, const Look &look, const QFont &font)
{
    const QSize size = badgeSize(look, font);
    const QRectF rect{QPointF(topLeft), QSizeF(size)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // A corner radius of half the height gives fully round ends.
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(capsule, look.fill);
    const QFontMetrics metrics(font);
    int x = topLeft.x() + kHorizontalPadding;
    if (!look.symbol.isEmpty()) {
        const int side = metrics.height() - 2;
        const QPixmap symbol = symbolPixmap(look.symbol, look.colour, side, painter.device()->devicePixelRatioF());
        // The symbol's top is set half its side above the capsule's centre, centring it
        // vertically.
        painter.drawPixmap(QPointF(x, rect.center().y() - side / 2.0), symbol);
        x += side + kSpacing;
    }
    painter.setFont(font);
    painter.setPen(look.colour);
    // The text box runs from after the symbol to the capsule's right edge and is vertically
    // centred in the full height.
    painter.drawText(QRectF(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     look.text);
    painter.restore();
    // The width is returned so a caller can place what follows the badge.
    return size.width();
}

void DocumentStatusBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Painted at the origin with the widget's own font, matching the size from sizeHint.
    paint(painter, QPoint(0, 0), m_look, font());
}

} // namespace tolm
