#pragma once

#include "model/CurrencySymbolPosition.h"
#include "reports/ExportSnapshot.h"
#include "reports/ReportCalendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

namespace tolm {

// Everything the time report PDF is drawn from, read from the store and the settings on the main
// thread when the user asks for it (plain values, so it may be drawn on another thread).
struct TimeReportOptions {
    QList<ExportProject> projects; // in the order of the export sheet, already filtered by payment
    QDateTime startDate;
    QDateTime endDate;
    QString currency;
    QString currencySymbol;
    CurrencySymbolPosition symbolPosition = CurrencySymbolPosition::before;
    int exportMode = 0;    // 0 session lists, 1 tables by day, 2 by week, 3 the summary alone
    int paymentFilter = 0; // 1 and 2 put the unpaid / paid badge under the title
    QString companyName;
    QString editorName;
    std::optional<QByteArray> logoData;
    QHash<QString, QString> groupColors; // job name → "#RRGGBB"
    int sessionRounding = 0;             // rounds the summary and the session lists

    ReportCalendar calendar = ReportCalendar::current();
    QLocale locale;    // the times of day in the session lists
    QDateTime printed; // the moment in the summary's footer
};

// The job colours kept by the project list: a JSON object from job name to "#RRGGBB". Anything else
// (not JSON, not an object, or an object with a value that is not a string) gives no colours.
QHash<QString, QString> groupColorsFromJson(const QString &json);

} // namespace tolm
