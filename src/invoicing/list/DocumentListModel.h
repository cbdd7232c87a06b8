#pragma once

#include "invoicing/list/DocumentListFilter.h"
#include "invoicing/list/DocumentStatus.h"
#include "model/DocumentMoney.h"

#include <QAbstractListModel>
#include <QDateTime>

namespace tolm {

class AppSettings;
class ModelContext;

// What one row of the document list shows, read once per change of the document.
struct DocumentRowTexts {
    InvoiceType type = InvoiceType::invoice; // the type symbol (a type text naming no type: invoice)
    QString number;                          // as stored
    QString buyer;                           // the company when there is one, else the person's name
    QString amount;                          // gross total with the document's own currency symbol
    QString issueDate;                       // medium date of the user's locale
};

// The stored documents, newest created first, narrowed by the list's type filter and search; one row
// per shown document. It reads the store again whenever documents change (and when the money
// format of the settings changes), keeping the rows in place when the same documents are shown.
class DocumentListModel : public QAbstractListModel {
    Q_OBJECT
public:
    DocumentListModel(ModelContext &context, AppSettings &settings, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Every stored document, newest created first (not narrowed).
    const QList<InvoicePtr> &allDocuments() const { return m_all; }
    // The shown documents, in row order.
    const QList<InvoicePtr> &shownDocuments() const { return m_shown; }
    InvoicePtr document(int row) const { return m_shown.value(row); }
    const DocumentRowTexts &rowTexts(int row) const { return m_texts.at(row); }
    // The payment state of a shown row at the moment `now` (decided when the row is drawn): overdue
    // only while the document still asks for money after its credit notes.
    DocumentPaymentState paymentState(int row, const QDateTime &now) const;
    // The money of every stored document, read with them.
    const DocumentMoney &money() const { return m_money; }
    // The row of a document; -1 when it is not shown.
    int rowOf(const InvoicePtr &document) const { return int(m_shown.indexOf(document)); }

    DocumentListFilter filter() const { return m_filter; }
    const QString &searchText() const { return m_search; }
    void setFilter(DocumentListFilter filter, const QString &searchText);

    // Reads the stored documents again.
    void reload();

signals:
    // The stored documents were read again (a document was added, removed or changed).
    void documentsReloaded();

private:
    void apply();

    ModelContext &m_context;
    AppSettings &m_settings;
    QList<InvoicePtr> m_all;
    DocumentMoney m_money;
    QList<InvoicePtr> m_shown;
    QList<DocumentRowTexts> m_texts;
    DocumentListFilter m_filter = DocumentListFilter::all;
    QString m_search;
};

} // namespace tolm
