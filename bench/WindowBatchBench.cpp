// The main job as a user runs it: 500 short WAVs in ten folders, added with
// "Add All WAV File(s) In Folder" and converted with "Start Converting" in the
// real window (its list, progress bar and hourglass, the encode helper, the
// real lame), against the same "lame -h IN OUT" commands in a plain loop that
// also puts each MP3 and its folder on the disk, as the batch does
// (bench_plain_loop). With
// --accessible, Qt's accessibility bridge is on and an AT-SPI client reads
// every event, as a screen reader does (run under a D-Bus session and an X
// server of their own; bench/run does so).
#include "BenchSupport.h"
#include "app/Form1.h"
#include "filelist/FileListModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <unistd.h>

using namespace tonquill;
using namespace tonquill::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Folders = 10;
constexpr int FilesPerFolder = 50;
constexpr int Rounds = 7;

// The same commands in a plain loop of a small program of its own.
double plainLoop(const QString& launcher, const QString& lame, const QStringList& inputs, const QString& outDir)
{
    QProcess loop;
    loop.start(launcher, QStringList{outDir, lame} + inputs);
    if (!loop.waitForFinished(-1) || loop.exitCode() != 0)
        qFatal("the plain loop failed");
    return loop.readAllStandardOutput().trimmed().toDouble();
}

// The plain loop and the helper, and the lames they start, run on the one
// processor this program started on, for the reason KeepToOneProcessor gives;
// the window and the accessibility client go where they like, as they would.
QString launchOnOneProcessor(const QString& program, const QString& folder)
{
    const QString launcher = QDir(folder).filePath(QFileInfo(program).fileName());
    QFile script(launcher);
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(launcher));
    script.write("#!/bin/sh\nexec taskset -c " + QByteArray::number(sched_getcpu()) + " '" +
                 QFile::encodeName(program) + "' \"$@\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return launcher;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool accessible = argc > 1 && qstrcmp(argv[1], "--accessible") == 0;
    if (accessible)
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    else
        useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    QProcess reader;
    if (accessible) {
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(u"/usr/bin/python3"_s, {QStringLiteral(ATSPI_READER)});
        if (!reader.waitForReadyRead(20000) || !reader.readLine().startsWith("ready"))
            qFatal("the AT-SPI client did not start: is there a D-Bus session with at-spi2-core?");
    }
    const QString lame = QStandardPaths::findExecutable(u"lame"_s);
    if (lame.isEmpty())
        qFatal("lame is not installed");

    QTemporaryDir work;
    const QDir dir(work.path());
    dir.mkpath(u"app"_s);
    QFile::link(lame, dir.filePath(u"app/lame"_s));
    dir.mkpath(u"plain"_s);
    const QString loopLauncher = launchOnOneProcessor(QStringLiteral(PLAIN_LOOP), dir.filePath(u"plain"_s));
    if (!QFile::rename(launchOnOneProcessor(QStringLiteral(ENCODE_GUARD), dir.path()),
                       dir.filePath(u"app/tonquill-encode"_s)))
        qFatal("cannot put the helper's launcher in place");
    std::printf("the plain loop, the helper and their encoders run on processor %d\n", sched_getcpu());
    QStringList inputs;
    for (int folder = 0; folder < Folders; ++folder) {
        dir.mkpath(u"in/folder %1"_s.arg(folder));
        for (int i = 0; i < FilesPerFolder; ++i) {
            inputs += dir.filePath(u"in/folder %1/take %1-%2.wav"_s.arg(folder).arg(i));
            WriteBenchWav(inputs.last(), 0.3);
        }
    }
    // On the disk before the first round: their write-back would otherwise
    // fall into whichever run the kernel's flush timer hits.
    ::sync();

    QuietDesktop desktop;
    QTemporaryDir config;
    SettingsStore settings{config.path(), desktop};
    Form1 window({desktop, settings, dir.filePath(u"app"_s), QString(), QUrl(), [] {}});
    window.Form_Load();
    window.show();
    desktop.promptAnswer = u"wav"_s;
    desktop.folderAnswer = dir.filePath(u"in"_s);
    window.PushButton3_Click();
    if (window.fileList().count() != Folders * FilesPerFolder)
        qFatal("the folder button listed %d files", window.fileList().count());
    QStringList listed;
    for (int i = 1; i <= window.fileList().count(); ++i)
        listed += window.fileList().itemText(i);

    QList<double> ratios, added;
    for (int round = 0; round < Rounds; ++round) {
        const QString plainOut = dir.filePath(u"plain%1"_s.arg(round));
        const QString windowOut = dir.filePath(u"window%1"_s.arg(round));
        dir.mkpath(plainOut);
        dir.mkpath(windowOut);
        double plainMs = 0, windowMs = 0;
        const auto timeWindow = [&] {
            window.Text1->setText(windowOut);
            desktop.lastText.clear();
            QElapsedTimer timer;
            timer.start();
            window.PushButton2_Click();
            windowMs = timer.nsecsElapsed() / 1e6;
            if (desktop.lastText != u"Done."_s)
                qFatal("the batch did not end with \"Done.\" alone: %s", qPrintable(desktop.lastText));
        };
        if (round % 2) {
            timeWindow();
            plainMs = plainLoop(loopLauncher, lame, listed, plainOut);
        } else {
            plainMs = plainLoop(loopLauncher, lame, listed, plainOut);
            timeWindow();
        }
        std::printf("round %d: plain loop %.0f ms, through the window %.0f ms\n", round + 1, plainMs,
                    windowMs);
        ratios += windowMs / plainMs;
        added += (windowMs - plainMs) / listed.size();
    }
    // A batch of its own for the waits between events: the 1 ms timer that
    // finds them would take its share of the processor from the timed rounds.
    const QString gapOut = dir.filePath(u"gaps"_s);
    dir.mkpath(gapOut);
    window.Text1->setText(gapOut);
    const TimedWork gaps = TimeWithLongestGap([&] { window.PushButton2_Click(); });
    if (accessible)
        reader.terminate();
    const double ratio = median(ratios), perFile = median(added);
    const bool met = ratio <= 1.05 && perFile <= 1.0;
    std::printf("batch through the window against a plain loop with the same flushes%s: ratio %.3f, %.2f ms "
                "added a file (targets at most 1.05 and 1) %s\n",
                accessible ? ", an accessibility client connected" : "", ratio, perFile,
                met ? "OK" : "MISSED");
    std::printf("longest time between two processed events in a batch%s: %.1f ms (target at most 16) %s\n",
                accessible ? " with an accessibility client" : "", gaps.longestWait,
                gaps.longestWait <= 16.0 ? "OK" : "MISSED");
    std::printf("  the same with the time the window slept waiting for the helper, as this machine woke it: "
                "%.1f ms\n",
                gaps.longestWithSleep);
    reader.waitForFinished(5000);
    return 0;
}
