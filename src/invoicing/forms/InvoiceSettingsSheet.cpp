/*
 * Builds the modal invoice settings dialog: ten section cards in a scrolling form, where each
 * control writes its value at once through InvoiceSettingsChanges. The build functions create the
 * controls and connect user edits to the setters. showStoredValues runs at construction and on
 * every AppSettings::changed to show the stored values again, with signals blocked so that showing
 * a value never counts as an edit. Cancel goes through reject, which may ask before discarding and
 * then reverts every recorded change; Save goes through accept, which commits numbers still being
 * typed and keeps the changes. m_finished makes sure the revert or keep happens only once.
 */
#include "invoicing/forms/InvoiceSettingsSheet.h"

#include "invoicing/forms/CurrencyRegionCaption.h"
#include "invoicing/forms/DocumentLanguagePickerWidget.h"
#include "invoicing/forms/ImagePickerRow.h"
#include "invoicing/forms/MethodPickerWidget.h"
#include "invoicing/forms/NumberingPreview.h"
#include "ui/DiscardChangesDialog.h"
#include "invoicing/forms/SellerIdChecks.h"
#include "model/AppSettings.h"
#include "model/CurrencyInfo.h"
#include "model/KeyText.h"
#include "ui/AccentColor.h"
#include "ui/FormPartsWidget.h"
#include "ui/FormSectionCard.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/ShellStyle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace tolm {

namespace {

// Preferred size of the sheet; the constructor cuts the height down to fit the screen.
constexpr int kSheetWidth = 560;
constexpr int kSheetHeight = 740;
// Upper bound of the due-days spin box, also used to clamp the stored value before it is shown.
constexpr int kLargestDueDays = 9999;

QLabel *subheadline(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Subheadline));
    return label;
}

QLabel *bodyLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Body));
    label->setWordWrap(true);
    return label;
}

// A row of a caption, flexible space and a control of its own width.
QHBoxLayout *trailingRow(QLabel *caption, QWidget *control)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(caption, 1);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

// Stacks widgets in a vertical holder without margins, used to put a warning or a caption directly
// under its field.
QWidget *column(QWidget *parent, int spacing, std::initializer_list<QWidget *> widgets)
{
    auto *holder = new QWidget(parent);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return holder;
}

// findData returns -1 for a value that is not among the items, which clears the selection. The
// blocker keeps this programmatic change from reaching any handlers.
void selectData(QComboBox *box, const QString &value)
{
    const int index = box->findData(value);
    if (box->currentIndex() != index) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
}

// Writes only when the text differs, so an unchanged field keeps its cursor and selection.
void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text) {
        const QSignalBlocker blocker(field);
        field->setText(text);
    }
}

// setPlainText emits textChanged, which the register and footer handlers would turn into a stored
// change. The blocker keeps showing a value from counting as an edit.
void showText(QPlainTextEdit *field, const QString &text)
{
    if (field->toPlainText() != text) {
        const QSignalBlocker blocker(field);
        field->setPlainText(text);
    }
}

// setChecked emits toggled, so without the blocker, showing the stored value would store it again
// through m_changes.
void showChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() != checked) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
}

QString fieldCss()
{
    // One field style for the whole form; a focused field's border takes the blue accent.
    return QStringLiteral("QLineEdit, QPlainTextEdit, QSpinBox, QComboBox { border: 1px solid %1; border-radius: 5px; "
                          "padding: 2px 5px; background: #ffffff; color: #1d1d1f; }"
                          "QLineEdit:focus, QPlainTextEdit:focus, QSpinBox:focus { border: 1px solid %2; }"
                          "QLineEdit:disabled { background: transparent; }")
        .arg(style::css(QColor(0xC7, 0xC7, 0xCC)), style::css(style::blue()));
}

} // namespace

