#pragma once

#include "invoicing/list/DocumentStatus.h"

#include <QColor>
#include <QWidget>

class QPainter;

namespace tolm {

// The documents tab's symbols (":/documents/icons/<name>.svg"); every screen of the tab calls
// initDocumentsResources() before it shows one.
void initDocumentsResources();
QString documentSymbol(const char *name);

// The symbol of a document type in the list and the detail.
QString documentTypeSymbol(InvoiceType type);

// A capsule with an optional symbol and a short text in one colour on a light fill of it: the payment
// state of a document ("Uhradená", "Po splatnosti", "Neuhradená") and the type pill of the detail.
// The widget shows one; rows that are painted (the list's delegate) call paint() with the same look.
class DocumentStatusBadge : public QWidget {
    Q_OBJECT
public:
    struct Look {
        QString text;
        QString symbol; // resource; empty: text only
        QColor colour;  // symbol and text
        QColor fill;    // the capsule
    };
    // The look of a payment state: green, red or orange text on the same colour at 12 %.
    static Look stateLook(DocumentPaymentState state);

    explicit DocumentStatusBadge(const Look &look, QWidget *parent = nullptr);
    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QSize badgeSize(const Look &look, const QFont &font);
    // Paints the badge with its top-left corner at `topLeft`; returns its width.
    static int paint(QPainter &painter, const QPoint &topLeft, const Look &look, const QFont &font);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

} // namespace tolm
