// A long batch in the real window with Qt's accessibility bridge on and an
// AT-SPI client reading every event, as a screen reader does: what the
// program's memory does from the first tenth of the batch to the last. Each
// file goes through the encoder that does nothing, so the batch is long in
// files, not in time. Run under a D-Bus session and an X server of its own
// (bench/run does so).
#include "BenchSupport.h"
#include "app/Form1.h"
#include "filelist/FileListModel.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

using namespace tonquill;
using namespace tonquill::bench;

namespace {

constexpr int Files = 3000;

// A twentieth of a second of 8-bit mono sound.
void writeShortWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const quint32 bytes = 400;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << bytes;
    for (quint32 i = 0; i < bytes; ++i)
        out << quint8(128 + (i * 7) % 40);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's own Python, which has pyatspi.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ATSPI_READER), QStringLiteral("--count")});
    if (!reader.waitForReadyRead(20000) || !reader.readLine().startsWith("ready"))
        qFatal("the AT-SPI client did not start: is there a D-Bus session with at-spi2-core?");

    QTemporaryDir work;
    const QDir dir(work.path());
    dir.mkpath(QStringLiteral("in"));
    dir.mkpath(QStringLiteral("out"));
    dir.mkpath(QStringLiteral("app"));
    QFile::link(QStringLiteral(NULL_ENCODER), dir.filePath(QStringLiteral("app/lame")));
    QFile::link(QStringLiteral(ENCODE_GUARD), dir.filePath(QStringLiteral("app/tonquill-encode")));

    QuietDesktop desktop;
    QTemporaryDir config;
    SettingsStore settings{config.path(), desktop};
    settings.WriteSetting(TonquillAppKey, TonquillSection, QStringLiteral("ShowAgain"), QStringLiteral("1"));
    Form1 window({desktop, settings, dir.filePath(QStringLiteral("app")), QString(), QUrl(), [] {}});
    window.Form_Load();
    window.show();
    for (int i = 0; i < Files; ++i) {
        const QString wav = dir.filePath(QStringLiteral("in/take %1.wav").arg(i));
        writeShortWav(wav);
        window.fileList().AddFileToList(wav);
    }
    window.Text1->setText(dir.filePath(QStringLiteral("out")) + QLatin1Char('/'));
    // Let the client read the filled window before the batch starts.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }

    // The memory when the bar passes each tenth; the bar is read while the
    // batch runs, between two files.
    QList<long> atTenth(11, 0);
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int tenth = window.ProgressBar1->value() / 10;
        if (tenth > 0 && tenth <= 10 && atTenth[tenth] == 0)
            atTenth[tenth] = ResidentKiB();
    });
    watch.start(1);
    window.PushButton2_Click();
    watch.stop();
    reader.terminate();
    reader.waitForFinished(5000);
    const QByteArray read = reader.readAllStandardOutput().trimmed();

    std::printf("%d files through the window with an AT-SPI client reading (%s read)\n", Files,
                read.constData());
    for (int tenth = 1; tenth <= 10; ++tenth)
        std::printf("  memory at %3d%%: %.1f MiB\n", tenth * 10, atTenth[tenth] / 1024.0);
    const double grown = (atTenth[10] - atTenth[1]) / 1024.0;
    printFigure(QStringLiteral("memory at the first tenth"), atTenth[1] / 1024.0, QStringLiteral("MiB"));
    printFigure(QStringLiteral("memory at the last tenth"), atTenth[10] / 1024.0, QStringLiteral("MiB"));
    std::printf("grown from the first tenth to the last: %.2f MiB (target under 2) %s\n", grown,
                grown < 2.0 ? "OK" : "MISSED");
    if (desktop.lastText != QStringLiteral("Done."))
        qFatal("the batch did not end with \"Done.\" alone: %s", qPrintable(desktop.lastText));
    return 0;
}