InvoiceSettingsSheet::InvoiceSettingsSheet(AppSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_changes(settings)
{
    setObjectName(QStringLiteral("invoiceSettingsSheet"));
    setWindowTitle(tr("Nastavenia faktúr"));
    setModal(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(24, 20, 24, 12);
    header->setSpacing(8);
    auto *title = new QLabel(tr("Nastavenia faktúr"), this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(style::font(style::Text::Title2, QFont::Bold));
    header->addWidget(title);
    header->addStretch(1);
    m_cancel = new QPushButton(tr("Zrušiť"), this);
    m_cancel->setStyleSheet(style::borderedButtonCss());
    // Auto-default is switched off here, and again below for every button the sections created.
    m_cancel->setAutoDefault(false);
    m_save = new QPushButton(tr("Uložiť"), this);
    m_save->setStyleSheet(style::prominentButtonCss());
    m_save->setAutoDefault(false);
    for (QPushButton *button : {m_cancel, m_save}) {
        button->setCursor(Qt::PointingHandCursor);
        header->addWidget(button);
    }
    outer->addLayout(header);

    auto *divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("divider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(
        QStringLiteral("QFrame#divider { background: %1; border: none; }").arg(style::css(style::separator())));
    outer->addWidget(divider);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("form"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *form = new QWidget(scroll);
    form->setObjectName(QStringLiteral("formContent"));
    form->setStyleSheet(
        QStringLiteral("QWidget#formContent { background: %1; }").arg(style::css(style::windowBackground())) +
        fieldCss());
    auto *sections = new QVBoxLayout(form);
    sections->setContentsMargins(20, 16, 20, 24);
    sections->setSpacing(18);
    buildSellerSection(form);
    buildContactSection(form);
    buildImageSection(form);
    buildCurrencySection(form);
    buildVatSection(form);
    buildNumberingSection(form);
    buildPaymentSection(form);
    buildLanguageSection(form);
    buildFooterSection(form);
    buildEInvoiceSection(form);
    // addSection fills m_sections in build order, which fixes the indexes that showStoredValues
    // uses: 4 is the DPH card, 5 numbering and 9 e-invoice. Reordering the build calls above moves
    // those indexes.
    for (FormSectionCard *section : std::as_const(m_sections))
        sections->addWidget(section);
    sections->addStretch(1);
    scroll->setWidget(form);
    outer->addWidget(scroll, 1);

    connect(m_cancel, &QPushButton::clicked, this, &InvoiceSettingsSheet::reject);
    connect(m_save, &QPushButton::clicked, this, &InvoiceSettingsSheet::accept);
    // Any stored change, whether made by this sheet or elsewhere, refreshes every control.
    connect(&m_settings, &AppSettings::changed, this, &InvoiceSettingsSheet::showStoredValues);
    // showStoredValues does not cover the image rows, so they read their images again on this
    // separate signal.
    connect(&m_settings, &AppSettings::imagesChanged, this, [this] {
        m_logo->refresh();
        m_stamp->refresh();
    });

    // Return only commits the field it is typed in: no button of the sheet is its default.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    // The address is loaded once here; after that, showStoredValues reloads it only when the
    // stored address no longer matches the fields.
    loadSellerAddress();
    showStoredValues();

    // The screen is the parent's screen, or the primary screen when there is no parent. For
    // example, with 700 pixels of available height the sheet gets 660 instead of 740.
    int height = kSheetHeight;
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        height = std::min(height, screen->availableGeometry().height() - 40);
    resize(kSheetWidth, height);
}

InvoiceSettingsSheet *InvoiceSettingsSheet::open(QWidget *parent, AppSettings &settings)
{
    // The sheet is parented to the top-level window of the given widget. It is window-modal when
    // there is a parent and application-modal when there is none.
    auto *sheet = new InvoiceSettingsSheet(settings, parent ? parent->window() : nullptr);
    // The sheet deletes itself when it closes, so the returned pointer is usable only until then.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // QDialog::open shows the sheet and returns at once, without running a nested event loop.
    sheet->QDialog::open();
    return sheet;
}

FormSectionCard *InvoiceSettingsSheet::section(int index) const
{
    // QList::value returns nullptr for an index out of range.
    return m_sections.value(index);
}

FormSectionCard *InvoiceSettingsSheet::addSection(const QString &title, QWidget *parent)
{
    auto *section = new FormSectionCard(title, parent);
    m_sections.append(section);
    return section;
}

// Registers the field in m_textFields so showStoredValues fills it from its setting, and sends
// each user edit to that setting. setText does not emit textEdited, so showing a value stores
// nothing.
QLineEdit *InvoiceSettingsSheet::textField(const StoredSetting<QString> &setting, const char *objectName)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(objectName));
    m_textFields.append({field, &setting});
    connect(field, &QLineEdit::textEdited, this,
            [this, &setting](const QString &text) { m_changes.set(setting, text); });
    return field;
}

void InvoiceSettingsSheet::buildSellerSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Moje fakturačné údaje"), parent);
    section->addLabelledRow(tr("Obchodné meno / firma"), textField(m_settings.companyName, "companyName"));
    // Street, city and postal code have no settings of their own: an edit to any of them joins all
    // three into the single stored address.
    m_street = new QLineEdit;
    m_street->setObjectName(QStringLiteral("addrStreet"));
    m_city = new QLineEdit;
    m_city->setObjectName(QStringLiteral("addrCity"));
    m_postal = new QLineEdit;
    m_postal->setObjectName(QStringLiteral("addrPostal"));
    section->addLabelledRow(tr("Ulica a číslo"), m_street);
    section->addLabelledRow(tr("Mesto"), m_city);
    section->addLabelledRow(tr("PSČ"), m_postal);
    for (QLineEdit *field : {m_street, m_city, m_postal})
        connect(field, &QLineEdit::textEdited, this, &InvoiceSettingsSheet::saveSellerAddress);
    section->addLabelledRow(tr("Štát"), textField(m_settings.invoiceSellerCountry, "invoiceSellerCountry"));

    // IČO and IBAN each get a warning label under the field, which showStoredValues sets from the
    // stored value.
    QLineEdit *ico = textField(m_settings.invoiceICO, "invoiceICO");
    m_icoWarning = FormSectionCard::makeWarning(parent);
    m_icoWarning->setObjectName(QStringLiteral("icoWarning"));
    section->addLabelledRow(tr("IČO"), column(parent, 4, {ico, m_icoWarning}));
    section->addLabelledRow(tr("DIČ"), textField(m_settings.invoiceDIC, "invoiceDIC"));
    section->addLabelledRow(tr("IČ DPH"), textField(m_settings.invoiceICDPH, "invoiceICDPH"));
    QLineEdit *iban = textField(m_settings.invoiceIBAN, "invoiceIBAN");
    m_ibanWarning = FormSectionCard::makeWarning(parent);
    m_ibanWarning->setObjectName(QStringLiteral("ibanWarning"));
    section->addLabelledRow(tr("IBAN"), column(parent, 4, {iban, m_ibanWarning}));
    section->addLabelledRow(tr("SWIFT/BIC"), textField(m_settings.invoiceSWIFT, "invoiceSWIFT"));

    m_register = new QPlainTextEdit(parent);
    m_register->setObjectName(QStringLiteral("invoiceRegister"));
    m_register->setTabChangesFocus(true);
    m_register->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Stores the text on every change, then calls fitTextLines with the same limits that
    // showStoredValues uses.
    connect(m_register, &QPlainTextEdit::textChanged, this, [this] {
        m_changes.set(m_settings.invoiceRegister, m_register->toPlainText());
        fitTextLines(m_register, 1, 3);
    });
    section->addRow(column(
        parent, 4,
        {bodyLabel(tr("Zápis v obchodnom registri (napr. Mestský súd BA III, odd. Sro, vl. č. 12345/B)"), parent),
         m_register}));
    section->addLabelledRow(tr("Odkaz na platbu (Stripe, PayPal, Revolut...)"),
                            textField(m_settings.invoicePaymentLink, "invoicePaymentLink"));
}

void InvoiceSettingsSheet::buildContactSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Kontaktné údaje dodávateľa"), parent);
    section->addLabelledRow(tr("Meno / kontakt"), textField(m_settings.editorName, "editorName"));
    section->addLabelledRow(tr("Telefón"), textField(m_settings.invoicePhone, "invoicePhone"));
    section->addLabelledRow(tr("E-mail"), textField(m_settings.invoiceEmail, "invoiceEmail"));
    section->addLabelledRow(tr("Web"), textField(m_settings.invoiceWeb, "invoiceWeb"));
}

