#pragma once

#include "model/FCPProject.h"

#include <QList>

namespace tolm {

// The report layouts of the export sheet, as its `exportMode` numbers them.
enum class ExportLayout {
    Detailed = 0, // one row per session
    Daily = 1,    // one row per project and day
    Weekly = 2,   // one row per project and week
    Total = 3,    // one row per project and a grand total (the PDF: the summary alone)
};

// Which projects the export sheet passes on, as its `paymentFilter` numbers them.
enum class PaymentFilter { All = 0, Unpaid = 1, Paid = 2 };

// The projects, in their order, whose paid state the filter asks for; every project for All and any
// value outside the three.
QList<ProjectPtr> filterProjectsByPayment(const QList<ProjectPtr> &projects, int paymentFilter);

} // namespace tolm
