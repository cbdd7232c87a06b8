#pragma once

#include "invoicing/forms/InvoiceSettingsChanges.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace tolm {

class AppSettings;
class FormSectionCard;
class ImagePickerRow;
class MethodPickerWidget;
class SegmentedControlWidget;

// "Nastavenia faktúr": the seller's own data and the defaults every new document copies, in ten
// sections. Each change is stored when it is made (text fields on every keystroke, the two number
// fields when the edit is committed), so documents rendered meanwhile already use it; "Uložiť" keeps
// the changes, "Zrušiť" (or closing the sheet any other way) puts back every value the sheet changed,
// after asking when a value differs from what it was.
// Values changed elsewhere while the sheet is open show in it at once.
class InvoiceSettingsSheet : public QDialog {
    Q_OBJECT
public:
    explicit InvoiceSettingsSheet(AppSettings &settings, QWidget *parent = nullptr);

    // Opens the sheet over `parent`'s window (window-modal) and returns at once; the sheet deletes
    // itself when it closes. This is how the documents tab opens it from "Nastavenia faktúr".
    static InvoiceSettingsSheet *open(QWidget *parent, AppSettings &settings);

    const InvoiceSettingsChanges &changes() const { return m_changes; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *saveButton() const { return m_save; }
    FormSectionCard *section(int index) const; // 0 to 9, in order
    ImagePickerRow *logoRow() const { return m_logo; }
    ImagePickerRow *stampRow() const { return m_stamp; }
    // The question whether to drop the changes; null while it is not asked.
    QMessageBox *question() const { return m_question; }

public slots:
    void reject() override; // "Zrušiť", Escape and the window's close button
    void accept() override; // "Uložiť"

private:
    void buildSellerSection(QWidget *parent);
    void buildContactSection(QWidget *parent);
    void buildImageSection(QWidget *parent);
    void buildCurrencySection(QWidget *parent);
    void buildVatSection(QWidget *parent);
    void buildNumberingSection(QWidget *parent);
    void buildPaymentSection(QWidget *parent);
    void buildLanguageSection(QWidget *parent);
    void buildFooterSection(QWidget *parent);
    void buildEInvoiceSection(QWidget *parent);

    QLineEdit *textField(const StoredSetting<QString> &setting, const char *objectName);
    FormSectionCard *addSection(const QString &title, QWidget *parent);
    void loadSellerAddress();
    void saveSellerAddress();
    void commitVatRate();
    // Shows every stored value; controls that already show it are left alone.
    void showStoredValues();

    AppSettings &m_settings;
    InvoiceSettingsChanges m_changes;
    QList<FormSectionCard *> m_sections;
    QList<std::pair<QLineEdit *, const StoredSetting<QString> *>> m_textFields;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_save = nullptr;
    QLineEdit *m_street = nullptr;
    QLineEdit *m_city = nullptr;
    QLineEdit *m_postal = nullptr;
    QLabel *m_icoWarning = nullptr;
    QLabel *m_ibanWarning = nullptr;
    QPlainTextEdit *m_register = nullptr;
    ImagePickerRow *m_logo = nullptr;
    ImagePickerRow *m_stamp = nullptr;
    QPushButton *m_colorWell = nullptr;
    QLineEdit *m_accentHex = nullptr;
    QComboBox *m_currency = nullptr;
    QLabel *m_currencyRegion = nullptr;
    SegmentedControlWidget *m_symbolPosition = nullptr;
    QCheckBox *m_vatPayer = nullptr;
    QWidget *m_vatRateRow = nullptr;
    QLineEdit *m_vatRate = nullptr;
    QComboBox *m_numberFormat = nullptr;
    QLabel *m_numberExample = nullptr;
    QLabel *m_numberClash = nullptr;
    QWidget *m_numberClashRow = nullptr;
    QSpinBox *m_dueDays = nullptr;
    MethodPickerWidget *m_payment = nullptr;
    MethodPickerWidget *m_delivery = nullptr;
    QCheckBox *m_showQR = nullptr;
    QComboBox *m_language = nullptr;
    QPlainTextEdit *m_footer = nullptr;
    QComboBox *m_eInvoice = nullptr;
    QWidget *m_eInvoiceHintRow = nullptr;
    QLabel *m_eInvoiceHint = nullptr;
    bool m_finished = false;
    bool m_discardConfirmed = false;
    QPointer<QMessageBox> m_question;
};

} // namespace tolm
