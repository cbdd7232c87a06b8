#pragma once

#include "invoicing/list/DocumentListModel.h"
#include "invoicing/list/DocumentSummary.h"

#include <QObject>

namespace tolm {

class AppSettings;
class ModelContext;
class TaskScheduler;

// The state and rules of the document list: type filter, search, the selection shown in the detail
// column, scroll requests, the summary cards, and the ways other screens bring a document into
// view (a navigation request of the settings, a derived document, a newly created one).
class DocumentListController : public QObject {
    Q_OBJECT
public:
    // Delays after which a derived and a newly created document are selected.
    static constexpr double kNavigateDelay = 0.25;
    static constexpr double kCreatedDelay = 0.2;

    DocumentListController(ModelContext &context, AppSettings &settings, TaskScheduler &scheduler,
                           QObject *parent = nullptr);

    DocumentListModel &model() { return m_model; }
    const DocumentListModel &model() const { return m_model; }

    DocumentListFilter typeFilter() const { return m_model.filter(); }
    void setTypeFilter(DocumentListFilter filter);
    const QString &searchText() const { return m_model.searchText(); }
    void setSearchText(const QString &text);

    // The document shown in the detail column (it stays when the filter or the search hides its row).
    const InvoicePtr &selection() const { return m_selection; }
    void select(const InvoicePtr &document);

    DocumentSummary summary() const;

    // Shows a document another part of the list's screens made (a derived document): the filter goes
    // to "Všetky" at once, the document is selected and scrolled to a moment later.
    void navigateToDocument(const InvoicePtr &document);
    // Shows a document the new-document form has just stored, a moment later; filter and search stay.
    void selectCreatedDocument(const InvoicePtr &document);

signals:
    void filterChanged();
    void selectionChanged(const tolm::InvoicePtr &document);
    // The list should bring this document's row to the top (when it shows the row).
    void scrollRequested(const tolm::InvoicePtr &document);
    // The shown documents or their figures changed.
    void summaryChanged();

private:
    void handleNavigationRequest();
    void dropVanishedSelection();
    void selectDocumentAndScroll(const InvoicePtr &document);

    AppSettings &m_settings;
    TaskScheduler &m_scheduler;
    DocumentListModel m_model;
    InvoicePtr m_selection;
};

} // namespace tolm