void InvoiceSettingsSheet::buildImageSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Logo a pečiatka"), parent);
    // Each picker reads its image through AppSettings and writes it through m_changes, so a chosen
    // or removed logo or stamp is recorded for a revert.
    m_logo = new ImagePickerRow(
        tr("Logo firmy"), tr("Zobrazuje sa vľavo hore na faktúre"), DocumentImageKind::logo,
        [this] { return m_settings.companyLogoData(); },
        [this](const std::optional<QByteArray> &bytes) { m_changes.setCompanyLogo(bytes); }, parent);
    m_logo->setObjectName(QStringLiteral("logoRow"));
    section->addRow(m_logo);
    m_stamp = new ImagePickerRow(
        tr("Pečiatka"), tr("Zobrazuje sa pri podpisovom riadku"), DocumentImageKind::stamp,
        [this] { return m_settings.invoiceStampData(); },
        [this](const std::optional<QByteArray> &bytes) { m_changes.setInvoiceStamp(bytes); }, parent);
    m_stamp->setObjectName(QStringLiteral("stampRow"));
    section->addRow(m_stamp);

    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(bodyLabel(tr("Farba PDF (záhlavie a platobný pás)"), parent), 1);
    m_colorWell = new QPushButton(parent);
    m_colorWell->setObjectName(QStringLiteral("accentWell"));
    m_colorWell->setFixedSize(44, 24);
    m_colorWell->setCursor(Qt::PointingHandCursor);
    m_colorWell->setAccessibleName(tr("Farba PDF (záhlavie a platobný pás)"));
    // The dialog opens at the stored accent colour. getColor returns an invalid colour when the
    // dialog is cancelled, so nothing is stored in that case.
    connect(m_colorWell, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(accentColorFromHex(m_settings.invoiceAccentColorHex()), this,
                                                     tr("Farba PDF (záhlavie a platobný pás)"));
        if (chosen.isValid())
            m_changes.set(m_settings.invoiceAccentColorHex, hexFromColor(chosen));
    });
    row->addWidget(m_colorWell);
    m_accentHex = textField(m_settings.invoiceAccentColorHex, "invoiceAccentColorHex");
    m_accentHex->setFixedWidth(90);
    m_accentHex->setPlaceholderText(QStringLiteral("#RRGGBB"));
    m_accentHex->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    row->addWidget(m_accentHex);
    section->addRow(row);
}

