/*
 * Builds the invoicing settings tab as three cards (branding, invoices, electronic invoice)
 * stacked in one column, where every control writes its value to AppSettings the moment the user
 * edits it. The constructor builds the cards, fills them once through showStoredValues and
 * showLogo, and then ties those two methods to the settings' changed and imagesChanged signals, so
 * every stored value flows back into the controls, whether this tab or another part of the program
 * wrote it. Choosing a logo goes through the SettingsServices file hook when it is set, and
 * choosing a colour goes through m_pickColour, which setColourPicker can replace.
 */
#include "settings/InvoicingTabView.h"

#include "ui/AccentColor.h"
#include "ui/DocumentImageImport.h"
#include "ui/NumberFieldWidget.h"
#include "model/AppSettings.h"
#include "model/EInvoiceFormat.h"
#include "model/KeyText.h"
#include "settings/SettingsCard.h"
#include "settings/SettingsWindow.h"
#include "ui/SegmentedControlWidget.h"
#include "ui/SwitchWidget.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tolm {

namespace {

// Side of the square logo thumbnail in logical pixels; the label size, the clip rectangle and the
// fitted image all use it.
constexpr int kThumbnailSize = 32;

// Plain text format, so a caption that contains markup characters is shown as written rather than
// as rich text.
QLabel *rowLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style::font(style::Text::Body));
    return label;
}

// showStoredValues runs on every settings change, including the change the field's own edit has
// just caused, so a focused field is left alone: setText would move the cursor and undo state
// while the user types.
void showText(QLineEdit *field, const QString &text)
{
    if (!field->hasFocus() && field->text() != text)
        field->setText(text);
}

// The logo fit into the thumbnail square, clipped to a rounded rectangle.
QPixmap thumbnail(const QImage &image, qreal ratio)
{
    // The pixmap is allocated in device pixels and tagged with the ratio, so at ratio 2 it is
    // 64×64 pixels but paints as 32×32 logical pixels.
    QPixmap pixmap(QSize(kThumbnailSize, kThumbnailSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // Transparent fill keeps the margins beside a non-square logo and the rounded corners
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kThumbnailSize, kThumbnailSize), 4, 4);
    painter.setClipPath(clip);
    // Fits while keeping the aspect ratio: a 200×100 logo becomes 32×16 and is drawn at y offset
    // (32 − 16) / 2 = 8, x offset 0.
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(kThumbnailSize, kThumbnailSize), Qt::KeepAspectRatio);
    painter.drawImage(
        QRectF(QPointF((kThumbnailSize - fitted.width()) / 2, (kThumbnailSize - fitted.height()) / 2), fitted), image);
    return pixmap;
}

// The currencies the picker offers: the symbol and the code.
const QList<QPair<QString, QString>> &offeredCurrencies()
{
    // The first text of each pair is what the picker shows and the code is its item data; the list
    // order is the picker order.
    static const QList<QPair<QString, QString>> currencies = {{QStringLiteral("€ EUR"), QStringLiteral("EUR")},
                                                              {QStringLiteral("$ USD"), QStringLiteral("USD")},
                                                              {QStringLiteral("Kč CZK"), QStringLiteral("CZK")},
                                                              {QStringLiteral("£ GBP"), QStringLiteral("GBP")}};
    return currencies;
}

} // namespace

