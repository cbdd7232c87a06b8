/*
 * Holds the shared-instance lookup, the navigation setters, the typed views over raw-text settings
 * and the storage of the logo and stamp images. shared() prefers an instance installed through
 * setShared and otherwise builds one, once, over a QSettingsPreferences store. The image accessors
 * read the current key and fall back to a former key, moving the bytes over on the first read.
 */
#include "model/AppSettings.h"

#include "model/QSettingsPreferences.h"

#include <atomic>

namespace tolm {

namespace {

std::atomic<AppSettings *> &installedShared()
{
    // An atomic, so setShared and shared may run on different threads without a data race.
    static std::atomic<AppSettings *> instance{nullptr};
    return instance;
}

AppSettings &applicationSettings()
{
    // Built on the first call that finds nothing installed; preferences is created first, so
    // settings, which refers to it, is destroyed before it.
    static QSettingsPreferences preferences;
    static AppSettings settings(preferences);
    return settings;
}

} // namespace

AppSettings::AppSettings(Preferences &preferences, const Clock &clock, QObject *parent)
    : QObject(parent), m_stored(preferences), m_clock(clock)
{
    // Store writes made directly on the store, and not through this object, are announced too.
    connect(&preferences, &Preferences::changed, this, &AppSettings::changed);
}

AppSettings &AppSettings::shared()
{
    if (AppSettings *installed = installedShared().load())
        return *installed;
    return applicationSettings();
}

AppSettings *AppSettings::setShared(AppSettings *instance)
{
    // Hands back the instance it replaced, so a test can put it back afterwards.
    return installedShared().exchange(instance);
}

void AppSettings::setSelectedTab(int tab)
{
    m_selectedTab = tab;
    emit selectedTabChanged(tab);
}

void AppSettings::setInvoiceToNavigate(const std::optional<QUuid> &id)
{
    m_invoiceToNavigate = id;
    emit invoiceToNavigateChanged();
}

EInvoiceFormat AppSettings::eInvoiceFormat() const
{
    return eInvoiceFormatFromRawValue(eInvoiceFormatRaw()).value_or(EInvoiceFormat::none);
}

void AppSettings::setEInvoiceFormat(EInvoiceFormat format) const
{
    eInvoiceFormatRaw.set(rawValue(format));
}

InvoiceNumberFormat AppSettings::invNumberFormat() const
{
    return invoiceNumberFormatFromRawValue(invNumberFormatRaw()).value_or(InvoiceNumberFormat::prefixYearNum);
}

void AppSettings::setInvNumberFormat(InvoiceNumberFormat format) const
{
    invNumberFormatRaw.set(rawValue(format));
}

CurrencySymbolPosition AppSettings::currencySymbolPosition() const
{
    // Only the exact text "AFTER" selects after; any other stored text reads as before.
    return currencySymbolPositionRaw() == u"AFTER" ? CurrencySymbolPosition::after : CurrencySymbolPosition::before;
}

void AppSettings::setCurrencySymbolPosition(CurrencySymbolPosition position) const
{
    currencySymbolPositionRaw.set(rawValue(position));
}

QString AppSettings::currencySymbol() const
{
    return currencySymbolForCode(currency());
}

std::optional<QByteArray> AppSettings::companyLogoData()
{
    return imageData(QString::fromLatin1(kCompanyLogoKey), QString::fromLatin1(kFormerCompanyLogoKey));
}

void AppSettings::setCompanyLogoData(const std::optional<QByteArray> &data)
{
    setImageData(QString::fromLatin1(kCompanyLogoKey), QString::fromLatin1(kFormerCompanyLogoKey), data);
}

std::optional<QByteArray> AppSettings::invoiceStampData()
{
    return imageData(QString::fromLatin1(kInvoiceStampKey), QString::fromLatin1(kFormerInvoiceStampKey));
}

void AppSettings::setInvoiceStampData(const std::optional<QByteArray> &data)
{
    setImageData(QString::fromLatin1(kInvoiceStampKey), QString::fromLatin1(kFormerInvoiceStampKey), data);
}

std::optional<QByteArray> AppSettings::imageData(const QString &key, const QString &formerKey)
{
    Preferences &store = preferences();
    // A value under the current key wins, and the former key is then left as it is.
    if (std::optional<QByteArray> data = store.dataValue(key))
        return data;
    std::optional<QByteArray> former = store.dataValue(formerKey);
    if (!former)
        return std::nullopt;
    // The bytes are copied to the current key before the former key is removed, so the next read
    // finds them directly.
    store.setValue(key, *former);
    store.remove(formerKey);
    return former;
}

void AppSettings::setImageData(const QString &key, const QString &formerKey, const std::optional<QByteArray> &data)
{
    Preferences &store = preferences();
    if (data)
        store.setValue(key, *data);
    else
        store.remove(key);
    // The former key is removed on every write, so an old image cannot come back through the
    // fallback in imageData after a removal.
    store.remove(formerKey);
    emit imagesChanged();
}

} // namespace tolm