void InvoiceSettingsSheet::buildCurrencySection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Mena"), parent);
    m_currency = new QComboBox(parent);
    m_currency->setObjectName(QStringLiteral("currency"));
    // Each item shows the code, symbol and name and carries the code as its data. That code is
    // what gets stored and what selectData looks up.
    for (const CurrencyInfo &row : AppSettings::currencies())
        m_currency->addItem(row.code + QStringLiteral("  ") + row.symbol + QStringLiteral("  –  ") + row.name,
                            row.code);
    // activated fires only on a user choice, not on setCurrentIndex, so showing the stored
    // currency stores nothing.
    connect(m_currency, &QComboBox::activated, this,
            [this](int index) { m_changes.set(m_settings.currency, m_currency->itemData(index).toString()); });
    section->addLabelledRow(tr("Mena"), m_currency);
    m_currencyRegion = FormSectionCard::makeCaption(QString(), parent);
    m_currencyRegion->setObjectName(QStringLiteral("currencyRegion"));
    section->addRow(m_currencyRegion);

    QStringList positions;
    for (CurrencySymbolPosition position : kCurrencySymbolPositions)
        positions.append(displayName(position));
    m_symbolPosition = new SegmentedControlWidget(positions, parent);
    m_symbolPosition->setObjectName(QStringLiteral("currencySymbolPosition"));
    // The segment index picks the position from kCurrencySymbolPositions. showStoredValues maps
    // back the other way, with after as index 1 and anything else as 0.
    connect(m_symbolPosition, &SegmentedControlWidget::activated, this, [this](int segment) {
        m_changes.setCurrencySymbolPosition(kCurrencySymbolPositions.at(static_cast<std::size_t>(segment)));
    });
    section->addLabelledRow(tr("Symbol meny"), m_symbolPosition);
}