// By default the well opens the Qt colour dialog; setColourPicker swaps this for another function
// with the same signature.
InvoicingTabView::InvoicingTabView(const SettingsServices &services, QWidget *parent)
    : QWidget(parent), m_s(services), m_pickColour([](const QColor &initial, QWidget *parent) {
          return QColorDialog::getColor(initial, parent, InvoicingTabView::tr("Farba PDF faktúry"));
      })
{
    initSettingsResources();
    setObjectName(QStringLiteral("invoicingTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildBrandingCard());
    column->addWidget(buildInvoicesCard());
    column->addWidget(buildEInvoiceCard());
    // Fills the controls before the first show, since the connections below only react to later
    // changes.
    showStoredValues();
    showLogo();
    connect(m_s.settings, &AppSettings::changed, this, &InvoicingTabView::showStoredValues);
    // Every write of the logo says so; decoding it on every other change would be wasted.
    connect(m_s.settings, &AppSettings::imagesChanged, this, &InvoicingTabView::showLogo);
}

QWidget *InvoicingTabView::buildBrandingCard()
{
    auto *card = new SettingsCard(tr("Branding v PDF"), QStringLiteral(":/settings/icons/building.svg"), this);
    auto *companyRow = new QHBoxLayout;
    QLabel *companyLabel = rowLabel(tr("Názov firmy"), card);
    companyRow->addWidget(companyLabel, 1);
    m_company = SettingsCard::textField(QString(), "companyName", card);
    m_company->setFixedWidth(200);
    // The field has no label of its own, so it reuses the row caption as its accessible name; the
    // same is done for the other fields.
    m_company->setAccessibleName(companyLabel->text());
    companyRow->addWidget(m_company);
    card->addLayout(companyRow);

    auto *editorRow = new QHBoxLayout;
    QLabel *editorLabel = rowLabel(tr("Vaše meno"), card);
    editorRow->addWidget(editorLabel, 1);
    m_editor = SettingsCard::textField(tr("Meno Priezvisko"), "editorName", card);
    m_editor->setFixedWidth(200);
    m_editor->setAccessibleName(editorLabel->text());
    editorRow->addWidget(m_editor);
    card->addLayout(editorRow);

    auto *logoRow = new QHBoxLayout;
    logoRow->setSpacing(8);
    logoRow->addWidget(rowLabel(tr("Logo firmy"), card), 1);
    m_logo = new QLabel(card);
    m_logo->setObjectName(QStringLiteral("logoThumbnail"));
    m_logo->setFixedSize(kThumbnailSize, kThumbnailSize);
    logoRow->addWidget(m_logo);
    m_removeLogo = SettingsCard::plainButton(tr("Odstrániť"), style::red(), card);
    m_removeLogo->setObjectName(QStringLiteral("removeLogoButton"));
    logoRow->addWidget(m_removeLogo);
    // Left without a caption here because showLogo sets it to match whether a logo is stored.
    m_chooseLogo = SettingsCard::button(QString(), true, card);
    m_chooseLogo->setObjectName(QStringLiteral("chooseLogoButton"));
    logoRow->addWidget(m_chooseLogo);
    card->addLayout(logoRow);
    m_logoError = SettingsCard::warning(card);
    card->addWidget(m_logoError);

    // textEdited, unlike textChanged, fires only on user edits, so the setText calls in
    // showStoredValues do not write the value back.
    connect(m_company, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_s.settings->companyName.set(text); });
    connect(m_editor, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_s.settings->editorName.set(text); });
    connect(m_removeLogo, &QPushButton::clicked, this, &InvoicingTabView::removeCompanyLogo);
    connect(m_chooseLogo, &QPushButton::clicked, this, &InvoicingTabView::chooseCompanyLogo);
    return card;
}

