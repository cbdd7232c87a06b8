#pragma once

#include "settings/SettingsServices.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tolm {

class NumberFieldWidget;
class SegmentedControlWidget;
class SwitchWidget;

// The invoicing tab: names and logo on the PDFs, the default hourly rate with the working currency,
// where the currency symbol stands, the payment QR code, the accent colour of the invoice PDF and the
// electronic-invoice format. Every control stores its value at once.
class InvoicingTabView : public QWidget {
    Q_OBJECT
public:
    explicit InvoicingTabView(const SettingsServices &services, QWidget *parent = nullptr);

    QLineEdit *companyName() const { return m_company; }
    QLineEdit *editorName() const { return m_editor; }
    QLabel *logoThumbnail() const { return m_logo; }
    QPushButton *removeLogoButton() const { return m_removeLogo; }
    QPushButton *chooseLogoButton() const { return m_chooseLogo; }
    QLabel *logoError() const { return m_logoError; }
    NumberFieldWidget *hourlyRate() const { return m_rate; }
    QComboBox *currencyPicker() const { return m_currency; }
    SegmentedControlWidget *symbolPosition() const { return m_position; }
    SwitchWidget *qrSwitch() const { return m_qr; }
    QPushButton *colourWell() const { return m_well; }
    QLineEdit *accentHex() const { return m_hex; }
    QComboBox *eInvoicePicker() const { return m_eInvoice; }
    QLabel *eInvoiceHint() const { return m_eInvoiceHint; }

    // The logo row's buttons.
    void chooseCompanyLogo();
    void removeCompanyLogo();
    // The colour well: `pick` asks the user (the colour dialog, or a test's own).
    void chooseAccentColour();
    void setColourPicker(std::function<QColor(const QColor &initial, QWidget *parent)> pick);

private:
    QWidget *buildBrandingCard();
    QWidget *buildInvoicesCard();
    QWidget *buildEInvoiceCard();
    void showStoredValues();
    void showLogo();

    SettingsServices m_s;
    std::function<QColor(const QColor &, QWidget *)> m_pickColour;
    QLineEdit *m_company = nullptr;
    QLineEdit *m_editor = nullptr;
    QLabel *m_logo = nullptr;
    QPushButton *m_removeLogo = nullptr;
    QPushButton *m_chooseLogo = nullptr;
    QLabel *m_logoError = nullptr;
    NumberFieldWidget *m_rate = nullptr;
    QComboBox *m_currency = nullptr;
    SegmentedControlWidget *m_position = nullptr;
    SwitchWidget *m_qr = nullptr;
    QPushButton *m_well = nullptr;
    QLineEdit *m_hex = nullptr;
    QComboBox *m_eInvoice = nullptr;
    QLabel *m_eInvoiceHint = nullptr;
};

} // namespace tolm