void InvoiceSettingsSheet::buildVatSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("DPH"), parent);
    m_vatPayer = new QCheckBox(parent);
    m_vatPayer->setObjectName(QStringLiteral("invoiceIsVatPayer"));
    m_vatPayer->setCursor(Qt::PointingHandCursor);
    connect(m_vatPayer, &QCheckBox::toggled, this,
            [this](bool on) { m_changes.set(m_settings.invoiceIsVatPayer, on); });
    auto *payer = bodyLabel(tr("Platca DPH"), parent);
    payer->setBuddy(m_vatPayer);
    section->addRow(trailingRow(payer, m_vatPayer));

    m_vatRate = new QLineEdit(parent);
    m_vatRate->setObjectName(QStringLiteral("invoiceVatRate"));
    m_vatRate->setFixedWidth(70);
    m_vatRate->setAlignment(Qt::AlignRight);
    // The rate is parsed only when editing ends, not on each keystroke.
    connect(m_vatRate, &QLineEdit::editingFinished, this, &InvoiceSettingsSheet::commitVatRate);
    // The row is kept so showStoredValues can hide the rate for a seller who is not a VAT payer.
    m_vatRateRow = section->addRow(trailingRow(bodyLabel(tr("Sadzba DPH (%)"), parent), m_vatRate));
}

void InvoiceSettingsSheet::buildNumberingSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Číslovanie"), parent);
    m_numberFormat = new QComboBox(parent);
    m_numberFormat->setObjectName(QStringLiteral("invNumberFormat"));
    // The option texts come from numberFormatOptionText and are rebuilt in showStoredValues when
    // the prefixes change; each item's data is the raw value that gets stored.
    for (InvoiceNumberFormat format : kInvoiceNumberFormats)
        m_numberFormat->addItem(numberFormatOptionText(m_settings, format), rawValue(format));
    connect(m_numberFormat, &QComboBox::activated, this, [this](int index) {
        m_changes.set(m_settings.invNumberFormatRaw, m_numberFormat->itemData(index).toString());
    });
    auto *formatRow = new QHBoxLayout;
    formatRow->setSpacing(12);
    formatRow->addWidget(bodyLabel(keyText(QT_TRANSLATE_NOOP("keys", "inv_numbering_format")), parent), 1);
    formatRow->addWidget(m_numberFormat, 1);
    auto *formatHolder = new QWidget(parent);
    formatHolder->setLayout(formatRow);
    formatRow->setContentsMargins(0, 0, 0, 0);
    m_numberExample = FormSectionCard::makeCaption(QString(), parent);
    m_numberExample->setObjectName(QStringLiteral("numberingExample"));
    section->addRow(column(parent, 6, {formatHolder, m_numberExample}));

    const std::pair<const char *, const StoredSetting<QString> *> prefixes[] = {
        {QT_TRANSLATE_NOOP("keys", "inv_prefix_invoice"), &m_settings.invFPrefix},
        {QT_TRANSLATE_NOOP("keys", "inv_prefix_proforma"), &m_settings.invZFPrefix},
        {QT_TRANSLATE_NOOP("keys", "inv_prefix_quote"), &m_settings.invCPPrefix},
        {QT_TRANSLATE_NOOP("keys", "inv_prefix_credit"), &m_settings.invDBPrefix},
    };
    for (const auto &[key, setting] : prefixes) {
        // The setting's name becomes the field's object name.
        QLineEdit *field = textField(*setting, setting->name().toLatin1().constData());
        field->setFixedWidth(80);
        section->addRow(trailingRow(bodyLabel(keyText(key), parent), field));
    }
    m_numberClash = FormSectionCard::makeWarning(parent);
    m_numberClash->setObjectName(QStringLiteral("numberingClash"));
    // showStoredValues hides the clash row while the warning is empty.
    m_numberClashRow = section->addRow(m_numberClash);
}

