/*
 * Starts Tonquill by replacing missing theme fonts, loading translations and building the desktop
 * services and settings store. It then creates the main window, makes it own every dialog, and
 * ends the process on any close request. Form_Load runs before the window is shown and the event
 * loop starts.
 */
#include "app/ArialFont.h"
#include "app/CloseRequestFilter.h"
#include "app/EndProgram.h"
#include "app/Form1.h"
#include "app/Language.h"
#include "app/QtDesktop.h"
#include "app/TonquillConfig.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonquill"));
    QApplication::setDesktopFileName(QStringLiteral("org.marlowick.Tonquill"));

    tonquill::ReplaceMissingThemeFonts();
    const QString applicationDir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // The desktop's language, before any window takes its words.
    tonquill::InstallTranslations(app, applicationDir);

    tonquill::QtDesktop desktop;
    tonquill::SettingsStore settings(tonquill::SettingsStore::UserConfigFolder(), desktop);
    // Paths the user sees and the encoder gets are in the system's own form.
    tonquill::Form1 window({desktop, settings, applicationDir, tonquill::config::SupportAddress,
                            QUrl(tonquill::config::HomePage), &tonquill::EndProgramNow});
    // Set before Form_Load, so dialogs raised during start-up already belong to the window.
    desktop.setOwner(&window);
    // Keeps a reference to window; both are locals of main and live until exec returns.
    tonquill::CloseRequestFilter closeRequests(window, &tonquill::EndProgramNow);
    app.installNativeEventFilter(&closeRequests);
    window.Form_Load();
    window.show();
    return app.exec();
}
