#pragma once

#include "model/AppSettings.h"
#include "model/MemoryPreferences.h"

namespace tolm {

// For tests: while it lives, AppSettings::shared() is a fresh settings object over an in-memory
// store (and the given clock); the previous shared instance comes back when it goes.
class ScopedSharedAppSettings {
public:
    explicit ScopedSharedAppSettings(const Clock &clock = SystemClock::shared());
    ~ScopedSharedAppSettings();
    ScopedSharedAppSettings(const ScopedSharedAppSettings &) = delete;
    ScopedSharedAppSettings &operator=(const ScopedSharedAppSettings &) = delete;

    AppSettings &settings() { return m_settings; }
    MemoryPreferences &preferences() { return m_preferences; }

private:
    MemoryPreferences m_preferences;
    AppSettings m_settings;
    AppSettings *m_previous;
};

} // namespace tolm