void InvoiceSettingsSheet::buildPaymentSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Platobné podmienky"), parent);
    m_dueDays = new QSpinBox(parent);
    m_dueDays->setObjectName(QStringLiteral("invoiceDueDays"));
    m_dueDays->setRange(0, kLargestDueDays);
    // Without keyboard tracking, valueChanged fires only when a typed number is committed, not on
    // every digit.
    m_dueDays->setKeyboardTracking(false);
    m_dueDays->setFixedWidth(70);
    m_dueDays->setAlignment(Qt::AlignRight);
    m_dueDays->setButtonSymbols(QAbstractSpinBox::NoButtons);
    connect(m_dueDays, &QSpinBox::valueChanged, this,
            [this](int days) { m_changes.set(m_settings.invoiceDueDays, static_cast<qint64>(days)); });
    section->addRow(trailingRow(bodyLabel(tr("Splatnosť (dni)"), parent), m_dueDays));

    m_payment = new MethodPickerWidget(MethodKind::payment, parent);
    m_payment->setObjectName(QStringLiteral("invoicePaymentMethod"));
    connect(m_payment, &MethodPickerWidget::valueEdited, this,
            [this](const QString &value) { m_changes.set(m_settings.invoicePaymentMethod, value); });
    section->addRow(column(parent, 4, {subheadline(tr("Spôsob platby"), parent), m_payment}));
    m_delivery = new MethodPickerWidget(MethodKind::delivery, parent);
    m_delivery->setObjectName(QStringLiteral("invoiceDeliveryMethod"));
    connect(m_delivery, &MethodPickerWidget::valueEdited, this,
            [this](const QString &value) { m_changes.set(m_settings.invoiceDeliveryMethod, value); });
    section->addRow(column(parent, 4, {subheadline(tr("Spôsob dodania (predvolený)"), parent), m_delivery}));
    section->addLabelledRow(tr("Konštantný symbol (predvolený)"),
                            textField(m_settings.invoiceConstSymbol, "invoiceConstSymbol"));

    m_showQR = new QCheckBox(parent);
    m_showQR->setObjectName(QStringLiteral("showPaymentQR"));
    m_showQR->setCursor(Qt::PointingHandCursor);
    connect(m_showQR, &QCheckBox::toggled, this, [this](bool on) { m_changes.set(m_settings.showPaymentQR, on); });
    auto *qr = bodyLabel(tr("Zobraziť QR kód platby na faktúre"), parent);
    qr->setBuddy(m_showQR);
    section->addRow(trailingRow(qr, m_showQR));
    section->addRow(FormSectionCard::makeCaption(
        tr("EPC SEPA QR kód vygenerovaný z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU)."), parent));
}

void InvoiceSettingsSheet::buildLanguageSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Jazyk faktúr"), parent);
    m_language = documentLanguagePicker(parent);
    m_language->setObjectName(QStringLiteral("invoiceDefaultLanguage"));
    connect(m_language, &QComboBox::activated, this, [this](int index) {
        m_changes.set(m_settings.invoiceDefaultLanguage, m_language->itemData(index).toString());
    });
    section->addLabelledRow(tr("Predvolený jazyk dokumentu"), m_language);
    section->addRow(FormSectionCard::makeCaption(tr("Ovplyvňuje jazyk nových faktúr (IČO/VAT No., DPH/VAT, nadpisy "
                                                    "PDF). Každú faktúru môžeš zmeniť individuálne."),
                                                 parent));
}

