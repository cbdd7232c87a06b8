#pragma once

#include "model/CurrencyInfo.h"
#include "model/CurrencySymbolPosition.h"
#include "model/EInvoiceFormat.h"
#include "model/InvoiceNumberFormat.h"
#include "model/InvoiceType.h"
#include "model/StoredSetting.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <QObject>
#include <QUuid>

#include <optional>

namespace tolm {

// The prefix and the sequence counter of one document series. The counters are kept as stored, but
// no longer number anything: earlier versions raised them with every recurring copy and started
// every stem at them, which left gaps in the series.
struct NumberPrefixAndCounter {
    QString prefix;
    qint64 counter = 1;
    friend bool operator==(const NumberPrefixAndCounter &, const NumberPrefixAndCounter &) = default;
};

// The one settings object of the application: every stored user preference with its key and default,
// two navigation values shared between windows (never stored), typed views of the raw-text settings,
// the company logo and invoice stamp, and the numbering of the document series.
//
// Stored preferences are members bound to the store: read `settings.currency()`, write
// `settings.currency.set("CZK")`. Nothing is cached; a key that holds nothing reads as its default
// and reading never writes. Every change of a key in the store is announced by `changed(key)`.
class AppSettings : public QObject {
    Q_OBJECT
public:
    using CurrencyInfo = tolm::CurrencyInfo;

    explicit AppSettings(Preferences &preferences, const Clock &clock = SystemClock::shared(),
                         QObject *parent = nullptr);

    // The instance the application uses, created on first use over the user's settings file,
    // unless one has been installed with setShared.
    static AppSettings &shared();
    // Makes `instance` the shared one (tests); nullptr goes back to the application's own. Returns the
    // instance installed before (nullptr when none was). The caller keeps ownership and must uninstall
    // it before destroying it.
    static AppSettings *setShared(AppSettings *instance);

    Preferences &preferences() const { return m_stored.preferences(); }
    // The clock whose date the document numbers of today are formed from.
    const Clock &clock() const { return m_clock; }
    // Every stored preference, in declaration order.
    const QList<const StoredSettingBase *> &storedSettings() const { return m_stored.all(); }

    // Navigation (not stored): the main window's tab (0 projects, 1 clients, 2 invoices, 3 calendar,
    // 4 reports) and the document the invoice list is asked to select.
    int selectedTab() const { return m_selectedTab; }
    void setSelectedTab(int tab);
    std::optional<QUuid> invoiceToNavigate() const { return m_invoiceToNavigate; }
    void setInvoiceToNavigate(const std::optional<QUuid> &id);

private:
    StoredSettingList m_stored; // declared before the preferences below, which enrol in it

public:
    // Tracking and shell
    const StoredSetting<qint64> idleThresholdMinutes{m_stored, "idleThresholdMinutes", "idleThresholdMinutes", 2,
                                                     {1, 30}};
    const StoredSetting<qint64> fcpGracePeriodMinutes{m_stored, "fcpGracePeriodMinutes", "fcpGracePeriodMinutes", 5,
                                                      {0, 30}};
    const StoredSetting<double> defaultHourlyRate{m_stored, "defaultHourlyRate", "defaultHourlyRate", 0.0};
    const StoredSetting<bool> showTimerInMenuBar{m_stored, "showTimerInMenuBar", "showTimerInMenuBar", true};
    const StoredSetting<QString> currency{m_stored, "currency", "currency", QStringLiteral("EUR")};
    const StoredSetting<bool> notificationsEnabled{m_stored, "notificationsEnabled", "notificationsEnabled", true};
    const StoredSetting<bool> untitledReminderEnabled{m_stored, "untitledReminderEnabled", "reminder.untitled.enabled",
                                                      true};
    const StoredSetting<bool> onboardingComplete{m_stored, "onboardingComplete", "onboardingComplete", false};
    const StoredSetting<bool> showGoalBar{m_stored, "showGoalBar", "goal.showBar", false};
    const StoredSetting<double> annualGoalTarget{m_stored, "annualGoalTarget", "goal.annualTarget", 0.0};
    const StoredSetting<bool> goalExcludeVAT{m_stored, "goalExcludeVAT", "goal.excludeVAT", true};
    const StoredSetting<QString> companyName{m_stored, "companyName", "companyName", QString()};
    const StoredSetting<QString> editorName{m_stored, "editorName", "editorName", QString()};
    // 0 none, 1 up to the next 15 minutes, 2 up to the next 30 minutes (time exports)
    const StoredSetting<qint64> sessionRounding{m_stored, "sessionRounding", "sessionRounding", 0};

