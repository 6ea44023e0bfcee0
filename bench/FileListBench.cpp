// 100,000 items through AddFileToList into the shown list, against appending
// the same texts to a QStringList.
#include "BenchSupport.h"
#include "app/FileListView.h"
#include "app/Form1.h"
#include "sys/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace tonquill;
using namespace tonquill::bench;

int main(int argc, char* argv[])
{
    useOffscreenUnlessChosen();
    QApplication app(argc, argv);
    constexpr int Count = 100000;
    QStringList texts;
    texts.reserve(Count);
    // Every text is formatted here, before any clock starts, so neither measurement pays for
    // arg(); i / 100 puts a hundred takes in each session, e.g. i = 250 gives session 2, take 250.
    for (int i = 0; i < Count; ++i)
        texts +=
            QStringLiteral("/home/someone/Music/Recordings/2026/session %1/take %2.wav").arg(i / 100).arg(i);

    QElapsedTimer timer;
    timer.start();
    QStringList baseline;
    // QString is implicitly shared, so each append stores a reference to the text, not a copy of
    // it.
    for (const QString& text : texts)
        baseline.append(text);
    const double baselineMs = timer.nsecsElapsed() / 1e6;

    ShownWindow shown;
    Form1& window = shown.window;
    // Read after the window exists but before any item is added, so it bounds what the bare window
    // costs.
    const long memoryBefore = peakMemoryKiB();

    timer.restart();
    for (const QString& text : texts)
        window.fileList().AddFileToList(text);
    // Scrolling to the end, repainting and processing pending events make listMs cover laying out
    // and painting the list, not just storing the items.
    window.ListView1->scrollToBottom();
    window.ListView1->viewport()->repaint();
    QCoreApplication::processEvents();
    const double listMs = timer.nsecsElapsed() / 1e6;

    // The same items dropped on the list as files: the window answers meanwhile.
    window.fileList().clear();
    // The list was cleared so the drop adds to an empty list; only longestWait is kept, which
    // leaves out what the loop slept with nothing to do.
    const double dropGap = TimeWithLongestGap([&] { window.ListView1_OLEDragDrop(texts); }).longestWait;

    printFigure(QStringLiteral("QStringList append of 100,000 texts"), baselineMs, QStringLiteral("ms"));
    printFigure(QStringLiteral("AddFileToList of 100,000 items, list shown"), listMs, QStringLiteral("ms"));
    printFigure(QStringLiteral("ratio of the list to QStringList"), listMs / baselineMs, QString());
    printFigure(QStringLiteral("peak memory of the program"), peakMemoryKiB() / 1024.0,
                QStringLiteral("MiB"));
    printFigure(QStringLiteral("of which the window before the items"), memoryBefore / 1024.0,
                QStringLiteral("MiB"));
    printf(
        "longest time between two processed events in adding 100,000 items: %.1f ms (target at most 16) %s\n",
        dropGap, dropGap <= 16.0 ? "OK" : "MISSED");
    // List time and peak memory alone decide this verdict; the exit status is 0 whether it says OK
    // or MISSED.
    const bool ok = listMs <= 1000.0 && peakMemoryKiB() <= 150 * 1024;
    printf("list ready within 1 s and 150 MB: %s\n", ok ? "OK" : "MISSED");
    return 0;
}
