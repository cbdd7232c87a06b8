#pragma once

#include "invoicing/forms/BuyerFields.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QVBoxLayout;

namespace tolm {

class EditRow;
class NewDocumentModel;

// The buyer box of the new-document form: the client picker ("Ručne" or a stored client), then the
// seven fields of a buyer typed by hand, or the chosen client's data read-only.
class BuyerSectionWidget : public QWidget {
    Q_OBJECT
public:
    BuyerSectionWidget(NewDocumentModel &model, QWidget *parent = nullptr);

    QComboBox *clientPicker() const { return m_picker; }
    EditRow *manualRow(BuyerFields::Field field) const { return m_manualRows.value(field); }
    // The client's rows as shown: "label: value".
    QStringList clientRowTexts() const;

    void refresh();

private:
    NewDocumentModel &m_model;
    QComboBox *m_picker;
    QWidget *m_manual;
    QWidget *m_clientData;
    QVBoxLayout *m_clientRows;
    QMap<BuyerFields::Field, EditRow *> m_manualRows;
    int m_shownClient = -2;
};

} // namespace tolm
