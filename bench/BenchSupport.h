#pragma once

#include "app/Form1.h"
#include "sys/Allocator.h"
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

// Runs work while a 1 ms timer notes the longest time no event was
// processed; returns the work's time and that longest time, in ms.
template <typename Work> std::pair<double, double> TimeWithLongestGap(Work&& work)
{
    QElapsedTimer sinceEvent, timer;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = qMax(longest, sinceEvent.nsecsElapsed() / 1e6);
        sinceEvent.restart();
    });
    ticker.start();
    sinceEvent.start();
    timer.start();
    work();
    const double ms = timer.nsecsElapsed() / 1e6;
    longest = qMax(longest, sinceEvent.nsecsElapsed() / 1e6);
    return {ms, longest};
}

} // namespace tonquill::bench
