// Start-up to the window shown: Tonquill against a minimal Qt window program,
// each started as a process many times. Times vary with the machine's load
// by more than the target's margin, so the target is held on the number of
// instructions executed, which valgrind's callgrind counts alike on every
// run; the time ratio is printed beside it.
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace tonquill::bench;

namespace {

constexpr int TimedRounds = 61;
constexpr int CountedRounds = 5;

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

// Instructions executed from the process's start to its end, as callgrind counts them.
double instructionsOnce(const QString& valgrind, const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    process.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"),
                                        QStringLiteral("--callgrind-out-file=/dev/null"), program} +
                                arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        qFatal("%s did not start and end cleanly under callgrind", qPrintable(program));
    static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
    const QRegularExpressionMatch match =
        collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
    if (!match.hasMatch())
        qFatal("callgrind counted no instructions of %s", qPrintable(program));
    return match.captured(1).toDouble();
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessChosen();
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    qputenv("BENCH_CONFIG", config.path().toLocal8Bit());
    const QString minimalProgram = QStringLiteral(MINIMAL_PROGRAM),
                  tonquillProgram = QStringLiteral(TONQUILL_PROGRAM);
    const QStringList controlsArguments{QStringLiteral("controls")};
    QList<double> minimal, labelled, controls, tonquill, toMinimal, toControls;
    for (int i = 0; i < 3; ++i) { // warm the caches
        timeOnce(minimalProgram);
        timeOnce(tonquillProgram);
    }
    // Each round starts all four once, in the opposite order to the round
    // before, so a machine that speeds up or slows down meanwhile, or a cache
    // that the one started first warms, weighs on both sides alike.
    for (int i = 0; i < TimedRounds; ++i) {
        double minimalMs = 0, labelledMs = 0, controlsMs = 0, tonquillMs = 0;
        const auto baselines = [&] {
            minimalMs = timeOnce(minimalProgram);
            labelledMs = timeOnce(minimalProgram, {QStringLiteral("label")});
            controlsMs = timeOnce(minimalProgram, controlsArguments);
        };
        if (i % 2 == 0) {
            baselines();
            tonquillMs = timeOnce(tonquillProgram);
        } else {
            tonquillMs = timeOnce(tonquillProgram);
            baselines();
        }
        minimal += minimalMs;
        labelled += labelledMs;
        controls += controlsMs;
        tonquill += tonquillMs;
        toMinimal += tonquillMs / minimalMs;
        toControls += tonquillMs / controlsMs;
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
    printFigure(
        QStringLiteral("start-up time against the same controls in plain Qt (median of the rounds' ratios)"),
        median(toControls), QString());

    // The window cannot start faster than Qt shows its controls; what it adds
    // is the skin, the settings, the cursor and the splash logic.
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("instructions at start-up: not counted, valgrind is not installed\n");
        return 0;
    }
    QList<double> instructionRatios, controlsCounted, tonquillCounted;
    for (int i = 0; i < CountedRounds; ++i) {
        controlsCounted += instructionsOnce(valgrind, minimalProgram, controlsArguments);
        tonquillCounted += instructionsOnce(valgrind, tonquillProgram);
        instructionRatios += tonquillCounted.last() / controlsCounted.last();
    }
    printFigure(QStringLiteral("instructions at start-up, the same ten controls in plain Qt (median)"),
                median(controlsCounted) / 1e6, QStringLiteral("million"));
    printFigure(QStringLiteral("instructions at start-up, Tonquill main window (median)"),
                median(tonquillCounted) / 1e6, QStringLiteral("million"));
    const double ratio = median(instructionRatios);
    std::printf(
        "start-up against the same controls in plain Qt: instruction ratio %.3f, median of %d counted "
        "pairs (target at most 1.05) %s\n",
        ratio, CountedRounds, ratio <= 1.05 ? "OK" : "MISSED");
    return 0;
}