void InvoiceSettingsSheet::buildFooterSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("Pätička (poznámky na faktúre)"), parent);
    m_footer = new QPlainTextEdit(parent);
    m_footer->setObjectName(QStringLiteral("invoiceFooterNotes"));
    m_footer->setMinimumHeight(72);
    m_footer->setTabChangesFocus(true);
    connect(m_footer, &QPlainTextEdit::textChanged, this,
            [this] { m_changes.set(m_settings.invoiceFooterNotes, m_footer->toPlainText()); });
    section->addRow(m_footer);
}

void InvoiceSettingsSheet::buildEInvoiceSection(QWidget *parent)
{
    FormSectionCard *section = addSection(tr("e-Faktúra"), parent);
    m_eInvoice = new QComboBox(parent);
    m_eInvoice->setObjectName(QStringLiteral("eInvoiceFormat"));
    for (EInvoiceFormat format : kEInvoiceFormats)
        m_eInvoice->addItem(displayName(format), rawValue(format));
    connect(m_eInvoice, &QComboBox::activated, this,
            [this](int index) { m_changes.set(m_settings.eInvoiceFormatRaw, m_eInvoice->itemData(index).toString()); });
    section->addLabelledRow(keyText(QT_TRANSLATE_NOOP("keys", "einvoice_format_label")), m_eInvoice);
    m_eInvoiceHint = FormSectionCard::makeCaption(QString(), parent);
    m_eInvoiceHint->setObjectName(QStringLiteral("eInvoiceHint"));
    m_eInvoiceHintRow = section->addRow(m_eInvoiceHint);
}

void InvoiceSettingsSheet::loadSellerAddress()
{
    // splitAddress turns the single stored text into the three fields.
    const AddressFields fields = splitAddress(m_settings.invoiceAddress());
    showText(m_street, fields.street);
    showText(m_city, fields.city);
    showText(m_postal, fields.postalCode);
}

void InvoiceSettingsSheet::saveSellerAddress()
{
    m_changes.setSellerAddress({m_street->text(), m_city->text(), m_postal->text()});
}

void InvoiceSettingsSheet::commitVatRate()
{
    bool ok = false;
    // The rate is parsed in the default locale, the same one used to show it. For example, "abc"
    // gives ok false: nothing is stored and the field shows the stored rate again.
    const double rate = QLocale().toDouble(m_vatRate->text().trimmed(), &ok);
    // Storing only a rate that differs keeps a retyped identical value out of the recorded
    // changes, so hasChanges stays false.
    if (ok && std::isfinite(rate) && rate != m_settings.invoiceVatRate())
        m_changes.set(m_settings.invoiceVatRate, rate);
    // A text that is no number shows the stored rate again.
    showText(m_vatRate, QLocale().toString(m_settings.invoiceVatRate()));
}

