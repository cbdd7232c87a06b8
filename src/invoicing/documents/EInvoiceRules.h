#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace tolm {

// Document type code (UNTDID 1001) of a stored document type: "invoice" 380, "proforma" 325,
// "quote" 331, "creditNote" 381; any other text 380.
QString eInvoiceTypeCode(const QString &typeRaw);

// An amount of whole cents as "12.34" ("-0.05", "0.00"): a point, two decimals, no grouping.
QString eInvoiceAmount(qint64 cents);

// A quantity, price or percent with at least two decimals and as many more as it needs, up to six
// ("2.00", "1.50", "0.333333", "-100.00"). Locale-free; a value that is not finite gives "0.00".
QString eInvoiceDecimal(double value);

// A calendar date as "2025-03-14", fixed Gregorian digits whatever the locale.
QString isoDateText(const QDate &date);

} // namespace tolm
