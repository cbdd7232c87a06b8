#pragma once

// The application shell started over the tracking engine's fixture: fake platform, fake clock,
// in-memory settings and a throw-away store.
#include "tracking/EngineFixture.h"

#include "shell/AppDelegate.h"

namespace tolm::test {

class ShellFixture : public EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    // Runs the start-up sequence as if the program lay at `location`.
    void launch(const QString &location = QStringLiteral("/home/eva/Applications/tolm"),
                AppDelegate::Hooks hooks = {})
    {
        makeEngine();
        AppDelegate::Services services;
        services.platform = platform.services();
        services.settings = &settings;
        services.context = context.get();
        services.session = &manager();
        services.applicationLocation = location;
        services.unsafeLocations = UnsafeLocations{{QStringLiteral("/tmp")}, QStringLiteral("/home/eva/Downloads")};
        services.trayAvailable = [this] { return trayAvailable; };
        delegate = std::make_unique<AppDelegate>(services, std::move(hooks));
        delegate->applicationDidFinishLaunching();
    }

    std::unique_ptr<AppDelegate> delegate;
    bool trayAvailable = true; // the desktop has a system tray
};

} // namespace tolm::test