QWidget *InvoicingTabView::buildInvoicesCard()
{
    auto *card = new SettingsCard(tr("Faktúry"), QStringLiteral(":/settings/icons/doc-text.svg"), this);
    auto *rateRow = new QHBoxLayout;
    rateRow->setSpacing(8);
    QLabel *rateLabel = rowLabel(tr("Prednastavená hodinová sadzba"), card);
    rateLabel->setWordWrap(true);
    rateRow->addWidget(rateLabel, 1);
    m_rate = new NumberFieldWidget(0, 2, card);
    m_rate->setObjectName(QStringLiteral("hourlyRate"));
    m_rate->setPlaceholderText(QStringLiteral("0"));
    m_rate->setFixedWidth(80);
    m_rate->setAccessibleName(rateLabel->text());
    rateRow->addWidget(m_rate);
    m_currency = new QComboBox(card);
    m_currency->setObjectName(QStringLiteral("currencyPicker"));
    m_currency->setFixedWidth(90);
    m_currency->setAccessibleName(tr("Mena"));
    // Each item carries its code as data, which the currency setting stores and findData searches
    // for in showStoredValues.
    for (const auto &[text, code] : offeredCurrencies())
        m_currency->addItem(text, code);
    rateRow->addWidget(m_currency);
    card->addLayout(rateRow);

    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(rowLabel(tr("Symbol meny"), card), 1);
    QStringList positions;
    // Segment order follows kCurrencySymbolPositions, so a segment index maps straight back
    // through at(index) in the handler below.
    for (const CurrencySymbolPosition position : kCurrencySymbolPositions)
        positions << displayName(position);
    m_position = new SegmentedControlWidget(positions, card);
    m_position->setObjectName(QStringLiteral("symbolPosition"));
    m_position->setMinimumWidth(180); // wider where the captions need it (German)
    positionRow->addWidget(m_position);
    card->addLayout(positionRow);

    m_qr = SettingsCard::toggle(tr("Zobraziť QR kód platby na faktúre"), "qrSwitch", card);
    card->addWidget(m_qr);
    card->addWidget(
        SettingsCard::caption(tr("EPC SEPA QR kód z IBAN — kompatibilný s bankovými appkami (SK, CZ, EU)."), card));
    card->addWidget(SettingsCard::divider(card));

    auto *colourRow = new QHBoxLayout;
    colourRow->setSpacing(8);
    QLabel *colourLabel = rowLabel(tr("Farba PDF faktúry"), card);
    colourRow->addWidget(colourLabel, 1);
    m_well = new QPushButton(card);
    m_well->setObjectName(QStringLiteral("colourWell"));
    m_well->setFixedSize(44, 24);
    m_well->setCursor(Qt::PointingHandCursor);
    m_well->setAccessibleName(colourLabel->text());
    colourRow->addWidget(m_well);
    m_hex = SettingsCard::textField(QStringLiteral("#RRGGBB"), "accentHex", card);
    m_hex->setFixedWidth(80);
    m_hex->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_hex->setAccessibleName(colourLabel->text());
    colourRow->addWidget(m_hex);
    card->addLayout(colourRow);
    card->addWidget(
        SettingsCard::caption(tr("Ovplyvní farbu záhlavia tabuľky a spodného pásu s platobným súhrnom."), card));

    // An empty or negative entry stores 0: typing -5 stores 0, and showStoredValues then shows 0
    // as an empty field with the placeholder.
    connect(m_rate, &NumberFieldWidget::valueEdited, this, [this](std::optional<double> value) {
        m_s.settings->defaultHourlyRate.set(value ? qMax(0.0, *value) : 0.0);
    });
    // activated fires only on a user choice, not on setCurrentIndex, so refreshing the picker
    // never writes the setting.
    connect(m_currency, &QComboBox::activated, this,
            [this](int index) { m_s.settings->currency.set(m_currency->itemData(index).toString()); });
    connect(m_position, &SegmentedControlWidget::activated, this, [this](int index) {
        m_s.settings->setCurrencySymbolPosition(kCurrencySymbolPositions.at(std::size_t(index)));
    });
    connect(m_qr, &QAbstractButton::toggled, this, [this](bool on) { m_s.settings->showPaymentQR.set(on); });
    connect(m_well, &QPushButton::clicked, this, &InvoicingTabView::chooseAccentColour);
    // The text is stored as typed; the well shows the fallback colour while it is not a colour.
    connect(m_hex, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_s.settings->invoiceAccentColorHex.set(text); });
    return card;
}

QWidget *InvoicingTabView::buildEInvoiceCard()
{
    // QT_TRANSLATE_NOOP only marks the key for the translation tools; the displayed text comes
    // from keyText at run time.
    auto *card = new SettingsCard(keyText(QT_TRANSLATE_NOOP("keys", "einvoice_section_title")),
                                  QStringLiteral(":/settings/icons/doc-badge-gearshape.svg"), this);
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    QLabel *label = rowLabel(keyText(QT_TRANSLATE_NOOP("keys", "einvoice_format_label")), card);
    row->addWidget(label);
    m_eInvoice = new QComboBox(card);
    m_eInvoice->setObjectName(QStringLiteral("eInvoicePicker"));
    m_eInvoice->setAccessibleName(label->text());
    // Item index equals the format's position in kEInvoiceFormats; the handler below maps back
    // through that list, while showStoredValues uses the enum's integer value as the index, so the
    // enum values and the list order must agree.
    for (const EInvoiceFormat format : kEInvoiceFormats)
        m_eInvoice->addItem(displayName(format), rawValue(format));
    row->addWidget(m_eInvoice, 1);
    card->addLayout(row);
    // Starts empty; showStoredValues fills it with the chosen format's hint or hides it.
    m_eInvoiceHint = SettingsCard::caption(QString(), card);
    m_eInvoiceHint->setObjectName(QStringLiteral("eInvoiceHint"));
    card->addWidget(m_eInvoiceHint);
    connect(m_eInvoice, &QComboBox::activated, this,
            [this](int index) { m_s.settings->setEInvoiceFormat(kEInvoiceFormats.at(std::size_t(index))); });
    return card;
}

