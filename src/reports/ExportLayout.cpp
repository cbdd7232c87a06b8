/*
 * Filters projects by their paid state, keeping their order.
 */
#include "reports/ExportLayout.h"

namespace tolm {

QList<ProjectPtr> filterProjectsByPayment(const QList<ProjectPtr> &projects, int paymentFilter)
{
    // Any number other than Unpaid or Paid, including All and unknown values, returns the list
    // unchanged.
    if (paymentFilter != int(PaymentFilter::Unpaid) && paymentFilter != int(PaymentFilter::Paid))
        return projects;
    const bool paid = paymentFilter == int(PaymentFilter::Paid);
    QList<ProjectPtr> kept;
    for (const ProjectPtr &project : projects) {
        if (project->isPaid() == paid)
            kept.append(project);
    }
    return kept;
}

} // namespace tolm
