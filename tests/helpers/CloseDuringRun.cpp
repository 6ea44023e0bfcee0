// Starts a conversion of one file and closes the window while the encoder runs.
// Arguments: application folder (with a lame in it), input file, output folder.
#include "app/EndProgram.h"
#include "app/Form1.h"
#include "support/IsolatedEnvironment.h"
#include "support/ScriptedDesktop.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char* argv[])
{
    tonquill::test::IsolatedEnvironment environment;
    QApplication app(argc, argv);
    if (argc != 4)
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
    QTimer::singleShot(300, &window, &QWidget::close);
    app.exec();
    return 3; // not reached: closing ends the program with 0
}