void InvoiceSettingsSheet::showStoredValues()
{
    for (const auto &[field, setting] : std::as_const(m_textFields))
        showText(field, (*setting)());
    // The address fields are the sheet's own; they are read again only when the stored address was
    // changed elsewhere (what they would store differs from it).
    if (joinAddress({m_street->text(), m_city->text(), m_postal->text()}) != m_settings.invoiceAddress())
        loadSellerAddress();
    FormSectionCard::setWarning(m_icoWarning, icoWarning(m_settings.invoiceICO()));
    FormSectionCard::setWarning(m_ibanWarning, ibanWarning(m_settings.invoiceIBAN()));
    showText(m_register, m_settings.invoiceRegister());
    fitTextLines(m_register, 1, 3);

    const QColor accent = accentColorFromHex(m_settings.invoiceAccentColorHex());
    m_colorWell->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 5px; }")
            .arg(accent.name(), style::css(QColor(0xC7, 0xC7, 0xCC))));
    // The colour shown in the well is also kept as a property on the button.
    m_colorWell->setProperty("shownColor", accent);

    selectData(m_currency, m_settings.currency());
    m_currencyRegion->setText(currencyRegionCaption(m_settings.currency()));
    // The caption line is hidden for a currency that has no region text.
    m_currencyRegion->setVisible(!m_currencyRegion->text().isEmpty());
    m_symbolPosition->setCurrentIndex(m_settings.currencySymbolPosition() == CurrencySymbolPosition::after ? 1 : 0);

    showChecked(m_vatPayer, m_settings.invoiceIsVatPayer());
    // Index 4 is the DPH card, from the build order; the rate row is shown only for a VAT payer.
    m_sections.at(4)->setRowVisible(m_vatRateRow, m_settings.invoiceIsVatPayer());
    // A focused rate field keeps what is being typed; commitVatRate shows the stored value again
    // when editing ends.
    if (!m_vatRate->hasFocus())
        showText(m_vatRate, QLocale().toString(m_settings.invoiceVatRate()));

    // The options' examples follow the invoice prefix.
    for (int i = 0; i < m_numberFormat->count(); ++i)
        m_numberFormat->setItemText(i, numberFormatOptionText(m_settings, kInvoiceNumberFormats.at(std::size_t(i))));
    selectData(m_numberFormat, m_settings.invNumberFormatRaw());
    m_numberExample->setText(numberingExampleLine(m_settings));
    FormSectionCard::setWarning(m_numberClash, numberSeriesClashWarning(m_settings));
    m_sections.at(5)->setRowVisible(m_numberClashRow, !m_numberClash->text().isEmpty());

    // A focused spin box is left alone. The stored value is clamped to 0..9999 before the cast to
    // int, so a stored 20000 shows as 9999.
    if (!m_dueDays->hasFocus() && m_dueDays->value() != m_settings.invoiceDueDays()) {
        const QSignalBlocker blocker(m_dueDays);
        m_dueDays->setValue(static_cast<int>(std::clamp<qint64>(m_settings.invoiceDueDays(), 0, kLargestDueDays)));
    }
    m_payment->setValue(m_settings.invoicePaymentMethod());
    m_delivery->setValue(m_settings.invoiceDeliveryMethod());
    showChecked(m_showQR, m_settings.showPaymentQR());

    selectData(m_language, m_settings.invoiceDefaultLanguage());
    showText(m_footer, m_settings.invoiceFooterNotes());

    selectData(m_eInvoice, m_settings.eInvoiceFormatRaw());
    const std::optional<EInvoiceFormat> format = eInvoiceFormatFromRawValue(m_settings.eInvoiceFormatRaw());
    // The hint is shown only for a recognised raw value other than none. An unknown value clears
    // the hint and hides its row.
    const bool hinted = format && *format != EInvoiceFormat::none;
    m_eInvoiceHint->setText(hinted ? hint(*format) : QString());
    m_sections.at(9)->setRowVisible(m_eInvoiceHintRow, hinted);
}

void InvoiceSettingsSheet::reject()
{
    // When mayCloseForm refuses, the sheet stays open and nothing is reverted. Once the sheet is
    // finished, a later reject goes straight to closing.
    if (!m_finished && !mayCloseForm(this, m_changes.differsFromOriginal(), m_question, m_discardConfirmed))
        return;
    if (!m_finished) {
        m_finished = true;
        // Every key the sheet changed gets back the value it held before the sheet first changed
        // it.
        m_changes.revert();
    }
    QDialog::reject();
}

void InvoiceSettingsSheet::accept()
{
    if (!m_finished) {
        m_finished = true;
        // Numbers typed but not yet committed count as committed.
        if (m_vatRate->hasFocus())
            commitVatRate();
        if (m_dueDays->hasFocus())
            m_dueDays->interpretText();
        // After keep, a later revert restores nothing, so closing cannot undo the saved values.
        m_changes.keep();
    }
    QDialog::accept();
}

} // namespace tolm
