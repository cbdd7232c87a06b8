#pragma once

#include <QString>

namespace tolm {

class AppSettings;

// The document language a new document starts with: the default language of the invoice settings
// when it is one of the document languages, otherwise Slovak. The interface language plays no part,
// so the choice made in the invoice settings always holds.
QString defaultDocumentLanguage(const AppSettings &settings);

} // namespace tolm
