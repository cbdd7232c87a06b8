#pragma once

#include <QString>

namespace tolm {

// The caption under the currency picker: the countries of currencyRegionLabel without their flags
// ("SK · CZ · DE · FR · ES · IT", "Czech Republic"). The interface fonts here have no colour flags and
// draw a flag's two regional letters as boxed capitals, which would only repeat the country code.
QString currencyRegionCaption(const QString &code);

} // namespace tolm
