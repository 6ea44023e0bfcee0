#include "app/EndProgram.h"
#include "app/Form1.h"
#include "sys/SettingsStore.h"
#include "app/TonquillConfig.h"
#include "app/QtDesktop.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tonquill"));
    QApplication::setDesktopFileName(QStringLiteral("tonquill"));

    tonquill::QtDesktop desktop;
    tonquill::SettingsStore settings(tonquill::SettingsStore::UserConfigFolder(), desktop);
    tonquill::Form1 window({desktop, settings, QCoreApplication::applicationDirPath(),
                            tonquill::config::SupportAddress, QUrl(tonquill::config::HomePage),
                            &tonquill::EndProgramNow});
    window.Form_Load();
    window.show();
    return app.exec();
}
