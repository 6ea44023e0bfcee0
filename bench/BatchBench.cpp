// 200 short WAV files through the batch driver with the real encoder, against
// the same 200 "lame -h" commands run back to back by a plain loop. Each file
// of the batch is encoded under a guard process of its own, so that closing
// or killing Tonquill mid-encode loses nothing; its start is most of what the
// batch adds, and half-second files make that share as large as it gets.
#include "BenchSupport.h"
#include "convert/BatchConversion.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

using namespace tonquill;
using namespace tonquill::bench;

namespace {

constexpr int Files = 200;

// Processor time of this program and its finished children, in ms: steadier
// than wall time on a shared machine.
double cpuMs()
{
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    }
    return total;
}
constexpr int Rounds = 11;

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
    if (desktop.messages != 1 || desktop.lastText != QStringLiteral("Done."))
        qFatal("the batch did not end with \"Done.\" alone: %s", qPrintable(desktop.lastText));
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
    QDir(work.path()).mkpath(QStringLiteral("real"));
    QDir(work.path()).mkpath(QStringLiteral("null"));
    QFile::link(lame, work.filePath(QStringLiteral("real/lame")));
    const QString nullEncoder = QStringLiteral(NULL_ENCODER);
    QFile::link(nullEncoder, work.filePath(QStringLiteral("null/lame")));
    // Each encode runs under Tonquill's guard, as in the real program.
    for (const char* folder : {"real", "null"})
        QFile::link(QStringLiteral(ENCODE_GUARD),
                    work.filePath(QLatin1String(folder) + QStringLiteral("/tonquill-encode")));
    QStringList inputs;
    for (int i = 0; i < Files; ++i) {
        inputs += work.filePath(QStringLiteral("in/take %1.wav").arg(i));
        WriteBenchWav(inputs.last(), 0.5);
    }
    // Rounds are paired and alternate which side goes first, so a machine
    // that speeds up or slows down during the run affects both sides alike.
    QList<double> ratios, added, cpuRatios;
    for (int round = 0; round < Rounds; ++round) {
        const QString outA = work.filePath(QStringLiteral("plain%1").arg(round));
        const QString outB = work.filePath(QStringLiteral("batch%1").arg(round));
        QDir().mkpath(outA);
        QDir().mkpath(outB);
        double plainMs = 0, batchMs = 0, plainCpu = 0, batchCpu = 0;
        const auto timePlain = [&] {
            const double before = cpuMs();
            plainMs = plainLoop(lame, inputs, outA);
            plainCpu = cpuMs() - before;
        };
        const auto timeBatch = [&] {
            const double before = cpuMs();
            batchMs = batchDriver(work.filePath(QStringLiteral("real")), inputs, outB);
            batchCpu = cpuMs() - before;
        };
        if (round % 2 == 0) {
            timePlain();
            timeBatch();
        } else {
            timeBatch();
            timePlain();
        }
        cpuRatios += batchCpu / plainCpu;
        printf("round %d: plain loop %.1f ms (%.1f ms processor), batch driver %.1f ms (%.1f ms processor)\n",
               round + 1, plainMs, plainCpu, batchMs, batchCpu);
        ratios += batchMs / plainMs;
        added += (batchMs - plainMs) / Files;
    }
    const double ratio = median(ratios);
    printFigure(QStringLiteral("added per file (median of paired rounds)"), median(added),
                QStringLiteral("ms (target at most 5)"));
    printFigure(QStringLiteral("processor time, batch against plain loop (median ratio)"), median(cpuRatios),
                QString());
    printf("batch against plain loop: ratio %.3f, median of %d paired rounds (target at most 1.25) %s\n",
           ratio, Rounds, ratio <= 1.25 ? "OK" : "MISSED");

    // The same with an encoder that does nothing: what the driver adds per
    // file, without the encoding's own variation.
    QList<double> nullAdded;
    for (int round = 0; round < Rounds; ++round) {
        const QString outA = work.filePath(QStringLiteral("nullplain%1").arg(round));
        const QString outB = work.filePath(QStringLiteral("nullbatch%1").arg(round));
        QDir().mkpath(outA);
        QDir().mkpath(outB);
        const double plainMs = plainLoop(nullEncoder, inputs, outA);
        const double batchMs = batchDriver(work.filePath(QStringLiteral("null")), inputs, outB);
        nullAdded += (batchMs - plainMs) / Files;
    }
    printFigure(QStringLiteral("added per file with an encoder that does nothing (median)"),
                median(nullAdded), QStringLiteral("ms"));

    // The same WAVs with a title, artist, album, year, genre and comment:
    // what reading them and writing the MP3's tag adds to a file.
    QStringList tagged;
    for (int i = 0; i < Files; ++i) {
        tagged += work.filePath(QStringLiteral("in/tagged %1.wav").arg(i));
        WriteBenchWav(tagged.last(), 0.5, i);
    }
    QList<double> tagAdded;
    for (int round = 0; round < Rounds; ++round) {
        const QString outA = work.filePath(QStringLiteral("untagged%1").arg(round));
        const QString outB = work.filePath(QStringLiteral("tagged%1").arg(round));
        QDir().mkpath(outA);
        QDir().mkpath(outB);
        double untaggedMs = 0, taggedMs = 0;
        const auto timeUntagged = [&] {
            untaggedMs = batchDriver(work.filePath(QStringLiteral("null")), inputs, outA);
        };
        const auto timeTagged = [&] {
            taggedMs = batchDriver(work.filePath(QStringLiteral("null")), tagged, outB);
        };
        if (round % 2 == 0) {
            timeUntagged();
            timeTagged();
        } else {
            timeTagged();
            timeUntagged();
        }
        tagAdded += (taggedMs - untaggedMs) / Files;
    }
    const double tagCost = median(tagAdded);
    printf("tags read and written: %.3f ms added per file, median of %d rounds (target at most 1) %s\n",
           tagCost, Rounds, tagCost <= 1.0 ? "OK" : "MISSED");

    return 0;
}