void InvoicingTabView::showStoredValues()
{
    AppSettings &settings = *m_s.settings;
    showText(m_company, settings.companyName());
    showText(m_editor, settings.editorName());
    // A rate of 0 or less is shown as no value, so the field shows its placeholder instead of a
    // stored zero.
    m_rate->showValue(settings.defaultHourlyRate() > 0 ? std::optional<double>(settings.defaultHourlyRate())
                                                       : std::nullopt);
    // A working currency the picker does not offer (chosen in the invoice settings) leaves it empty.
    m_currency->setCurrentIndex(m_currency->findData(settings.currency()));
    // Maps the enum onto segment order: after selects the second segment and any other value the
    // first.
    m_position->setCurrentIndex(settings.currencySymbolPosition() == CurrencySymbolPosition::after ? 1 : 0);
    SettingsCard::showChecked(m_qr, settings.showPaymentQR());
    // The well is painted with the parsed colour, so text that does not parse shows the fallback
    // colour while the hex field keeps the raw text.
    const QColor accent = accentColorFromHex(settings.invoiceAccentColorHex());
    m_well->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 5px; }")
                              .arg(accent.name(), style::css(QColor(0xC7, 0xC7, 0xCC))));
    // Records the painted colour under a property name so it can be read back without parsing the
    // style sheet.
    m_well->setProperty("shownColor", accent);
    showText(m_hex, settings.invoiceAccentColorHex());

    // A stored raw value that is not a known format selects none and shows no hint.
    const std::optional<EInvoiceFormat> format = eInvoiceFormatFromRawValue(settings.eInvoiceFormatRaw());
    m_eInvoice->setCurrentIndex(int(format.value_or(EInvoiceFormat::none)));
    const bool withHint = format && *format != EInvoiceFormat::none;
    m_eInvoiceHint->setText(withHint ? hint(*format) : QString());
    m_eInvoiceHint->setVisible(withHint);
}

void InvoicingTabView::showLogo()
{
    const std::optional<QByteArray> bytes = m_s.settings->companyLogoData();
    // Stored bytes that do not decode give a null image: thumbnail and remove button are hidden,
    // while the choose button's caption still follows whether bytes are stored at all.
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    if (!image.isNull())
        m_logo->setPixmap(thumbnail(image, devicePixelRatioF()));
    else
        m_logo->clear();
    m_logo->setVisible(!image.isNull());
    m_removeLogo->setVisible(!image.isNull());
    m_chooseLogo->setText(bytes ? tr("Zmeniť") : tr("Vybrať…"));
}

void InvoicingTabView::chooseCompanyLogo()
{
    // The service hook, when set, replaces the file dialog; either way an empty path means nothing
    // was chosen.
    const QString path = m_s.chooseImageFile
                             ? m_s.chooseImageFile(window())
                             : QFileDialog::getOpenFileName(window(), tr("Vybrať logo"), QString(),
                                                            tr("Obrázky (%1)").arg(documentImageFileFilter()));
    // A cancelled choice changes nothing, including any warning already shown.
    if (path.isEmpty())
        return;
    // Decoded under a limit, scaled to the size the PDF prints it at and stored as PNG; a file that is
    // refused leaves the stored logo as it was.
    const ImportedDocumentImage imported = importDocumentImage(path, DocumentImageKind::logo);
    // Success clears the warning, failure shows the import error; only a successful import
    // replaces the stored logo, which then reaches showLogo through imagesChanged.
    SettingsCard::setWarning(m_logoError, imported.ok() ? QString() : imported.error);
    if (imported.ok())
        m_s.settings->setCompanyLogoData(imported.bytes);
}

void InvoicingTabView::removeCompanyLogo()
{
    // The warning is cleared first, since an earlier failed import no longer applies once the logo
    // is removed.
    SettingsCard::setWarning(m_logoError, QString());
    m_s.settings->setCompanyLogoData(std::nullopt);
}

void InvoicingTabView::chooseAccentColour()
{
    // The picker starts at the stored colour, or at the fallback when the stored text is not a
    // colour.
    const QColor chosen = m_pickColour(accentColorFromHex(m_s.settings->invoiceAccentColorHex()), window());
    // The Qt colour dialog returns an invalid colour when cancelled, so a cancel leaves the
    // setting untouched; a chosen colour is stored as hex and the changed signal then repaints the
    // well and the hex field.
    if (chosen.isValid())
        m_s.settings->invoiceAccentColorHex.set(hexFromColor(chosen));
}

void InvoicingTabView::setColourPicker(std::function<QColor(const QColor &, QWidget *)> pick)
{
    m_pickColour = std::move(pick);
}

} // namespace tolm
