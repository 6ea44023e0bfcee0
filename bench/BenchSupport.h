#pragma once

#include "app/Form1.h"
#include "sys/Desktop.h"
#include "sys/SettingsStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

#include <QList>
#include <QString>

namespace tonquill::bench {

// Answers nothing and never opens a browser, so a start-up can be timed.
class QuietDesktop final : public Desktop {
public:
    MessageAnswer showMessage(const QString& text, const QString&, MessageButtons, MessageIcon,
                              const QString&) override
    {
        ++messages;
        lastText = text;
        return MessageAnswer::Ok;
    }
    QString promptText(const QString&, const QString&, const QString&) override { return promptAnswer; }
    QString chooseOpenFiles(const OpenFileRequest&) override { return {}; }
    QString pickFolder(QWidget*, const QString&) override { return folderAnswer; }
    bool openForViewing(const QUrl&) override { return false; }
    float secondsSinceMidnight() override { return 0.0f; }
    double drawUniform(float) override { return 0.5; }
    int messages = 0;
    QString lastText;
    QString promptAnswer;
    QString folderAnswer;
};

// Tonquill's main window, loaded and shown, with a settings store of its own.
struct ShownWindow {
    ShownWindow();
    QTemporaryDir config;
    QuietDesktop desktop;
    SettingsStore settings{config.path(), desktop};
    Form1 window{{desktop, settings, QCoreApplication::applicationDirPath(), QString(), QUrl(), [] {}}};
};

[[nodiscard]] double median(QList<double> values);
[[nodiscard]] long peakMemoryKiB();
// What the process holds in memory now, in KiB.
[[nodiscard]] long ResidentKiB();
// Stereo 16-bit 44.1 kHz sound of the given length; with tagOfTake, an INFO
// chunk as ffmpeg writes one for a tagged recording ("Take N", ...).
void WriteBenchWav(const QString& path, double seconds, int tagOfTake = -1);
void useOffscreenUnlessChosen();
// Keeps this thread, and the threads and programs it starts from now on, to
// the processor it runs on, and returns it. This machine's two processors
// differ in speed (the same lame commands took 40% longer on one), so a
// baseline that happened to run on the other would decide a ratio.
int KeepToOneProcessor();
void printFigure(const QString& name, double value, const QString& unit);
void printRatio(const QString& name, double measured, double baseline, double target);

// How long the main event loop has slept in poll(), waiting for something to
// happen, in ns, counted from the first call: that call starts the count, so
// callers take differences. Such a sleep is no wait the program makes the
// user sit through, but a sleeping processor of this virtual machine can be
// woken many milliseconds late: a 1 ms timer in an otherwise idle Qt program
// fired up to 41 ms apart here.
[[nodiscard]] qint64 LoopSleepNs();

struct TimedWork {
    double ms = 0;
    // The longest time no event was processed, less what the event loop slept
    // in between with nothing to do.
    double longestWait = 0;
    // The same with that sleep, as this machine woke the loop.
    double longestWithSleep = 0;
};

// Runs work while a 1 ms timer notes the longest time no event was processed.
template <typename Work> TimedWork TimeWithLongestGap(Work&& work)
{
    QElapsedTimer sinceEvent, timer;
    TimedWork timed;
    qint64 sleptBefore = LoopSleepNs();
    const auto noteGap = [&] {
        const qint64 slept = LoopSleepNs();
        timed.longestWait = qMax(timed.longestWait, (sinceEvent.nsecsElapsed() - (slept - sleptBefore)) / 1e6);
        timed.longestWithSleep = qMax(timed.longestWithSleep, sinceEvent.nsecsElapsed() / 1e6);
        sleptBefore = slept;
        sinceEvent.restart();
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, noteGap);
    ticker.start();
    sinceEvent.start();
    timer.start();
    work();
    timed.ms = timer.nsecsElapsed() / 1e6;
    noteGap();
    return timed;
}

} // namespace tonquill::bench