    // Backups
    const StoredSetting<bool> backupUseCustomInterval{m_stored, "backupUseCustomInterval", "backup.useCustomInterval",
                                                      false};
    const StoredSetting<qint64> backupCustomIntervalHours{m_stored, "backupCustomIntervalHours",
                                                          "backup.customIntervalHours", 8};
    const StoredSetting<bool> backupUseCustomPath{m_stored, "backupUseCustomPath", "backup.useCustomPath", false};
    const StoredSetting<QString> backupCustomPath{m_stored, "backupCustomPath", "backup.customPath", QString()};

    // Seller and documents
    const StoredSetting<QString> invoiceAddress{m_stored, "invoiceAddress", "inv.address", QString()};
    const StoredSetting<QString> invoiceICO{m_stored, "invoiceICO", "inv.ico", QString()};
    const StoredSetting<QString> invoiceDIC{m_stored, "invoiceDIC", "inv.dic", QString()};
    const StoredSetting<QString> invoiceICDPH{m_stored, "invoiceICDPH", "inv.icDph", QString()};
    const StoredSetting<QString> invoiceIBAN{m_stored, "invoiceIBAN", "inv.iban", QString()};
    const StoredSetting<bool> invoiceIsVatPayer{m_stored, "invoiceIsVatPayer", "inv.isVatPayer", false};
    const StoredSetting<double> invoiceVatRate{m_stored, "invoiceVatRate", "inv.vatRate", 23.0};
    const StoredSetting<QString> invFPrefix{m_stored, "invFPrefix", "inv.fPrefix", QStringLiteral("F")};
    const StoredSetting<qint64> invFCounter{m_stored, "invFCounter", "inv.fCounter", 1};
    const StoredSetting<QString> invZFPrefix{m_stored, "invZFPrefix", "inv.zfPrefix", QStringLiteral("ZF")};
    const StoredSetting<qint64> invZFCounter{m_stored, "invZFCounter", "inv.zfCounter", 1};
    const StoredSetting<QString> invCPPrefix{m_stored, "invCPPrefix", "inv.cpPrefix", QStringLiteral("CP")};
    const StoredSetting<qint64> invCPCounter{m_stored, "invCPCounter", "inv.cpCounter", 1};
    const StoredSetting<QString> invDBPrefix{m_stored, "invDBPrefix", "inv.dbPrefix", QStringLiteral("DB")};
    const StoredSetting<qint64> invDBCounter{m_stored, "invDBCounter", "inv.dbCounter", 1};
    const StoredSetting<QString> invNumberFormatRaw{m_stored, "invNumberFormatRaw", "inv.numberFormat",
                                                    QStringLiteral("PREFIX_YEAR_NUM")};
    const StoredSetting<qint64> invoiceDueDays{m_stored, "invoiceDueDays", "inv.dueDays", 14};
    const StoredSetting<QString> invoicePaymentMethod{m_stored, "invoicePaymentMethod", "inv.payment",
                                                      QStringLiteral("Bankový prevod")};
    const StoredSetting<QString> invoiceFooterNotes{m_stored, "invoiceFooterNotes", "inv.footer", QString()};
    const StoredSetting<QString> invoicePhone{m_stored, "invoicePhone", "inv.phone", QString()};
    const StoredSetting<QString> invoiceEmail{m_stored, "invoiceEmail", "inv.email", QString()};
    const StoredSetting<QString> invoiceWeb{m_stored, "invoiceWeb", "inv.web", QString()};
    const StoredSetting<QString> invoiceRegister{m_stored, "invoiceRegister", "inv.register", QString()};
    const StoredSetting<QString> invoicePaymentLink{m_stored, "invoicePaymentLink", "inv.paymentLink", QString()};
    const StoredSetting<QString> invoiceDefaultLanguage{m_stored, "invoiceDefaultLanguage", "inv.defaultLang",
                                                        QStringLiteral("sk")};
    const StoredSetting<QString> invoiceSellerCountry{m_stored, "invoiceSellerCountry", "inv.sellerCountry",
                                                      QStringLiteral("Slovensko")};
    const StoredSetting<bool> showPaymentQR{m_stored, "showPaymentQR", "inv.showQR", true};
    const StoredSetting<QString> invoiceSWIFT{m_stored, "invoiceSWIFT", "inv.swift", QString()};
    const StoredSetting<QString> invoiceDeliveryMethod{m_stored, "invoiceDeliveryMethod", "inv.deliveryMethod",
                                                       QStringLiteral("Elektronicky")};
    const StoredSetting<QString> invoiceConstSymbol{m_stored, "invoiceConstSymbol", "inv.constSymbol", QString()};
    const StoredSetting<bool> quickNoteEnabled{m_stored, "quickNoteEnabled", "quickNote.enabled", true};
    const StoredSetting<QString> invoiceAccentColorHex{m_stored, "invoiceAccentColorHex", "inv.accentColorHex",
                                                       QStringLiteral("#121421")};
    const StoredSetting<QString> eInvoiceFormatRaw{m_stored, "eInvoiceFormatRaw", "inv.eInvoiceFormat",
                                                   QStringLiteral("NONE")};
    const StoredSetting<QString> currencySymbolPositionRaw{m_stored, "currencySymbolPositionRaw",
                                                           "currencySymbolPosition", QStringLiteral("BEFORE")};

