/*
 * While this object lives, m_settings is the shared AppSettings; its destructor puts the previous
 * shared instance back.
 */
#include "model/ScopedSharedAppSettings.h"

namespace tolm {

ScopedSharedAppSettings::ScopedSharedAppSettings(const Clock &clock)
    : m_settings(m_preferences, clock), m_previous(AppSettings::setShared(&m_settings))
{}

ScopedSharedAppSettings::~ScopedSharedAppSettings()
{
    AppSettings::setShared(m_previous);
}

} // namespace tolm
