// "Add All WAV File(s) In Folder" and a drop of the same tree, on 50,000 files
// in 5,000 folders ten levels deep (half of them WAV files), against
// `find DIR -iname '*.wav'` on the same tree in the same run.
#include "BenchSupport.h"
#include "app/Form1.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tonquill;
using namespace tonquill::bench;
using namespace Qt::StringLiterals;

namespace {

// Ten levels of 500 folders with ten files each make 50,000 files; even f gives WAV and odd f
// gives txt, so 25,000 are WAV files, the count a scan must list.
constexpr int Levels = 10;
constexpr int FoldersPerLevel = 500;
constexpr int FilesPerFolder = 10;

void makeTree(const QString& root)
{
    // Each level's folders go under folders of the level before; at level 1 this list holds only
    // root, so all 500 first-level folders sit directly under it.
    QStringList previous{root};
    for (int level = 1; level <= Levels; ++level) {
        QStringList current;
        for (int i = 0; i < FoldersPerLevel; ++i) {
            // Uneven fan-out: some folders get several sub-folders, some none.
            const QString parent = previous.at((i * 7) % previous.size());
            // Level and index both go into the name, so no two folders clash even under the same
            // parent.
            current += parent + u"/folder %1-%2"_s.arg(level).arg(i);
            QDir().mkpath(current.last());
            for (int f = 0; f < FilesPerFolder; ++f) {
                // The files stay empty, opened and closed again at scope end; the upper-case WAV
                // extension needs a case-insensitive match, as find's -iname gives.
                QFile file(current.last() + u"/take %1.%2"_s.arg(f).arg(f % 2 ? u"txt"_s : u"WAV"_s));
                if (!file.open(QIODevice::WriteOnly))
                    qFatal("cannot write %s", qPrintable(file.fileName()));
            }
        }
        previous = current;
    }
}

double findMs(const QString& root)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    // The timer also spans starting find as a process; its output goes to the null device, so no
    // reading of results is timed.
    find.setStandardOutputFile(QProcess::nullDevice());
    find.start(u"find"_s, {root, u"-iname"_s, u"*.wav"_s});
    find.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenUnlessChosen();
    // Pinned before QApplication is built and before any find starts, so the scans and every find
    // run on the same processor.
    std::printf("the scans and find run on processor %d\n", KeepToOneProcessor());
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString root = work.filePath(u"tree"_s);
    makeTree(root);

    ShownWindow shown;
    QuietDesktop& desktop = shown.desktop;
    Form1& window = shown.window;
    // The quiet desktop answers a folder choice with root, so the scan needs no dialog.
    desktop.folderAnswer = root;
    const long windowOnly = peakMemoryKiB();

    // Paired rounds in alternating order; the medians are compared.
    QList<double> finds, scans, gaps, drops, dropGaps;
    (void)findMs(root); // the tree into the page cache for both
    for (int round = 0; round < 5; ++round) {
        const auto scanOnce = [&] {
            window.fileList().clear();
            desktop.promptAnswer = u"wav"_s;
            const TimedWork scan = TimeWithLongestGap([&] { window.PushButton3_Click(); });
            scans += scan.ms;
            gaps += scan.longestWait;
            // 10 × 500 × 10 / 2 = 25,000; any other count stops the run before a wrong scan's time
            // is reported.
            if (window.fileList().count() != Levels * FoldersPerLevel * FilesPerFolder / 2)
                qFatal("the scan listed %d files", window.fileList().count());
        };
        // Odd rounds scan first and even rounds run find first, so drift over the run weighs on
        // both sides.
        if (round % 2) {
            scanOnce();
            finds += findMs(root);
        } else {
            finds += findMs(root);
            scanOnce();
        }
        window.fileList().clear();
        // The drop is timed after each pair and compared with the same finds; it is not itself
        // paired.
        const TimedWork drop = TimeWithLongestGap([&] { window.ListView1_OLEDragDrop({root}); });
        drops += drop.ms;
        dropGaps += drop.longestWait;
    }
    window.fileList().clear();
    // An untimed drop whose item count is printed but not checked.
    window.ListView1_OLEDragDrop({root});
    const int listed = window.fileList().count();

    // One folder that holds all of them: the listing and its sorting must yield too.
    const QString flat = work.filePath(u"flat"_s);
    QDir().mkpath(flat);
    for (int f = 0; f < Levels * FoldersPerLevel * FilesPerFolder; ++f) {
        QFile file(flat + u"/take %1.wav"_s.arg(f));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    window.fileList().clear();
    // promptAnswer still holds wav from the last round, so only the folder changes.
    desktop.folderAnswer = flat;
    const TimedWork flatScan = TimeWithLongestGap([&] { window.PushButton3_Click(); });

    const auto gapLine = [](const char* what, double ms) {
        std::printf("longest time between two processed events in %s: %.1f ms (target at most 16) %s\n", what,
                    ms, ms <= 16.0 ? "OK" : "MISSED");
    };
    printFigure(u"find -iname '*.wav' (median)"_s, median(finds), u"ms"_s);
    printFigure(u"Add All WAV File(s) In Folder (median)"_s, median(scans), u"ms"_s);
    printRatio(u"scan against find"_s, median(scans), median(finds), 1.2);
    printFigure(u"drop of the same tree, all 50,000 files (median)"_s, median(drops), u"ms"_s);
    printRatio(u"drop against find"_s, median(drops), median(finds), 1.3);
    // Five rounds always fill these lists, so max_element never meets an empty one; the worst
    // round is reported, not the median.
    gapLine("a scan (worst round)", *std::max_element(gaps.begin(), gaps.end()));
    gapLine("a drop (worst round)", *std::max_element(dropGaps.begin(), dropGaps.end()));
    gapLine("one folder of 50,000 files", flatScan.longestWait);
    printFigure(u"scan of one folder of 50,000 files"_s, flatScan.ms, u"ms"_s);
    printFigure(u"items listed by the drop"_s, listed, QString());
    printFigure(u"peak memory of the window before any scan"_s, windowOnly / 1024.0, u"MiB"_s);
    // Read last, after the flat folder's scan has filled the list.
    printFigure(u"peak memory with all items listed"_s, peakMemoryKiB() / 1024.0, u"MiB"_s);
    return 0;
}