    // Typed views of the raw-text settings; an unknown raw text reads as none / prefixYearNum / before.
    EInvoiceFormat eInvoiceFormat() const;
    void setEInvoiceFormat(EInvoiceFormat format) const;
    InvoiceNumberFormat invNumberFormat() const;
    void setInvNumberFormat(InvoiceNumberFormat format) const;
    CurrencySymbolPosition currencySymbolPosition() const;
    void setCurrencySymbolPosition(CurrencySymbolPosition position) const;

    // The symbol of the working currency (its code when it is not one of `currencies()`).
    QString currencySymbol() const;
    static const QList<CurrencyInfo> &currencies() { return supportedCurrencies(); }

    // The bytes of the chosen image files. The first read that finds an image only under its former
    // key moves it to the current key. Writing absent removes the image.
    static constexpr char kCompanyLogoKey[] = "MORVANETolm.companyLogo";
    static constexpr char kFormerCompanyLogoKey[] = "Strell.companyLogo";
    static constexpr char kInvoiceStampKey[] = "MORVANETolm.invoiceStamp";
    static constexpr char kFormerInvoiceStampKey[] = "Strell.invoiceStamp";
    std::optional<QByteArray> companyLogoData();
    void setCompanyLogoData(const std::optional<QByteArray> &data);
    std::optional<QByteArray> invoiceStampData();
    void setInvoiceStampData(const std::optional<QByteArray> &data);

    // Document numbering: the series of a type, the stem of its numbers today ("F2025") and the
    // sequence of an existing number of this series and period (absent when the number is not of it).
    NumberPrefixAndCounter numberPrefixAndCounter(InvoiceType type) const;
    QString numberStem(InvoiceType type) const;
    std::optional<qint64> parseSequence(const QString &number, InvoiceType type) const;
    // The same for the numbers of documents issued in the year and month of `issued`.
    QString numberStem(InvoiceType type, const QDate &issued) const;
    std::optional<qint64> parseSequence(const QString &number, InvoiceType type, const QDate &issued) const;

signals:
    // A key of the store was written or removed (through this object or directly on the store).
    void changed(const QString &key);
    void selectedTabChanged(int tab);
    void invoiceToNavigateChanged();
    // The logo or the stamp was replaced or removed.
    void imagesChanged();

private:
    std::optional<QByteArray> imageData(const QString &key, const QString &formerKey);
    void setImageData(const QString &key, const QString &formerKey, const std::optional<QByteArray> &data);
    struct Series {
        const StoredSetting<QString> &prefix;
        const StoredSetting<qint64> &counter;
    };
    Series series(InvoiceType type) const;

    const Clock &m_clock;
    int m_selectedTab = 0;
    std::optional<QUuid> m_invoiceToNavigate;
};

} // namespace tolm
