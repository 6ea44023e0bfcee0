// Writes one key many times, as a second running copy would.
#include "support/ScriptedDesktop.h"
#include "sys/SettingsStore.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Arguments: settings folder, value prefix and write count; any other count of arguments ends
    // with 2.
    if (argc != 4)
        return 2;
    tonquill::test::ScriptedDesktop desktop;
    tonquill::SettingsStore store(QString::fromLocal8Bit(argv[1]), desktop);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = QString::fromLocal8Bit(argv[3]).toInt();
    for (int i = 0; i < count; ++i)
        store.WriteSetting(QStringLiteral("Marlowick"), QStringLiteral("Tonquill"), QStringLiteral("Text1"),
                           prefix + QString::number(i));
    // Exit 1 when the store reported anything to the scripted desktop, such as a failed write;
    // otherwise 0.
    return desktop.messages.isEmpty() ? 0 : 1;
}
