// 200 short WAV files through the batch driver with the real encoder, against
// the same 200 "lame -h" commands run back to back by a plain loop.
#include "BenchSupport.h"
#include "convert/BatchConversion.h"

#include <QApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace tonquill;
using namespace tonquill::bench;

namespace {

constexpr int Files = 200;
// The fastest of several rounds: other load on the machine only ever adds time.
constexpr int Rounds = 7;

void writeWav(const QString& path, double seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const quint32 frames = quint32(44100 * seconds), dataBytes = frames * 4;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(2) << quint32(44100) << quint32(44100 * 4) << quint16(4)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < frames; ++i)
        out << qint16((i * 37) % 2000 - 1000) << qint16((i * 53) % 1800 - 900);
}

double plainLoop(const QString& lame, const QStringList& inputs, const QString& outDir)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& input : inputs) {
        const QByteArray program = QFile::encodeName(lame);
        const QByteArray in = QFile::encodeName(input);
        const QByteArray out = QFile::encodeName(
            outDir + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QStringLiteral(".mp3"));
        std::vector<char*> argv{const_cast<char*>(program.constData()), const_cast<char*>("-h"),
                                const_cast<char*>(in.constData()), const_cast<char*>(out.constData()),
                                nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            qFatal("cannot start lame");
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return timer.nsecsElapsed() / 1e6;
}

double batchDriver(const QString& appDir, const QStringList& inputs, const QString& outDir)
{
    QuietDesktop desktop;
    BatchHooks hooks{[&] { return int(inputs.size()); }, [&](int i) { return inputs.at(i - 1); },
                     [&] { return outDir + QLatin1Char('/'); }, [](double) {}, [](bool) {}};
    QElapsedTimer timer;
    timer.start();
    BatchConversion(desktop, {}, std::move(hooks), appDir).run();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (desktop.messages != 1)
        qFatal("the batch did not end with one message");
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    const QString lame = QStandardPaths::findExecutable(QStringLiteral("lame"));
    if (lame.isEmpty())
        qFatal("lame is not installed");
    QTemporaryDir work;
    QDir(work.path()).mkpath(QStringLiteral("in"));
    QFile::link(lame, work.filePath(QStringLiteral("lame")));
    QStringList inputs;
    for (int i = 0; i < Files; ++i) {
        inputs += work.filePath(QStringLiteral("in/take %1.wav").arg(i));
        writeWav(inputs.last(), 0.5);
    }
    QList<double> plain, batch;
    for (int round = 0; round < Rounds; ++round) {
        const QString outA = work.filePath(QStringLiteral("plain%1").arg(round));
        const QString outB = work.filePath(QStringLiteral("batch%1").arg(round));
        QDir().mkpath(outA);
        QDir().mkpath(outB);
        plain += plainLoop(lame, inputs, outA);
        batch += batchDriver(work.path(), inputs, outB);
    }
    qInfo() << "rounds, plain:" << plain << "batch:" << batch;
    const double plainMs = *std::min_element(plain.begin(), plain.end());
    const double batchMs = *std::min_element(batch.begin(), batch.end());
    printFigure(QStringLiteral("plain loop, 200 lame -h runs (fastest of 7)"), plainMs, QStringLiteral("ms"));
    printFigure(QStringLiteral("batch driver, 200 files (fastest of 7)"), batchMs, QStringLiteral("ms"));
    printFigure(QStringLiteral("added per file"), (batchMs - plainMs) / Files,
                QStringLiteral("ms (target at most 5)"));
    printRatio(QStringLiteral("batch against plain loop"), batchMs, plainMs, 1.05);
    return 0;
}
