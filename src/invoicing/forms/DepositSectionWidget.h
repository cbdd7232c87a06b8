#pragma once

#include "model/Invoice.h"

#include <QWidget>

class QComboBox;

namespace tolm {

class NewDocumentModel;

// The deposit box of the new-document form: the paid proforma whose deposit the invoice deducts.
class DepositSectionWidget : public QWidget {
    Q_OBJECT
public:
    DepositSectionWidget(NewDocumentModel &model, QWidget *parent = nullptr);

    QComboBox *picker() const { return m_picker; }
    void refresh();

private:
    NewDocumentModel &m_model;
    QComboBox *m_picker;
    QList<InvoicePtr> m_shown;
};

} // namespace tolm
