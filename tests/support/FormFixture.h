#pragma once

#include "app/Form1.h"
#include "support/ScriptedDesktop.h"
#include "sys/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace tonquill::test {

// A main window wired to scripted dialogs, its own settings folder and its
// own application folder; closing it is recorded instead of ending the test.
struct FormFixture {
    QTemporaryDir settingsDir;
    QTemporaryDir appDir;
    ScriptedDesktop desktop;
    SettingsStore settings{settingsDir.path(), desktop};
    QUrl homePage{QStringLiteral("https://www.example.org/")};
    int endRequests = 0;
    std::unique_ptr<Form1> form;

    Form1& make()
    {
        // The program names its folder in the system's separators.
        form = std::make_unique<Form1>(Form1Services{desktop, settings, QDir::toNativeSeparators(appDir.path()),
                                                     QStringLiteral("help@example.org"), homePage,
                                                     [this] { ++endRequests; }});
        return *form;
    }
    Form1& load()
    {
        make().Form_Load();
        return *form;
    }
    QString stored(const QString& key, const QString& fallback = QStringLiteral("<absent>"))
    {
        return settings.ReadSetting(QStringLiteral("Marlowick"), QStringLiteral("Tonquill"), key, fallback);
    }
};

} // namespace tonquill::test
