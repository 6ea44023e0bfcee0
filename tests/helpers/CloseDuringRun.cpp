// Starts a conversion of one file and, as soon as the encoder has started (it
// writes FAKE_LAME_PIDFILE), closes the window; with "stay" it waits instead,
// to be killed. Arguments: application folder, input file, output folder, and
// "close" or "stay".
#include "app/EndProgram.h"
#include "app/Form1.h"
#include "support/IsolatedEnvironment.h"
#include "support/ScriptedDesktop.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char* argv[])
{
    tonquill::test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    if (argc != 5)
        return 2;
    tonquill::test::ScriptedDesktop desktop;
    tonquill::SettingsStore settings(environment.root(), desktop);
    tonquill::Form1 window(
        {desktop, settings, QString::fromLocal8Bit(argv[1]), QString(), QUrl(), &tonquill::EndProgramNow});
    window.Form_Load();
    window.show();
    window.fileList().AddFileToList(QString::fromLocal8Bit(argv[2]));
    window.Text1->setText(QString::fromLocal8Bit(argv[3]));
    QTimer::singleShot(0, &window, &tonquill::Form1::PushButton2_Click);
    QTimer started;
    if (qstrcmp(argv[4], "close") == 0) {
        QObject::connect(&started, &QTimer::timeout, &window, [&] {
            if (QFile::exists(qEnvironmentVariable("FAKE_LAME_PIDFILE")))
                window.close();
        });
        started.start(5);
    }
    app.exec();
    return 3; // not reached: closing ends the program with 0
}
