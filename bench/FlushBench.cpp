// What it costs a file that "Done." means "on the disk": the steps the encode
// helper takes on the output folder around each encode, with the new MP3 and
// its folder entry put on the disk before the earlier MP3 goes, against the
// same steps without. On the bench's disk, or in the folder that
// TONQUILL_BENCH_OUTPUT names (a USB stick, say).
#include "BenchSupport.h"
#include "encode/FileSteps.h"
#include "encode/WorkingOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace tonquill;
using namespace tonquill::bench;

namespace {

constexpr int Rounds = 7;

// The steps the helper takes around each encode on the output folder: the
// working file created and written, then renamed over the earlier MP3; with
// flushed, the new MP3 is put on the disk before it takes the name, and its
// folder entry after. Returns the time the files took.
double settleMs(const QString& folder, int files, qsizetype mp3Bytes, bool flushed)
{
    const QByteArray mp3(mp3Bytes, 'm');
    const FileSteps steps;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < files; ++i) {
        const std::filesystem::path path =
            QFile::encodeName(folder + QStringLiteral("/take %1.mp3").arg(i)).toStdString();
        WorkingOutput::RemoveLeftovers(path, steps);
        int error = 0;
        WorkingOutput working = WorkingOutput::Create(path, steps, error);
        if (error != 0 || working.file().write(mp3.constData(), std::size_t(mp3.size())))
            qFatal("cannot write %s", path.c_str());
        if (flushed) {
            if (working.replace(path, steps).step != WorkingOutput::Failure::Step::None)
                qFatal("cannot put %s on the disk", path.c_str());
        } else if (steps.rename(working.path(), path)) {
            qFatal("cannot rename %s", path.c_str());
        }
    }
    return timer.nsecsElapsed() / 1e6;
}

// What putting the new MP3 on the disk adds to a file, on the disk that
// folder is on: the median of paired rounds, alternating which goes first.
double flushCostMs(const QString& folder, int files, qsizetype mp3Bytes)
{
    settleMs(folder, files, mp3Bytes, false); // the earlier MP3s the rounds replace
    QList<double> added;
    for (int round = 0; round < Rounds; ++round) {
        double plainMs = 0, flushedMs = 0;
        if (round % 2 == 0) {
            plainMs = settleMs(folder, files, mp3Bytes, false);
            flushedMs = settleMs(folder, files, mp3Bytes, true);
        } else {
            flushedMs = settleMs(folder, files, mp3Bytes, true);
            plainMs = settleMs(folder, files, mp3Bytes, false);
        }
        added += (flushedMs - plainMs) / files;
    }
    return median(added);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString chosen = qEnvironmentVariable("TONQUILL_BENCH_OUTPUT");
    QTemporaryDir work((chosen.isEmpty() ? QDir::tempPath() : chosen) + QStringLiteral("/flush-XXXXXX"));
    if (!work.isValid())
        qFatal("cannot make a folder in %s", qPrintable(chosen.isEmpty() ? QDir::tempPath() : chosen));
    const QString where =
        chosen.isEmpty() ? QStringLiteral("the bench's folder ") + QDir::tempPath() : chosen;
    printFigure(QStringLiteral("MP3 put on the disk before the earlier one goes, per file of a half-second "
                               "take (8 KB), in ") +
                    where,
                flushCostMs(work.path(), 200, 8 * 1024), QStringLiteral("ms"));
    printFigure(QStringLiteral("the same per file of a four-minute song (4 MB)"),
                flushCostMs(work.path(), 20, 4 * 1024 * 1024), QStringLiteral("ms"));
    return 0;
}
