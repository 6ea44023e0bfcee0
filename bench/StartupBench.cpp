// Start-up to the window shown: Tonquill against a minimal Qt window program,
// each started as a process many times, alternating.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

using namespace tonquill::bench;

namespace {
double timeOnce(const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s did not start and end cleanly", qPrintable(program));
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessChosen();
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("BENCH_CONFIG", config.path().toLocal8Bit());
    QList<double> minimal, labelled, tonquill;
    for (int i = 0; i < 3; ++i) { // warm the caches
        timeOnce(QStringLiteral(MINIMAL_PROGRAM));
        timeOnce(QStringLiteral(TONQUILL_PROGRAM));
    }
    for (int i = 0; i < 25; ++i) {
        minimal += timeOnce(QStringLiteral(MINIMAL_PROGRAM));
        labelled += timeOnce(QStringLiteral(MINIMAL_PROGRAM), {QStringLiteral("label")});
        tonquill += timeOnce(QStringLiteral(TONQUILL_PROGRAM));
    }
    printFigure(QStringLiteral("start-up, minimal Qt window (median)"), median(minimal),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up, minimal Qt window with one label (median)"), median(labelled),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up, Tonquill main window (median)"), median(tonquill),
                QStringLiteral("ms"));
    printRatio(QStringLiteral("start-up against the minimal window"), median(tonquill), median(minimal), 1.5);
    printRatio(QStringLiteral("start-up against the window with a label"), median(tonquill), median(labelled),
               1.5);
    return 0;
}
