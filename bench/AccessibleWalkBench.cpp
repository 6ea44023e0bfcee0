// What the program's memory does while an accessibility client walks the
// whole window again and again (as an inspector, a screen reader's review
// mode or a test robot does) with 3,000 files listed: from after the first
// walk, which may set up what every later walk uses, to after the last. Run
// under a D-Bus session and an X server of their own (bench/run does so).
#include "BenchSupport.h"
#include "app/Form1.h"
#include "filelist/FileListModel.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

using namespace tonquill;
using namespace tonquill::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Files = 3000;
constexpr int Walks = 100;

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QuietDesktop desktop;
    QTemporaryDir config;
    SettingsStore settings{config.path(), desktop};
    Form1 window({desktop, settings, QCoreApplication::applicationDirPath(), QString(), QUrl(), [] {}});
    window.Form_Load();
    window.show();
    for (int i = 0; i < Files; ++i)
        window.fileList().AddFileToList(u"/home/someone/Music/take %1.wav"_s.arg(i));
    QCoreApplication::processEvents();

    // The walker asks; this program answers in its event loop meanwhile.
    QProcess walker;
    walker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    long afterFirst = 0, afterLast = 0;
    int objects = 0;
    QEventLoop loop;
    QObject::connect(&walker, &QProcess::readyReadStandardOutput, [&] {
        while (walker.canReadLine()) {
            const QList<QByteArray> words = walker.readLine().trimmed().split(' ');
            const int walk = words.value(1).toInt();
            objects = words.value(2).toInt();
            if (walk == 1)
                afterFirst = ResidentKiB();
            if (walk == Walks)
                afterLast = ResidentKiB();
        }
    });
    QObject::connect(&walker, &QProcess::finished, &loop, &QEventLoop::quit);
    walker.start(u"/usr/bin/python3"_s,
                 {QStringLiteral(ATSPI_WALKER), QString::number(::getpid()), QString::number(Walks)});
    loop.exec();
    if (afterLast == 0)
        qFatal("the AT-SPI walker did not finish: is there a D-Bus session with at-spi2-core?");

    const double grown = (afterLast - afterFirst) / 1024.0;
    std::printf("%d walks of %d accessible objects with %d files listed\n", Walks, objects, Files);
    printFigure(u"memory after the first walk"_s, afterFirst / 1024.0, u"MiB"_s);
    printFigure(u"memory after the last walk"_s, afterLast / 1024.0, u"MiB"_s);
    std::printf("memory grown over %d accessibility walks: %.2f MiB (target at most 3) %s\n", Walks - 1,
                grown, grown <= 3.0 ? "OK" : "MISSED");
    return 0;
}
