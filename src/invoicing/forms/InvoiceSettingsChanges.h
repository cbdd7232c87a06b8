#pragma once

#include "model/AddressFields.h"
#include "model/CurrencySymbolPosition.h"
#include "model/StoredSetting.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVariant>

#include <optional>

namespace tolm {

class AppSettings;

// The changes the invoice settings sheet makes while it is open. Every change is stored at once, so
// other screens and documents rendered meanwhile see it; the value each key held before its first
// change is remembered, so that cancelling the sheet puts every changed value back. Keys the sheet did
// not change (one the settings window changed meanwhile, say) are left alone.
class InvoiceSettingsChanges {
public:
    explicit InvoiceSettingsChanges(AppSettings &settings);

    AppSettings &settings() const { return m_settings; }

    template <typename T> void set(const StoredSetting<T> &setting, const T &value)
    {
        remember(setting.key());
        setting.set(value);
    }
    void setSellerAddress(const AddressFields &fields);
    void setCurrencySymbolPosition(CurrencySymbolPosition position);
    void setCompanyLogo(const std::optional<QByteArray> &bytes);
    void setInvoiceStamp(const std::optional<QByteArray> &bytes);

    // True once a value has been changed (and not yet kept or reverted).
    bool hasChanges() const { return !m_original.isEmpty(); }
    // True when a changed key holds another value than before its first change (a text typed and
    // erased again is no change; nor is an absent key that now holds an empty text).
    bool differsFromOriginal() const;
    // Puts back the value every changed key held before (removing keys that held nothing).
    void revert();
    // Keeps every change: a later revert puts nothing back.
    void keep();

private:
    void remember(const QString &key);

    AppSettings &m_settings;
    QList<QPair<QString, QVariant>> m_original; // key and the value it held, in order of first change
};

} // namespace tolm
