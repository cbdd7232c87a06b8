#pragma once

#include <QByteArray>
#include <QString>

namespace tolm {

// What the caller passes from the current settings at every rendering (a stored document keeps
// none of these).
struct InvoicePdfOptions {
    QByteArray logo;  // image file bytes in any format Qt reads; empty: no logo
    QByteArray stamp; // image file bytes; empty: no stamp above the signature line
    bool showPaymentQR = true;
    QString accentColorHex = QStringLiteral("#121421");
};

} // namespace tolm
