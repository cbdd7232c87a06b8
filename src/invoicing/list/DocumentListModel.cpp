/*
 * Holds three lists: every stored document, fetched newest created first; those passing
 * filterDocuments; and the row texts built for them. reload fetches the documents, rebuilds
 * DocumentMoney from all of them and then calls apply. A change of invoice records in the
 * ModelContext triggers reload, while a change of the symbol position only triggers apply. apply
 * resets the model only when the shown documents differ; otherwise it swaps the texts and reports
 * dataChanged over every row.
 */
#include "invoicing/list/DocumentListModel.h"

#include "model/AppSettings.h"
#include "model/DocumentDate.h"
#include "model/DocumentDates.h"
#include "model/Formatting.h"
#include "model/InvoiceTotals.h"
#include "model/ModelContext.h"
#include "model/ShownText.h"

#include <QLocale>

namespace tolm {

namespace {

DocumentRowTexts rowTextsOf(const Invoice &document, CurrencySymbolPosition position, const MediumDateFormat &dates)
{
    DocumentRowTexts texts;
    texts.type = document.type();
    texts.number = document.number();
    // The buyer's company is preferred; without one the person's name is used, which may itself be
    // empty.
    texts.buyer = document.buyerCompany().isEmpty() ? document.buyerName() : document.buyerCompany();
    // The amount is the computed gross total in cents, shown with two decimals and the document's
    // own currency symbol, placed where the settings say.
    texts.amount = formatMoney(document.currencySymbol(), 2, DocumentTotals::amount(documentTotals(document).grossCents),
                               position);
    // The issue date is reduced to its day first, then written in the locale's medium format.
    texts.issueDate = dates.format(documentDay(document.issueDate()));
    return texts;
}

} // namespace

DocumentListModel::DocumentListModel(ModelContext &context, AppSettings &settings, QObject *parent)
    : QAbstractListModel(parent), m_context(context), m_settings(settings)
{
    connect(&m_context, &ModelContext::changed, this, [this](RecordKinds kinds) {
        if (kinds.testFlag(RecordKind::Invoice))
            reload();
    });
    connect(&m_settings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == m_settings.currencySymbolPositionRaw.key())
            apply();
    });
    reload();
}

int DocumentListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the texts, so an index past the rows yields an empty value.
    if (!index.isValid() || index.row() >= m_texts.size())
        return {};
    const DocumentRowTexts &texts = m_texts.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return texts.number;
    // The tooltip reads "number · buyer", or only the number when there is no buyer text.
    if (role == Qt::ToolTipRole)
        return plainToolTip(texts.buyer.isEmpty() ? texts.number : texts.number + QStringLiteral(" · ") + texts.buyer);
    return {};
}

DocumentPaymentState DocumentListModel::paymentState(int row, const QDateTime &now) const
{
    // `row` must be a shown row; it is not range-checked here.
    return tolm::paymentState(*m_shown.at(row), m_money, now);
}

void DocumentListModel::setFilter(DocumentListFilter filter, const QString &searchText)
{
    // Unchanged filter and search return early, so no rows are rebuilt.
    if (filter == m_filter && searchText == m_search)
        return;
    m_filter = filter;
    m_search = searchText;
    apply();
}

void DocumentListModel::reload()
{
    // Money is built from all stored documents, so credit notes hidden by the filter still count
    // against their invoices.
    m_all = m_context.fetch(Query<Invoice>().orderBy(Invoice::Column::createdAt, SortOrder::Descending));
    m_money = DocumentMoney(m_all);
    apply();
    // Emitted after apply, so listeners already see the new rows.
    emit documentsReloaded();
}

void DocumentListModel::apply()
{
    const QList<InvoicePtr> shown = filterDocuments(m_all, m_filter, m_search);
    // Locale and symbol position are read on each apply, so the texts follow the current settings.
    const MediumDateFormat dates(QLocale().name());
    const CurrencySymbolPosition position = m_settings.currencySymbolPosition();
    QList<DocumentRowTexts> texts;
    texts.reserve(shown.size());
    for (const InvoicePtr &document : shown)
        texts.append(rowTextsOf(*document, position, dates));

    // Compares the pointer lists: the same documents in the same order.
    if (shown == m_shown) {
        // The same rows: their contents change in place, so the selection and the scroll position stay.
        m_texts = std::move(texts);
        // An empty list has no valid last index, so dataChanged is skipped.
        if (!m_shown.isEmpty())
            emit dataChanged(index(0), index(int(m_shown.size()) - 1));
        return;
    }
    beginResetModel();
    m_shown = shown;
    m_texts = std::move(texts);
    endResetModel();
}

} // namespace tolm
