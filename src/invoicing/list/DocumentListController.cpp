/*
 * Keeps the list's filter, search and selection in step with the DocumentListModel it owns, and
 * turns outside requests into a selection plus a scroll request. A reload or reset of the model,
 * or a change of the currency settings, leads to summaryChanged; a reload first drops a selection
 * that is no longer stored. Derived and newly created documents are selected through the
 * TaskScheduler after a short delay. A navigation request from the settings is handled at once,
 * reading the store again when the list does not yet hold the document, and is then cleared.
 */
#include "invoicing/list/DocumentListController.h"

#include "model/AppSettings.h"
#include "platform/TaskScheduler.h"

namespace tolm {

DocumentListController::DocumentListController(ModelContext &context, AppSettings &settings,
                                               TaskScheduler &scheduler, QObject *parent)
    : QObject(parent), m_settings(settings), m_scheduler(scheduler), m_model(context, settings)
{
    // The selection is checked before the summary is announced, so a document gone from the store
    // stops being the selection on the same reload.
    connect(&m_model, &DocumentListModel::documentsReloaded, this, [this] {
        dropVanishedSelection();
        emit summaryChanged();
    });
    connect(&m_model, &QAbstractItemModel::modelReset, this, &DocumentListController::summaryChanged);
    connect(&m_settings, &AppSettings::invoiceToNavigateChanged, this,
            &DocumentListController::handleNavigationRequest);
    // Only the currency and its symbol position change the summary's texts; every other key is
    // ignored.
    connect(&m_settings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == m_settings.currency.key() || key == m_settings.currencySymbolPositionRaw.key())
            emit summaryChanged();
    });
}

void DocumentListController::setTypeFilter(DocumentListFilter filter)
{
    // The model takes filter and search together, so each setter passes the other's current value;
    // an unchanged value emits nothing.
    if (filter == typeFilter())
        return;
    m_model.setFilter(filter, searchText());
    emit filterChanged();
    emit summaryChanged();
}

void DocumentListController::setSearchText(const QString &text)
{
    if (text == searchText())
        return;
    m_model.setFilter(typeFilter(), text);
    emit filterChanged();
    emit summaryChanged();
}

void DocumentListController::select(const InvoicePtr &document)
{
    if (document == m_selection)
        return;
    m_selection = document;
    emit selectionChanged(m_selection);
}

DocumentSummary DocumentListController::summary() const
{
    return summarizeDocuments(m_model.shownDocuments(), m_model.money(), m_settings.currency());
}

void DocumentListController::navigateToDocument(const InvoicePtr &document)
{
    // The filter goes to all first, so the document's row is shown by the time the delayed
    // selection asks to scroll to it.
    setTypeFilter(DocumentListFilter::all);
    // The document is captured by value; it may be deleted before the delay ends, which
    // selectDocumentAndScroll checks.
    m_scheduler.singleShot(this, kNavigateDelay, [this, document] { selectDocumentAndScroll(document); });
}

void DocumentListController::selectCreatedDocument(const InvoicePtr &document)
{
    m_scheduler.singleShot(this, kCreatedDelay, [this, document] { selectDocumentAndScroll(document); });
}

void DocumentListController::selectDocumentAndScroll(const InvoicePtr &document)
{
    // A document deleted in the meantime is not brought back.
    if (!document || document->isDeleted())
        return;
    select(document);
    emit scrollRequested(document);
}

void DocumentListController::handleNavigationRequest()
{
    // With no request stored, for example on a call after the request has been cleared, nothing
    // happens.
    const std::optional<QUuid> requested = m_settings.invoiceToNavigate();
    if (!requested)
        return;
    setTypeFilter(DocumentListFilter::all);
    // The requesting screen has just stored the document: read the store again if the list has not
    // seen it yet.
    const auto find = [&]() -> InvoicePtr {
        for (const InvoicePtr &document : m_model.allDocuments()) {
            if (document->id() == *requested)
                return document;
        }
        return nullptr;
    };
    InvoicePtr document = find();
    if (!document) {
        // Reloading emits documentsReloaded, which may drop the selection and announces the
        // summary, before the search is repeated.
        m_model.reload();
        document = find();
    }
    if (document)
        selectDocumentAndScroll(document);
    // The request is cleared whether or not the document was found, so an unknown id is not tried
    // again.
    m_settings.setInvoiceToNavigate(std::nullopt);
}

void DocumentListController::dropVanishedSelection()
{
    if (!m_selection)
        return;
    // Membership is checked in allDocuments, not in the shown rows, so a selection hidden only by
    // the filter or the search stays.
    if (m_selection->isDeleted() || !m_model.allDocuments().contains(m_selection))
        select(nullptr);
}

} // namespace tolm
