// Start-up to the window shown: Tonquill against a minimal Qt window program,
// each started as a process many times, alternating.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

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
    QList<double> minimal, labelled, controls, tonquill, toMinimal, toControls;
    for (int i = 0; i < 3; ++i) { // warm the caches
        timeOnce(QStringLiteral(MINIMAL_PROGRAM));
        timeOnce(QStringLiteral(TONQUILL_PROGRAM));
    }
    // Each round starts all four once, so a machine that speeds up or slows
    // down meanwhile weighs on the round's ratios alike.
    for (int i = 0; i < 41; ++i) {
        minimal += timeOnce(QStringLiteral(MINIMAL_PROGRAM));
        labelled += timeOnce(QStringLiteral(MINIMAL_PROGRAM), {QStringLiteral("label")});
        controls += timeOnce(QStringLiteral(MINIMAL_PROGRAM), {QStringLiteral("controls")});
        tonquill += timeOnce(QStringLiteral(TONQUILL_PROGRAM));
        toMinimal += tonquill.last() / minimal.last();
        toControls += tonquill.last() / controls.last();
    }
    printFigure(QStringLiteral("start-up, minimal Qt window (median)"), median(minimal),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up, minimal Qt window with one label (median)"), median(labelled),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up, the same ten controls in plain Qt (median)"), median(controls),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up, Tonquill main window (median)"), median(tonquill),
                QStringLiteral("ms"));
    printFigure(QStringLiteral("start-up against the minimal window (median of the rounds' ratios)"),
                median(toMinimal), QString());
    // The window cannot start faster than Qt shows its controls; what it adds
    // is the skin, the settings, the cursor and the splash logic.
    const double ratio = median(toControls);
    std::printf("start-up against the same controls in plain Qt: ratio %.3f, median of the rounds' ratios "
                "(target at most 1.05) %s\n",
                ratio, ratio <= 1.05 ? "OK" : "MISSED");
    return 0;
}
