/*
 * Records settings changes so they can be undone. Every setter first calls remember for each key
 * it is about to write, then writes through AppSettings at once. remember keeps only the value a
 * key held before its first change. differsFromOriginal compares those values with what is stored
 * now, revert writes them back and clears the record, and keep only clears the record.
 */
#include "invoicing/forms/InvoiceSettingsChanges.h"

#include "model/AppSettings.h"

namespace tolm {

InvoiceSettingsChanges::InvoiceSettingsChanges(AppSettings &settings) : m_settings(settings) {}

void InvoiceSettingsChanges::remember(const QString &key)
{
    // A key already recorded is skipped, so the oldest value wins. For example, typing "A" and
    // then "AB" into a name keeps the value from before "A".
    for (const auto &entry : std::as_const(m_original)) {
        if (entry.first == key)
            return;
    }
    m_original.append({key, m_settings.preferences().value(key)});
}

void InvoiceSettingsChanges::setSellerAddress(const AddressFields &fields)
{
    set(m_settings.invoiceAddress, joinAddress(fields));
}

void InvoiceSettingsChanges::setCurrencySymbolPosition(CurrencySymbolPosition position)
{
    remember(m_settings.currencySymbolPositionRaw.key());
    m_settings.setCurrencySymbolPosition(position);
}

void InvoiceSettingsChanges::setCompanyLogo(const std::optional<QByteArray> &bytes)
{
    // Both the current and the former key are recorded, so revert writes back whatever each of
    // them held before.
    remember(QString::fromLatin1(AppSettings::kCompanyLogoKey));
    remember(QString::fromLatin1(AppSettings::kFormerCompanyLogoKey));
    m_settings.setCompanyLogoData(bytes);
}

void InvoiceSettingsChanges::setInvoiceStamp(const std::optional<QByteArray> &bytes)
{
    remember(QString::fromLatin1(AppSettings::kInvoiceStampKey));
    remember(QString::fromLatin1(AppSettings::kFormerInvoiceStampKey));
    m_settings.setInvoiceStampData(bytes);
}

bool InvoiceSettingsChanges::differsFromOriginal() const
{
    const auto isEmpty = [](const QVariant &value) {
        return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()) ||
               (value.typeId() == QMetaType::QByteArray && value.toByteArray().isEmpty());
    };
    for (const auto &[key, before] : m_original) {
        const QVariant now = m_settings.preferences().value(key);
        // If the key was absent before (an invalid value) and now holds an empty QString, isEmpty
        // is true on both sides and the loop moves on. The first key that really differs returns
        // true.
        if (now == before || (isEmpty(now) && isEmpty(before)))
            continue;
        return true;
    }
    return false;
}

void InvoiceSettingsChanges::revert()
{
    // The list is taken out before anything is written back. After revert, hasChanges is false and
    // a second revert does nothing.
    const auto original = std::exchange(m_original, {});
    bool images = false;
    for (const auto &[key, value] : original) {
        m_settings.preferences().setValue(key, value); // an invalid value removes the key
        images = images || key == QLatin1String(AppSettings::kCompanyLogoKey) ||
                 key == QLatin1String(AppSettings::kInvoiceStampKey);
    }
    // The image rows refresh on imagesChanged, so the signal is emitted once whenever a logo or
    // stamp key was among the values put back.
    if (images)
        emit m_settings.imagesChanged();
}

void InvoiceSettingsChanges::keep()
{
    m_original.clear();
}

} // namespace tolm
