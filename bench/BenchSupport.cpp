/*
 * Helpers shared by the benchmarks: writing stereo 16-bit 44,100 Hz WAV files, optionally tagged
 * with an INFO list; timing how long the main thread's glib event loop sleeps in poll; reading
 * resident and peak memory; pinning to one processor; and printing figures and ratios with an OK
 * or MISSED verdict. LoopSleepNs's first call installs the timing poll function, so only sleep
 * after that call is counted.
 */
#include "BenchSupport.h"

#include <QAbstractEventDispatcher>
#include <QDataStream>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <glib.h>
#include <sched.h>
#include <sys/resource.h>

namespace tonquill::bench {

// An INFO chunk as ffmpeg writes one for a tagged recording.
static QByteArray infoChunk(int take)
{
    QByteArray fields;
    const std::pair<const char*, QByteArray> named[] = {{"INAM", "Take " + QByteArray::number(take)},
                                                        {"IART", "The Bench Players"},
                                                        {"IPRD", "Measured"},
                                                        {"ICRD", "2026-12-08"},
                                                        {"IGNR", "Folk"},
                                                        {"ICMT", "Recorded for the benchmark"}};
    // Each field is its id, a 32-bit length, then the value with its NUL, padded to an even size
    // before the length is taken: "Folk" becomes 5 bytes, then 6, and 6 is written.
    for (const auto& [id, text] : named) {
        QByteArray value = text + '\0';
        if (value.size() % 2)
            value += '\0';
        QDataStream field(&fields, QIODevice::Append);
        field.setByteOrder(QDataStream::LittleEndian);
        field.writeRawData(id, 4);
        field << quint32(value.size());
        field.writeRawData(value.constData(), int(value.size()));
    }
    // Only the list's payload: WriteBenchWav adds the "LIST" id and size around it.
    return "INFO" + fields;
}

void WriteBenchWav(const QString& path, double seconds, int tagOfTake)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // Four bytes per frame, two channels of 16 bits: 0.5 s gives 22,050 frames and 88,200 data
    // bytes.
    const quint32 frames = quint32(44100 * seconds), dataBytes = frames * 4;
    const QByteArray info = tagOfTake >= 0 ? infoChunk(tagOfTake) : QByteArray();
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // 36 is "WAVE" (4), the fmt chunk with its header (24) and the data header (8); a tag adds its
    // own 8-byte header and payload.
    out << quint32(36 + dataBytes + (info.isEmpty() ? 0 : 8 + info.size()));
    out.writeRawData("WAVE", 4);
    if (!info.isEmpty()) {
        out.writeRawData("LIST", 4);
        out << quint32(info.size());
        out.writeRawData(info.constData(), int(info.size()));
    }
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(2) << quint32(44100) << quint32(44100 * 4) << quint16(4)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < frames; ++i)
        out << qint16((i * 37) % 2000 - 1000) << qint16((i * 53) % 1800 - 900);
}

namespace {

std::atomic<qint64> loopSleep{0};
GPollFunc plainPoll = nullptr;

gint timedPoll(GPollFD* fds, guint count, gint timeout)
{
    // A zero timeout only checks for ready descriptors and never sleeps, so it is not counted.
    if (timeout == 0)
        return plainPoll(fds, count, timeout);
    QElapsedTimer slept;
    slept.start();
    const gint ready = plainPoll(fds, count, timeout);
    loopSleep += slept.nsecsElapsed();
    return ready;
}

} // namespace

qint64 LoopSleepNs()
{
    // Qt's event loop on the main thread is glib's default context on Linux.
    if (!plainPoll) {
        const auto* dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
            qFatal("the event loop is not glib's: its sleep cannot be timed");
        // Installed once on the default context; later calls only read the running total.
        plainPoll = g_main_context_get_poll_func(g_main_context_default());
        g_main_context_set_poll_func(g_main_context_default(), timedPoll);
    }
    return loopSleep;
}

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    // Zero when the file cannot be read or has no VmRSS line.
    return 0;
}

ShownWindow::ShownWindow()
{
    window.Form_Load();
    window.show();
    QCoreApplication::processEvents();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // With an even count this takes the upper middle value: four values give index 2.
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is already in KiB.
    return usage.ru_maxrss;
}

void useOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int KeepToOneProcessor()
{
    // Pins the process to whichever processor it happens to be on now.
    const int processor = sched_getcpu();
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        qFatal("cannot keep to one processor");
    return processor;
}

void printFigure(const QString& name, double value, const QString& unit)
{
    QTextStream(stdout) << name << ": " << QString::number(value, 'f', 2) << ' ' << unit << Qt::endl;
}

void printRatio(const QString& name, double measured, double baseline, double target)
{
    // A baseline of zero or below gives a ratio of 0, which then reads as OK.
    const double ratio = baseline > 0 ? measured / baseline : 0.0;
    QTextStream(stdout) << name << ": ratio " << QString::number(ratio, 'f', 3) << " (target at most "
                        << QString::number(target, 'f', 2) << ") " << (ratio <= target ? "OK" : "MISSED")
                        << Qt::endl;
}

} // namespace tonquill::bench
