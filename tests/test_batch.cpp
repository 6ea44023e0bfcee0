/*
 * Tests the batch conversion behind "Start Converting" end to end against a fake encoder program,
 * together with the helpers that build encoder arguments and check names against Windows rules.
 * Batch wires up one run. It holds temporary input, output and log folders, and a ScriptedDesktop
 * for the message boxes. Its hooks read the item list and the folder box live, so a test can
 * change them while an encoder is held. The fake encoder is steered through environment variables
 * and writes each run's arguments into the log folder, where encoderRuns reads them back. The
 * cases cover progress, reports of failed items, odd names, name clashes, and keeping an earlier
 * MP3 whole when a run fails.
 */
#include "app/ErrorReport.h"
#include "convert/BatchConversion.h"
#include "convert/EncoderCommand.h"
#include "convert/OutputChecks.h"
#include "encode/EarlierOutput.h"
#include "support/EncoderFolder.h"
#include "support/ExfatStick.h"
#include "support/ScriptedDesktop.h"
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "sys/Failure.h"
#include "sys/PathHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <optional>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so a comparison fails instead of the test
    // stopping.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A test cannot go on without its fixture, so a failed write ends the whole test program.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz, 26 ms each, lasting seconds.
QByteArray mpegFrames(double seconds)
{
    // Each frame is a 4-byte header followed by 413 zero bytes, 417 bytes in all.
    const QByteArray frame = QByteArray::fromHex("fffb9000") + QByteArray(413, '\0');
    // One frame per 1152 samples, plus one. For 0.5 s that is int(19.14) + 1 = 20 frames.
    return frame.repeated(int(seconds * 44100 / 1152) + 1);
}

// A path as the encoder is handed it: on Windows in the extended-length form.
QString handed(const QString& path)
{
    return ExtendedLengthPath(path);
}

// The encoder's parent is the guard: both die before it can settle.
void killGuardAndEncoder(qint64 encoder)
{
    // The PPid line of the encoder's /proc status names the guard. The offset of 5 skips "PPid:"
    // and trimmed drops the tab before the number.
    const QByteArray status = readAll(u"/proc/%1/status"_s.arg(encoder));
    const qsizetype at = status.indexOf("PPid:");
    // The parent is killed first and then the encoder, so neither is left to finish the encode.
    KillProcess(status.mid(at + 5, status.indexOf('\n', at) - at - 5).trimmed().toLongLong());
    KillProcess(encoder);
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are included, so a leftover working file or hidden earlier MP3
    // cannot escape a check.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// One run of "Start Converting" against the fake encoder, with the list,
// the output folder box, the bar and the pointer recorded.
struct Batch {
    // Its folder holds the fake lame that the run finds beside the program. Tests delete it there
    // to force a search of PATH.
    EncoderFolder app;
    QTemporaryDir in;
    QTemporaryDir out;
    QTemporaryDir log;
    // Tells the fake encoder where to write each run's arguments. It is declared after log, so
    // that folder exists first.
    EnvOverride logEnv{"FAKE_LAME_LOG", QFile::encodeName(log.path())};
    ScriptedDesktop desktop;
    QStringList items;
    // The paths as the program's own dialogs and folder box give them.
    QString folder = QDir::toNativeSeparators(out.path()) + Separator(NativePathStyle);
    // Read through a function so a test can make a read throw or return something else between
    // reads.
    std::function<QString()> folderText = [this] { return folder; };
    // Every value the run sends to the progress bar, in order.
    QList<double> progress;
    // Every switch of the busy pointer, in order.
    QList<bool> hourglass;
    // Optional, so a test sets these only when it holds or watches encoders and can end one early,
    // as holdEnv is reset in the case of a second start.
    std::optional<EnvOverride> pidEnv, holdEnv, holdOnEnv;

    QString wav(const QString& name, const WavFormat& format = {})
    {
        // In native separators, as the program's own file dialogs give paths.
        const QString path = QDir::toNativeSeparators(in.filePath(name));
        // Names such as "a/x.wav" need their subfolder made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!WriteWav(path, format))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Each item carries a title, so that every run also writes a tag.
    QString add(const QString& name)
    {
        // The title gives every item an INFO chunk, which the run turns into a tag.
        items += wav(name, {.title = u"Take of "_s + name});
        return items.last();
    }
    BatchHooks hooks()
    {
        // The hooks are, in order: the item count, the item at a position counted from 1, the
        // folder text, progress, and the pointer. Each reads the current members, not a copy.
        return {[this] { return int(items.size()); },
                [this](int position) {
                    // A position outside the list throws SubscriptOutOfRange, as a read of a
                    // shortened list does.
                    if (position < 1 || position > items.size())
                        throw Failure(errors::SubscriptOutOfRange, u"Index out of bounds"_s);
                    return items.at(position - 1);
                },
                [this] { return folderText(); }, [this](double percent) { progress += percent; },
                [this](bool on) { hourglass += on; }};
    }
    void run()
    {
        // Error reports go to the scripted desktop, so they appear in messages with the other
        // boxes.
        const Trap::Report report = [this](const QString& id, int label, const QString& description,
                                           const QString& details) {
            ShowErrorReport(desktop, u"help@example.org"_s, id, label, description, details);
        };
        // Returns only after the final message. Timers set by a test fire while it waits on
        // encoders, which is how a test changes the list or folder mid-run.
        BatchConversion(desktop, report, hooks(), app.path()).run();
    }
    QList<QStringList> encoderRuns() const
    {
        QList<QStringList> runs;
        // The fake encoder writes one n.args file per start, counting from 1. The loop stops at
        // the first missing number.
        for (int n = 1; QFile::exists(log.filePath(u"%1.args"_s.arg(n))); ++n) {
            QByteArray bytes = readAll(log.filePath(u"%1.args"_s.arg(n)));
            // Each argument ends in a NUL. Chopping the last one keeps split from giving an empty
            // trailing entry.
            bytes.chop(1);
            QStringList args;
            for (const QByteArray& arg : bytes.split('\0'))
                args += QString::fromLocal8Bit(arg);
            // The encoder writes a hidden working file beside the MP3, which
            // then takes the MP3's name: the MP3 it stands for, as handed over.
            static const QRegularExpression working(
                u"^(.*[/\\\\])?\\.([^/\\\\]+)\\.tonquill-new-[0-9a-f]{16}$"_s);
            // Maps "dir/.x.mp3.tonquill-new-<16 hex digits>" back to "dir/x.mp3", so the expected
            // arguments can name the final MP3.
            if (const QRegularExpressionMatch match = working.match(args.last()); match.hasMatch())
                args.last() = match.captured(1) + match.captured(2);
            runs += args;
        }
        return runs;
    }
    // The input of each encoder run, in the order they ran.
    QStringList encodedInputs() const
    {
        QStringList inputs;
        for (const QStringList& args : encoderRuns())
            inputs += args.at(1);
        return inputs;
    }
    // The encoders of inputs that contain onlyFor (of all inputs when it is
    // empty) wait until releaseEncoders().
    void holdEncoders(const QByteArray& onlyFor = {})
    {
        // Held encoders wait until the go file exists.
        holdEnv.emplace("FAKE_LAME_WAIT_FOR", QFile::encodeName(log.filePath(u"go"_s)));
        if (!onlyFor.isEmpty())
            holdOnEnv.emplace("FAKE_LAME_HOLD_ON", onlyFor);
    }
    // Opening for writing creates the empty file the held encoders wait for. The QFile closes
    // again at once.
    void releaseEncoders() { QFile(log.filePath(u"go"_s)).open(QIODevice::WriteOnly); }
    // Calls then once, as soon as the first encoder of the test has started.
    void whenTheEncoderStarts(const std::function<void()>& then)
    {
        // Owned by nothing and deleted by itself. It polls every 5 ms inside the run's waiting
        // until the fake encoder has written its pid file.
        auto* poll = new QTimer;
        pidEnv.emplace("FAKE_LAME_PIDFILE", QFile::encodeName(log.filePath(u"started.pid"_s)));
        QObject::connect(poll, &QTimer::timeout, [this, poll, then] {
            if (!QFile::exists(log.filePath(u"started.pid"_s)))
                return;
            // Stopped before then() runs, because then() may itself start a run that spins the
            // event loop, which would otherwise fire this handler again.
            poll->deleteLater();
            poll->stop();
            then();
        });
        poll->start(5);
    }
    // The output path the program builds for an MP3 name: the folder text, a
    // separator, the name.
    QString written(const QString& name) const { return folder + Separator(NativePathStyle) + name; }
    QString lastMessage() const
    {
        // Empty when no box was shown.
        return desktop.messages.isEmpty() ? QString() : desktop.messages.last().text;
    }
};

} // namespace

class BatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encoderArgumentsAreHandedOverAsAList()
    {
        const QString in = u"C:\\Music\\song.wav"_s, out = u"D:\\song.mp3"_s;
        const ProcessCommand command =
            EncoderCommand(u"C:\\Tools\\lame.exe"_s, EncoderArguments(in, out, PathStyle::Windows));
        QCOMPARE(command.program, u"C:\\Tools\\lame.exe"_s);
        // In the form that takes paths past 260 characters.
        QCOMPARE(command.arguments,
                 (QStringList{u"-h"_s, u"\\\\?\\C:\\Music\\song.wav"_s, u"\\\\?\\D:\\song.mp3"_s}));
        // A POSIX path that starts with a dash gains "./" in front, so lame cannot read it as an
        // option.
        QCOMPARE(EncoderArguments(u"-x.wav"_s, u"-o/x.mp3"_s, PathStyle::Posix),
                 (QStringList{u"-h"_s, u"./-x.wav"_s, u"./-o/x.mp3"_s}));
    }

    void emptyListSaysNoFilesAdded()
    {
        Batch batch;
        batch.run();
        // An empty list ends the run at once with this one notice.
        QCOMPARE(batch.desktop.messageTexts(), QStringList{u"No files added."_s});
        QCOMPARE(batch.desktop.messages.first().title, u"Tonquill"_s);
        QCOMPARE(batch.desktop.messages.first().icon, MessageIcon::None);
        // No progress or pointer change: nothing was started.
        QVERIFY(batch.progress.isEmpty());
        QVERIFY(batch.hourglass.isEmpty());
    }

    void threeItemsShowProgressAndDone()
    {
        Batch batch;
        for (const QString& name : {u"a.wav"_s, u"b.final.wav"_s, u"c.wav"_s})
            batch.add(name);
        batch.run();
        // Three items give steps of 100/3, then 0 resets the bar at the end: four calls in all.
        QCOMPARE(batch.progress.size(), 4);
        QCOMPARE(batch.progress.at(0), 1.0 / 3.0 * 100.0);
        QCOMPARE(batch.progress.at(1), 2.0 / 3.0 * 100.0);
        QCOMPARE(batch.progress.at(2), 100.0);
        QCOMPARE(batch.progress.at(3), 0.0);
        // The pointer is switched on for each item and off once at the end.
        QCOMPARE(batch.hourglass, (QList<bool>{true, true, true, false}));
        QCOMPARE(batch.desktop.messageTexts(), QStringList{u"Done."_s});
        QCOMPARE(batch.desktop.messages.first().icon, MessageIcon::None);
        // b.final.wav keeps its inner dot; only the last extension becomes .mp3.
        QCOMPARE(
            batch.encoderRuns(),
            (QList<QStringList>{{u"-h"_s, handed(batch.items[0]), handed(batch.written(u"a.mp3"_s))},
                                {u"-h"_s, handed(batch.items[1]), handed(batch.written(u"b.final.mp3"_s))},
                                {u"-h"_s, handed(batch.items[2]), handed(batch.written(u"c.mp3"_s))}}));
        // The file starts with the tag the program writes in front of the encoder's output.
        QVERIFY(readAll(batch.out.filePath(u"b.final.mp3"_s)).startsWith("ID3"));
        // The run leaves the list as it was.
        QCOMPARE(batch.items.size(), 3);
    }

    // Windows would write these to a device, under another name or not at
    // all while the encoder "succeeds"; they are refused with the reason.
    void namesThatWindowsWouldNotKeepAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // The reason names the offending part of the path, file or folder.
        const QString device = u"Windows keeps the name \"%1\" for a device, so no file can have it"_s;
        const QString dropped = u"the name \"%1\" ends in a dot or a blank, which Windows drops from names"_s;
        QTest::newRow("nul") << u"D:\\Out\\nul.mp3"_s << device.arg(u"nul.mp3"_s);
        QTest::newRow("COM1 in capitals") << u"D:\\Out\\COM1.mp3"_s << device.arg(u"COM1.mp3"_s);
        QTest::newRow("con with two extensions")
            << u"D:\\Out\\con.live.mp3"_s << device.arg(u"con.live.mp3"_s);
        QTest::newRow("lpt9 and a blank") << u"D:\\Out\\lpt9 .mp3"_s << device.arg(u"lpt9 .mp3"_s);
        QTest::newRow("a device as folder") << u"D:\\aux\\song.mp3"_s << device.arg(u"aux"_s);
        // A superscript digit also names a port, so com² is refused while com10 is not.
        QTest::newRow("superscript port") << u"D:\\Out\\com\u00b2.mp3"_s << device.arg(u"com\u00b2.mp3"_s);
        QTest::newRow("console output") << u"D:\\Out\\CONOUT$.mp3"_s << device.arg(u"CONOUT$.mp3"_s);
        QTest::newRow("folder ending in a dot") << u"D:\\Best of.\\song.mp3"_s << dropped.arg(u"Best of."_s);
        QTest::newRow("folder ending in a blank") << u"D:\\Live \\song.mp3"_s << dropped.arg(u"Live "_s);
        // Long paths are allowed, since the encoder gets them in extended-length form.
        QTest::newRow("past 260 characters")
            << u"D:\\"_s + QString(200, u'x') + u"\\"_s + QString(200, u'y') + u".mp3"_s << QString();
        QTest::newRow("console is no device") << u"D:\\Out\\Console.mp3"_s << QString();
        QTest::newRow("com10 is no device") << u"D:\\Out\\com10.mp3"_s << QString();
        QTest::newRow("relative parts") << u"..\\.\\song.mp3"_s << QString();
    }

    void namesThatWindowsWouldNotKeepAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QCOMPARE(CheckWindowsNames(path, PathStyle::Windows), reason);
        // Under POSIX rules the same paths are never refused.
        QCOMPARE(CheckWindowsNames(path, PathStyle::Posix), QString());
    }

    void oddFileNamesReachTheEncoderIntact_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mp3");
        // Quotes and newlines exist only in POSIX names.
        if (NativePathStyle == PathStyle::Posix) { // names that Windows refuses
            QTest::newRow("double quote") << u"say \"hi\".wav"_s << u"say \"hi\".mp3"_s;
            QTest::newRow("newline") << u"two\nlines.wav"_s << u"two\nlines.mp3"_s;
        }
        // A name that looks like an option must still reach the encoder as a file.
        QTest::newRow("leading dash") << u"-h.wav"_s << u"-h.mp3"_s;
        QTest::newRow("blanks hash ampersand") << u" a # b & c .wav"_s << u" a # b & c .mp3"_s;
        QTest::newRow("non-ascii") << u"Ærø Łódź 日本.wav"_s << u"Ærø Łódź 日本.mp3"_s;
        QTest::newRow("apostrophe and dollar") << u"it's $HOME.wav"_s << u"it's $HOME.mp3"_s;
    }

    void oddFileNamesReachTheEncoderIntact()
    {
        QFETCH(QString, name);
        QFETCH(QString, mp3);
        Batch batch;
        const QString input = batch.add(name);
        batch.run();
        const QString output = batch.written(mp3);
        // Exactly one run, with the names unchanged apart from the extended-length form.
        QCOMPARE(batch.encoderRuns(), (QList<QStringList>{{u"-h"_s, handed(input), handed(output)}}));
        QVERIFY(QFile::exists(output));
        QCOMPARE(batch.lastMessage(), u"Done."_s);
    }

    void relativePathsWithADashAreNotOptions()
    {
        Batch batch;
        batch.wav(u"-in.wav"_s);
        QDir().mkpath(batch.in.filePath(u"-out"_s));
        const QString before = QDir::currentPath();
        // Relative items and folders are resolved against the current folder, which is the input
        // folder for this run only.
        QDir::setCurrent(batch.in.path());
        batch.items = {u"-in.wav"_s};
        batch.folder = u"-out"_s;
        batch.run();
        QDir::setCurrent(before);
        // Both relative paths come out with "./" in front, so neither "-in.wav" nor "-out" reads
        // as an option.
        QCOMPARE(batch.encoderRuns(), (QList<QStringList>{{u"-h"_s, u"./-in.wav"_s, u"./-out/-in.mp3"_s}}));
        QVERIFY(QFile::exists(batch.in.filePath(u"-out/-in.mp3"_s)));
    }

    void missingEncoderIsToldOnceAndNothingRuns()
    {
        Batch batch;
        // With lame removed from beside the program and an empty folder as PATH, the encoder
        // cannot be found anywhere.
        QFile::remove(batch.app.dir.filePath(u"lame"_s));
        QTemporaryDir emptyPath;
        EnvOverride path("PATH", QFile::encodeName(emptyPath.path()));
        batch.add(u"a.wav"_s);
        batch.add(u"b.wav"_s);
        batch.run();
        // One box for the whole batch, naming both places searched, with no "Done." and no encoder
        // started.
        QCOMPARE(batch.desktop.messages.size(), 1);
        const QString text = batch.lastMessage();
        QVERIFY(text.contains(u"was not found"_s));
        QVERIFY(text.contains(batch.app.dir.filePath(u"lame"_s)));
        QVERIFY(text.contains(emptyPath.path()));
        QVERIFY(!text.contains(u"Done."_s));
        QVERIFY(batch.encoderRuns().isEmpty());
        QVERIFY(batch.hourglass.isEmpty());
    }

    void encoderFoundOnPathWhenNotBesideTheProgram()
    {
        Batch batch;
        QFile::remove(batch.app.dir.filePath(u"lame"_s));
        QTemporaryDir bin;
        // A link to the fake encoder in a folder on PATH is enough for the search to find it.
        QVERIFY(QFile::link(QStringLiteral(TONQUILL_FAKE_LAME), bin.filePath(u"lame"_s)));
        EnvOverride path("PATH", QFile::encodeName(bin.path()));
        batch.add(u"a.wav"_s);
        batch.run();
        QCOMPARE(batch.encoderRuns().size(), 1);
        QCOMPARE(batch.lastMessage(), u"Done."_s);
    }

    void failedItemsAreNamedWithAReason_data()
    {
        QTest::addColumn<QByteArray>("failOn");
        QTest::addColumn<QByteArray>("crashOn");
        QTest::addColumn<QString>("reason");
        QTest::newRow("encoder exits non-zero")
            << QByteArray("bad") << QByteArray() << u"the encoder failed: Could not encode"_s;
        QTest::newRow("encoder crashes") << QByteArray() << QByteArray("bad") << u"the encoder crashed"_s;
    }

    void failedItemsAreNamedWithAReason()
    {
        QFETCH(QByteArray, failOn);
        QFETCH(QByteArray, crashOn);
        QFETCH(QString, reason);
        // The fake fails or crashes only on inputs whose path holds "bad", so good and fine still
        // convert.
        EnvOverride fail("FAKE_LAME_FAIL_ON", failOn);
        EnvOverride crash("FAKE_LAME_CRASH_ON", crashOn);
        Batch batch;
        batch.add(u"good.wav"_s);
        const QString bad = batch.add(u"bad.wav"_s);
        batch.add(u"fine.wav"_s);
        batch.run();
        const QString text = batch.lastMessage();
        // The summary begins with "Done.", then the count, then one line per failed item with its
        // reason.
        QVERIFY2(
            text.startsWith(u"Done.\n\n1 of 3 files could not be converted:\n"_s + bad + u": "_s + reason),
            qPrintable(text));
        // Any failed item turns the box into a warning, unlike the plain "Done.".
        QCOMPARE(batch.desktop.messages.last().icon, MessageIcon::Warning);
        QVERIFY(QFile::exists(batch.out.filePath(u"fine.mp3"_s)));
        QVERIFY(!QFile::exists(batch.out.filePath(u"bad.mp3"_s)));
    }

    void inputsTheEncoderMustNotSeeAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("text named .wav") << u"text"_s << u"it is not a WAV file"_s;
        QTest::newRow("empty file") << u"empty"_s << u"it is not a WAV file"_s;
        QTest::newRow("missing") << u"missing"_s << u"the file does not exist"_s;
        QTest::newRow("fifo") << u"fifo"_s << u"it is not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << u"it is not a regular file"_s;
    }

    void inputsTheEncoderMustNotSeeAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Batch batch;
        const QString path = batch.in.filePath(u"odd.wav"_s);
        // "missing" writes nothing, so that path does not exist at all.
        if (kind == u"text"_s || kind == u"empty"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == u"text"_s)
                file.write("these are notes, not sound");
        } else if (kind == u"fifo"_s) {
            if (!HasFifos)
                QSKIP("Windows has no FIFOs");
            // A FIFO would block the encoder's read, so it must be refused before any encoder
            // starts.
            QVERIFY(MakeFifo(path));
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkpath(path));
        }
        batch.items = {path};
        batch.run();
        // Each kind is refused before the encoder starts.
        QVERIFY(batch.encoderRuns().isEmpty());
        // The singular "file" goes with a count of one.
        QCOMPARE(batch.lastMessage(),
                 u"Done.\n\n1 of 1 file could not be converted:\n"_s + path + u": "_s + reason);
    }

    void unusableOutputFoldersAreReported_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        // The reason quotes the folder without its trailing slash.
        QTest::newRow("missing folder")
            << u"/no/such/folder/"_s << u"the output folder \"/no/such/folder\" does not exist"_s;
        // A single 300-character folder name is refused on its own, whatever the rest of the path.
        QTest::newRow("name too long")
            << u"/tmp/"_s + QString(300, u'n') + u'/' << u"is longer than the system allows"_s;
        // 1500 short names of one "ä" each (two UTF-8 bytes) behind 3000 slashes make the whole
        // path far longer than allowed, while no single name is too long.
        QTest::newRow("path too long") << QString(3000, u'/') + QString(200, u'x') + u"/ä"_s.repeated(1500)
                                       << u"its path is longer than the system allows"_s;
    }

    void unusableOutputFoldersAreReported()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        Batch batch;
        batch.add(u"a.wav"_s);
        batch.folder = folder;
        batch.run();
        QVERIFY(batch.encoderRuns().isEmpty());
        QVERIFY2(batch.lastMessage().contains(reason), qPrintable(batch.lastMessage()));
    }

    void moreThanTenFailuresAreSummed()
    {
        Batch batch;
        // Files that never existed, so all 13 fail with "does not exist".
        for (int i = 1; i <= 13; ++i)
            batch.items += batch.in.filePath(u"gone%1.wav"_s.arg(i));
        batch.run();
        const QStringList lines = batch.lastMessage().split(u'\n');
        QCOMPARE(lines.at(2), u"13 of 13 files could not be converted:"_s);
        // "Done.", a blank line and the count line, then ten items, then one line for the three
        // not shown.
        QCOMPARE(lines.size(), 3 + 10 + 1);
        QCOMPARE(lines.last(), u"and 3 more, listed under Show Details"_s);
        // Every one of them, with its reason, to read and copy.
        QStringList all{u"13 of 13 files could not be converted:"_s};
        for (const QString& item : batch.items)
            all += item + u": the file does not exist"_s;
        // The details list every failure, not just the first ten.
        QCOMPARE(batch.desktop.messages.last().details, all.join(u'\n'));
    }

    void inputWithoutADotIsReportedAndSkipped()
    {
        Batch batch;
        batch.add(u"first.wav"_s);
        // A real WAV whose path has no dot at all.
        const QString noDot = batch.wav(u"nodot"_s);
        batch.items += noDot;
        batch.run();
        QCOMPARE(batch.encoderRuns().size(), 1);
        // Two boxes: an application error report for the item without a dot, then the summary.
        QCOMPARE(batch.desktop.messages.size(), 2);
        const QString report = batch.desktop.messages.first().text;
        QVERIFY(report.contains(noDot));
        QVERIFY(report.contains(u"\r\nin KORVA11/7/2013.Form1.PushButton2_Click at line 114\r\r"_s));
        // The error report has its own title, not the program's.
        QCOMPARE(batch.desktop.messages.first().title, u"Application Error"_s);
        QVERIFY(batch.lastMessage().contains(noDot + u": its path has no \".\""_s));
        // The item before the error is converted all the same.
        QVERIFY(readAll(batch.out.filePath(u"first.mp3"_s)).contains("first.wav"));
    }

    void failureBuildingTheOutputPathIsReportedAt115()
    {
        Batch batch;
        batch.add(u"a.wav"_s);
        batch.add(u"b.wav"_s);
        int reads = 0;
        // The first read serves item a; every later read throws.
        batch.folderText = [&]() -> QString {
            // Every read after the first: b's name is formed from the box more than once.
            if (++reads >= 2)
                throw Failure(errors::PathFileAccess, u"The box could not be read"_s);
            return batch.folder;
        };
        batch.run();
        // Only a is encoded; b fails while its output name is formed.
        QCOMPARE(batch.encoderRuns().size(), 1);
        QVERIFY(batch.desktop.messages.first().text.startsWith(
            u"The box could not be read\r\nin KORVA11/7/2013.Form1.PushButton2_Click at line 115\r\r"_s));
        QVERIFY(!QFile::exists(batch.out.filePath(u"a (2).mp3"_s)));
        // The summary names b as skipped because of the error.
        QVERIFY(batch.lastMessage().contains(u"skipped after the error at line 115"_s));
    }

    void listShortenedDuringTheRunSkipsTheRest()
    {
        Batch batch;
        for (const QString& name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s})
            batch.add(name);
        // A copy made before the list is cleared, to name the missed files later.
        const QStringList listed = batch.items;
        batch.holdEncoders();
        // Clearing while a's encoder is held means the count read after it ends finds no items.
        batch.whenTheEncoderStarts([&] {
            batch.items.clear();
            batch.releaseEncoders();
        });
        batch.run();
        QCOMPARE(batch.encoderRuns().size(), 1);
        const QString missed = u": the list changed during the run, so it was not converted"_s;
        // b and c are each named as missed, and both count as not converted.
        QCOMPARE(batch.desktop.messageTexts(),
                 QStringList{u"Done.\n\n2 of 3 files could not be converted:\n"_s + listed[1] + missed +
                             u'\n' + listed[2] + missed});
        // Progress moves for a only, then the bar resets to 0.
        QCOMPARE(batch.progress, (QList<double>{1.0 / 3.0 * 100.0, 0.0}));
    }

    // The rest shifts up when a converted item is removed: the file that
    // moved into the done position is not reached, and is named at the end.
    void aFileShiftedPastByTheListIsNamed()
    {
        Batch batch;
        const QStringList files{batch.add(u"a.wav"_s), batch.add(u"b.wav"_s), batch.add(u"c.wav"_s)};
        // Only a's encoder waits, so the change lands before the run reads position 2.
        batch.holdEncoders("a.wav");
        batch.whenTheEncoderStarts([&] {
            // With a gone, b moves to position 1, which is done. Position 2 now holds c.
            batch.items.removeFirst();
            batch.releaseEncoders();
        });
        batch.run();
        const QStringList inputs = batch.encodedInputs();
        // b is never encoded, and the summary names it.
        QCOMPARE(inputs, (QStringList{handed(files[0]), handed(files[2])}));
        QCOMPARE(batch.lastMessage(), u"Done.\n\n1 of 3 files could not be converted:\n"_s + files[1] +
                                          u": the list changed during the run, so it was not converted"_s);
    }

    // The next file is formed while the encoder before it runs; what is
    // listed and in the folder box when that encoder ends is what goes on.
    void theNextFileIsTheOneListedWhenTheEncoderBeforeEnds_data()
    {
        QTest::addColumn<bool>("replaceItem");
        QTest::newRow("the next item replaced") << true;
        QTest::newRow("the output folder changed") << false;
    }

    void theNextFileIsTheOneListedWhenTheEncoderBeforeEnds()
    {
        QFETCH(bool, replaceItem);
        Batch batch;
        const QStringList files{batch.add(u"a.wav"_s), batch.add(u"b.wav"_s), batch.add(u"c.wav"_s)};
        // d.wav is written but not listed, so only the replacement can bring it into the run.
        const QString replacement = batch.wav(u"d.wav"_s);
        QTemporaryDir other;
        batch.holdEncoders("a.wav");
        // While a is held, either the second item is swapped for d.wav or the folder box points
        // elsewhere. With the swap, d is encoded second into the first folder. With the new
        // folder, b and c are written there instead.
        batch.whenTheEncoderStarts([&] {
            if (replaceItem)
                batch.items[1] = replacement;
            else
                batch.folder = QDir::toNativeSeparators(other.path()) + Separator(NativePathStyle);
            batch.releaseEncoders();
        });
        batch.run();
        const QStringList inputs = batch.encodedInputs();
        const QString second = replaceItem ? replacement : files[1];
        QCOMPARE(inputs, (QStringList{handed(files[0]), handed(second), handed(files[2])}));
        const QDir laterFolder(replaceItem ? batch.out.path() : other.path());
        // completeBaseName gives "d" or "b", the name the second MP3 takes.
        QVERIFY(laterFolder.exists(QFileInfo(second).completeBaseName() + u".mp3"_s));
        QVERIFY(laterFolder.exists(u"c.mp3"_s));
    }

    void sameNamesInOneRunGetNumberedAndRepeatTheSame()
    {
        Batch batch;
        // All three want x.mp3; x.WAV differs only in the case of its extension.
        batch.add(u"a/x.wav"_s);
        batch.add(u"b/x.wav"_s);
        batch.add(u"a/x.WAV"_s);
        batch.run();
        // The second run gives each input the same name again, replacing its own earlier output
        // rather than adding an x (4).mp3.
        batch.run();
        const QStringList written = QDir(batch.out.path()).entryList(QDir::Files, QDir::Name);
        // The first listed keeps the plain name, and the others are numbered in list order.
        QCOMPARE(written, (QStringList{u"x (2).mp3"_s, u"x (3).mp3"_s, u"x.mp3"_s}));
        // The fake's output names its input, which ties each numbered file to its source.
        QVERIFY(readAll(batch.out.filePath(u"x.mp3"_s)).contains("a/x.wav"));
        QVERIFY(readAll(batch.out.filePath(u"x (2).mp3"_s)).contains("b/x.wav"));
        QVERIFY(readAll(batch.out.filePath(u"x (3).mp3"_s)).contains("a/x.WAV"));
    }

    void inputIsNeverEncodedOverItself_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same path") << false;
        QTest::newRow("through a link") << true;
    }

    void inputIsNeverEncodedOverItself()
    {
        QFETCH(bool, throughLink);
        Batch batch;
        // A WAV named song.mp3 in the output folder: its MP3 would be written over itself.
        const QString wavInOut = batch.out.filePath(u"song.mp3"_s);
        QVERIFY(WriteWav(wavInOut));
        const QByteArray before = readAll(wavInOut);
        QString input = wavInOut;
        if (throughLink) {
            input = batch.in.filePath(u"song.wav"_s);
            // Through a link the paths differ, but both lead to the same file.
            QVERIFY(QFile::link(wavInOut, input));
        }
        batch.items = {input};
        batch.run();
        // Refused before the encoder starts, and the file stays byte for byte as it was.
        QVERIFY(batch.encoderRuns().isEmpty());
        QCOMPARE(readAll(wavInOut), before);
        QVERIFY(batch.lastMessage().contains(u"its MP3 would replace the file itself"_s));
    }

    void failedRunLeavesNoBrokenMp3ButKeepsAnUntouchedOne()
    {
        EnvOverride fail("FAKE_LAME_FAIL_ON", "broken");
        Batch batch;
        batch.add(u"broken.wav"_s);
        {
            // In this scope the fake writes part of an MP3 before failing.
            EnvOverride partial("FAKE_LAME_PARTIAL", "1");
            batch.run();
        }
        // A failed run leaves no partial MP3 under the name.
        QVERIFY(!QFile::exists(batch.out.filePath(u"broken.mp3"_s)));

        // Then an existing MP3 must come through a second failing run unchanged.
        QFile old(batch.out.filePath(u"broken.mp3"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older good result");
        old.close();
        batch.run();
        QCOMPARE(readAll(batch.out.filePath(u"broken.mp3"_s)), QByteArray("an older good result"));
    }

    void earlierMp3SurvivesAFailedRun_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("crash after writing part")
            << QByteArray("FAKE_LAME_CRASH_ON") << u"the encoder crashed"_s;
        QTest::newRow("non-zero exit after writing part")
            << QByteArray("FAKE_LAME_FAIL_ON") << u"the encoder failed: Could not encode"_s;
        QTest::newRow("exit 0, nothing written")
            << QByteArray("FAKE_LAME_SILENT_ON") << u"the encoder wrote no MP3 file"_s;
        QTest::newRow("disk full") << QByteArray("full") << u"the disk is full"_s;
        QTest::newRow("the guard killed mid-encode")
            << QByteArray("guard") << u"the encode was stopped before it could end"_s;
    }

    void earlierMp3SurvivesAFailedRun()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, reason);
        Batch batch;
        QTemporaryDir small;
        bool mounted = false;
        std::optional<EnvOverride> fail, partial, fill, say;
        if (mode == "full") {
            // A real full disk where this test may mount one; else the encoder
            // fails the way lame does when writing stops.
            mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=256k"_s, u"tmpfs"_s,
                                                     small.path()}) == 0;
            if (mounted)
                batch.folder = small.path() + u'/';
            else
                qInfo("No tmpfs can be mounted here; the encoder stages a failed write instead");
            // The fake is told to fail on song, with FAKE_LAME_FILL set and its output taken from
            // the disk-full text in the test data, from which the reason must come.
            fail.emplace("FAKE_LAME_FAIL_ON", "song");
            fill.emplace("FAKE_LAME_FILL", "1");
            say.emplace("FAKE_LAME_SAY", QByteArray(TONQUILL_TEST_DATA "/lame/disk-full.txt"));
        } else if (mode == "guard") {
            if (NativePathStyle == PathStyle::Windows || !QFile::exists(u"/proc/self/status"_s))
                QSKIP("the guard is found as its encoder's parent in /proc");
            // The encoder's parent is the guard: both die before it can settle.
            batch.holdEncoders();
            batch.whenTheEncoderStarts([&] {
                // The pid file holds the held encoder's id, and its guard is found from it.
                killGuardAndEncoder(readAll(batch.log.filePath(u"started.pid"_s)).toLongLong());
            });
        } else {
            // The row's mode is the variable's own name, so crash, fail and silent differ only in
            // which variable is set.
            fail.emplace(mode.constData(), "song");
            partial.emplace("FAKE_LAME_PARTIAL", "1");
        }
        const QString input = batch.add(u"song.wav"_s);
        // folder already ends in a separator.
        const QString earlier = batch.folder + u"song.mp3"_s;
        // 25 bytes repeated 1000 times, 25000 bytes in all.
        const QByteArray good = QByteArray("ID3 an older good result ").repeated(1000);
        {
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(good);
        }
        batch.run();
        // Read while the tmpfs is still mounted; after umount the folder shows only the empty
        // mount point.
        const QStringList left = QDir(batch.folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        const QByteArray after = readAll(earlier);
        if (mounted)
            QProcess::execute(u"umount"_s, {small.path()});
        QCOMPARE(after, good);
        // No working or hidden file is left beside the kept MP3.
        QCOMPARE(left, QStringList{u"song.mp3"_s});
        QVERIFY(!QFileInfo(earlier).isHidden()); // the kept file's mark went with it
        const QString message = batch.lastMessage();
        QVERIFY2(message.startsWith(u"Done.\n\n1 of 1 file could not be converted:\n"_s + input + u": "_s +
                                    reason),
                 qPrintable(message));
    }

    // The next file goes to the helper with the answer before it; a helper
    // killed on that file ends it alone, and the rest get a helper of their own.
    void aGuardKilledOnTheFileHandedOverEndsThatFileAlone()
    {
        if (NativePathStyle == PathStyle::Windows || !QFile::exists(u"/proc/self/status"_s))
            QSKIP("the guard is found as its encoder's parent in /proc");
        Batch batch;
        const QStringList files{batch.add(u"a.wav"_s), batch.add(u"b.wav"_s), batch.add(u"c.wav"_s)};
        // The fake encoder of b.wav never ends by itself.
        const EnvOverride hang("FAKE_LAME_HANG_ON", "b.wav");
        const QString started = batch.log.filePath(u"started.pid"_s);
        batch.pidEnv.emplace("FAKE_LAME_PIDFILE", QFile::encodeName(started));
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const qint64 encoder = readAll(started).toLongLong();
            // The pid file may still name an earlier encoder, so the command line is checked for
            // b.wav before killing.
            if (encoder > 0 && readAll(u"/proc/%1/cmdline"_s.arg(encoder)).contains("b.wav")) {
                poll.stop();
                killGuardAndEncoder(encoder);
            }
        });
        poll.start(5);
        batch.run();
        // a and c still convert, each with a guard of its own.
        QCOMPARE(QDir(batch.out.path()).entryList(QDir::Files), (QStringList{u"a.mp3"_s, u"c.mp3"_s}));
        QCOMPARE(batch.lastMessage(), u"Done.\n\n1 of 3 files could not be converted:\n"_s + files[1] +
                                          u": the encode was stopped before it could end"_s);
    }

    void outputFromBeforeTheRunIsReplaced_data()
    {
        QTest::addColumn<bool>("hiddenByTheUser");
        QTest::newRow("plain") << false;
        // On POSIX only a leading dot hides a file, and x.mp3 has none.
        if (!HasPosixFiles) // the mark a user sets in Explorer stays on the name
            QTest::newRow("marked hidden") << true;
    }

    void outputFromBeforeTheRunIsReplaced()
    {
        QFETCH(bool, hiddenByTheUser);
        Batch batch;
        batch.add(u"x.wav"_s);
        QFile old(batch.out.filePath(u"x.mp3"_s));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old result");
        old.close();
        if (hiddenByTheUser)
            QVERIFY(MarkHidden(old.fileName()));
        batch.run();
        // On Windows the hidden mark passes to the new file; a plain file stays plain.
        QCOMPARE(QFileInfo(old.fileName()).isHidden(), hiddenByTheUser);
        const QByteArray written = readAll(batch.out.filePath(u"x.mp3"_s));
        QVERIFY(written.contains("fake mp3 of"));
        // The tag comes first and holds the WAV's title.
        QVERIFY(written.startsWith("ID3\x03") &&
                written.contains("Take of x.wav")); // the WAV's title in front
        // Nothing else is left, hidden or not.
        QCOMPARE(QDir(batch.out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"x.mp3"_s});
    }

    // A player holding the earlier MP3 open keeps Windows from replacing it;
    // the item fails with the system's reason and the file stays as it was.
    void anEarlierMp3HeldOpenOnWindowsIsLeftUntouched()
    {
        if (NativePathStyle != PathStyle::Windows)
            QSKIP("POSIX systems rename a file that is open");
        Batch batch;
        const QString input = batch.add(u"x.wav"_s);
        const QString mp3 = batch.out.filePath(u"x.mp3"_s);
        writeFile(mp3, "the earlier MP3");
        QFile player(mp3);
        // Held open for reading while the run tries to replace it.
        QVERIFY(player.open(QIODevice::ReadOnly));
        batch.run();
        // Closed before reading it back.
        player.close();
        QCOMPARE(readAll(mp3), QByteArray("the earlier MP3"));
        QCOMPARE(entriesOf(batch.out.path()), QStringList{u"x.mp3"_s});
        const QString message = batch.lastMessage();
        // The reason in parentheses is the system's text, so only the start and end are checked.
        QVERIFY2(message.startsWith(u"Done.\n\n1 of 1 file could not be converted:\n"_s + input +
                                    u": the earlier \""_s + batch.written(u"x.mp3"_s) +
                                    u"\" could not be replaced ("_s) &&
                     message.endsWith(u"), so it was left as it was"_s),
                 qPrintable(message));
    }

    // A read-only earlier MP3 is the user's protection: never replaced, and
    // named in the report, run after run, also when marked so while the
    // encoder runs; nothing stays hidden.
    void aReadOnlyEarlierMp3IsLeftAsItIs_data()
    {
        QTest::addColumn<bool>("markedDuringTheRun");
        QTest::newRow("read-only before the run") << false;
        QTest::newRow("marked read-only while the encoder runs") << true;
    }

    void aReadOnlyEarlierMp3IsLeftAsItIs()
    {
        QFETCH(bool, markedDuringTheRun);
        Batch batch;
        const QString input = batch.add(u"song.wav"_s);
        const QString mp3 = batch.out.filePath(u"song.mp3"_s);
        writeFile(mp3, "the protected MP3");
        if (markedDuringTheRun) {
            // The mark is set while the encoder is held, after the run has begun.
            batch.holdEncoders();
            batch.whenTheEncoderStarts([&] {
                QVERIFY(MarkReadOnly(mp3));
                batch.releaseEncoders();
            });
        } else {
            QVERIFY(MarkReadOnly(mp3));
        }
        const QString reason = u"Done.\n\n1 of 1 file could not be converted:\n"_s + input + u": "_s +
                               batch.written(u"song.mp3"_s) + u" is read-only, so it was left as it is"_s;
        // Marked beforehand, it runs twice to show the refusal repeats; marked mid-run, it runs
        // once.
        for (int run = 1; run <= (markedDuringTheRun ? 1 : 2); ++run) {
            batch.run();
            QCOMPARE(readAll(mp3), QByteArray("the protected MP3"));
            QVERIFY(IsMarkedReadOnly(mp3));
            QCOMPARE(entriesOf(batch.out.path()), QStringList{u"song.mp3"_s});
            QCOMPARE(batch.lastMessage(), reason);
        }
        // Marked beforehand, no encoder starts; marked mid-run, the one encode does not reach the
        // file.
        QCOMPARE(batch.encoderRuns().size(), markedDuringTheRun ? 1 : 0);
        // The mark is taken off again so the temporary folder can be removed.
        QVERIFY(MarkReadOnly(mp3, false));
    }

    void quittingDuringARunStartsNoFurtherEncoder()
    {
        Batch batch;
        for (const QString& name : {u"a.wav"_s, u"b.wav"_s, u"c.wav"_s, u"d.wav"_s})
            batch.add(name);
        batch.holdEncoders();
        // As in the program: the run is a handler inside the application's loop.
        QTimer::singleShot(0, [&] { batch.run(); });
        // Quits while the first encoder is held.
        batch.whenTheEncoderStarts([] { QCoreApplication::quit(); });
        // exec returns once quit is handled. The held encoder is released afterwards so its
        // process can end.
        QCoreApplication::exec();
        batch.releaseEncoders();
        QCOMPARE(batch.encoderRuns().size(), 1);
        // Only the held encoder ran, and no box was shown.
        QVERIFY(batch.desktop.messages.isEmpty());
    }

    // A second run while the first is at work, on the same names: each
    // encoder writes a file of its own, the last to end takes the name, and
    // both runs end in "Done." with whole MP3s and nothing hidden.
    void secondStartDuringARunRunsToItsOwnEnd()
    {
        Batch batch;
        const QString a = batch.add(u"a.wav"_s);
        const QString b = batch.add(u"b.wav"_s);
        // The first run's encoder of a.wav waits until the second run is done.
        batch.holdEncoders("a.wav");
        batch.whenTheEncoderStarts([&] {
            // Ends the hold, so the second run's encoders go straight through while the first
            // run's a.wav still waits.
            batch.holdEnv.reset();
            // The second run runs inside the timer handler and ends before a is released.
            batch.run();
            batch.releaseEncoders();
        });
        batch.run();
        const QStringList inputs = batch.encodedInputs();
        // The first run's a, then the second run's a and b, then the first run's b.
        QCOMPARE(inputs, (QStringList{handed(a), handed(a), handed(b), handed(b)}));
        QCOMPARE(batch.desktop.messageTexts(), (QStringList{u"Done."_s, u"Done."_s}));
        QCOMPARE(entriesOf(batch.out.path()), (QStringList{u"a.mp3"_s, u"b.mp3"_s}));
        QVERIFY(readAll(batch.out.filePath(u"a.mp3"_s)).contains("fake mp3 of"));
        // The first run's 50 comes before the whole second run (50, 100, 0); the first run's 100
        // and 0 follow.
        QCOMPARE(batch.progress, (QList<double>{50.0, 50.0, 100.0, 0.0, 100.0, 0.0}));
        QCOMPARE(batch.hourglass.last(), false);
    }

    void whatLiesUnderTheOutputNameIsKeptSafe_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("name");
        QTest::newRow("a link, encode succeeds") << u"link"_s << false << u"song"_s;
        QTest::newRow("a link, encode fails") << u"link"_s << true << u"song"_s;
        QTest::newRow("a FIFO") << u"fifo"_s << false << u"song"_s;
        // 236 characters plus ".mp3" is a 240-byte name. The working file adds a dot in front and
        // a 30-character suffix, 271 bytes, past a 255-byte name limit.
        QTest::newRow("an earlier MP3 with a 240-byte name") << u"file"_s << false << QString(236, u'n');
    }

    void whatLiesUnderTheOutputNameIsKeptSafe()
    {
        QFETCH(QString, under);
        QFETCH(bool, fails);
        QFETCH(QString, name);
        // An empty value for rows that succeed.
        EnvOverride fail("FAKE_LAME_FAIL_ON", fails ? "song" : "");
        EnvOverride partial("FAKE_LAME_PARTIAL", "1");
        Batch batch;
        batch.add(name + u".wav"_s);
        const QString mp3 = batch.out.filePath(name + u".mp3"_s);
        // A file outside the output folder that a link under the name points to.
        const QString elsewhere = batch.in.filePath(u"elsewhere.mp3"_s);
        writeFile(elsewhere, "an MP3 outside the output folder");
        if (under == u"link"_s)
            QVERIFY(QFile::link(elsewhere, mp3));
        else if (under == u"fifo"_s) {
            if (!HasFifos)
                QSKIP("Windows has no FIFOs");
            QVERIFY(MakeFifo(mp3));
        } else
            writeFile(mp3, "an earlier MP3");
        batch.run();

        // The file behind a link is never written through.
        QCOMPARE(readAll(elsewhere), QByteArray("an MP3 outside the output folder"));
        // Only the name remains in the output folder.
        QCOMPARE(entriesOf(batch.out.path()), QStringList{name + u".mp3"_s});
        if (under == u"fifo"_s) {
            QVERIFY(batch.encoderRuns().isEmpty());
            // A FIFO under the name stops the item before its encoder starts.
            QVERIFY2(batch.lastMessage().endsWith(
                         u"\"song.mp3\" in the output folder is a FIFO, so it was left alone"_s),
                     qPrintable(batch.lastMessage()));
        } else if (fails) {
            // After a failed run the link stays as it was.
            QCOMPARE(QFileInfo(mp3).symLinkTarget(), elsewhere);
        } else {
            // After a successful run the link is replaced by a regular file holding the new MP3.
            QVERIFY(!QFileInfo(mp3).isSymLink());
            QVERIFY(readAll(mp3).contains("fake mp3 of"));
            QCOMPARE(batch.lastMessage(), u"Done."_s);
        }
    }

    void namesADriveCannotHoldOrTellApart_data()
    {
        QTest::addColumn<bool>("onExfat");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The two names differ only in case.
        QTest::newRow("this drive") << false << u"Song"_s << u"song"_s;
        QTest::newRow("an exFAT stick") << true << u"Song"_s << u"song"_s;
        QTest::newRow("this drive, lower case first") << false << u"song"_s << u"Song"_s;
    }

    void namesADriveCannotHoldOrTellApart()
    {
        QFETCH(bool, onExfat);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Batch batch;
        std::optional<ExfatStick> stick;
        if (onExfat) {
            stick.emplace();
            if (!stick->isMounted())
                QSKIP(qPrintable(u"No exFAT stick can be mounted here: "_s + stick->why()));
            // Output goes to the stick, which cannot hold some names and cannot tell case apart.
            batch.folder = stick->path() + u'/';
        }
        batch.add(u"a/"_s + first + u".wav"_s);
        const QString numbered = batch.add(u"b/"_s + second + u".wav"_s);
        const QString live = batch.add(u"What? (Live).wav"_s);
        batch.run();

        // exFAT cannot hold "?", so the name is written with "_" in its place and reported as a
        // rename.
        const QString liveMp3 = onExfat ? u"What_ (Live).mp3"_s : u"What? (Live).mp3"_s;
        QStringList written = entriesOf(batch.folder);
        // Names differing only in case count as the same, on this drive too, so the second is
        // numbered.
        QStringList expected{first + u".mp3"_s, second + u" (2).mp3"_s, liveMp3};
        // Sorted, because the order of the listing depends on the drive.
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);
        QVERIFY(readAll(batch.folder + first + u".mp3"_s).contains("a/" + first.toUtf8() + ".wav"));
        QVERIFY(readAll(batch.folder + second + u" (2).mp3"_s).contains("b/" + second.toUtf8() + ".wav"));
        // On exFAT both kinds of rename are listed with their reasons; elsewhere only the numbered
        // one is, with the reason in the heading.
        const QString renamed =
            onExfat ? u"2 files were written under other names:\n"_s + numbered + u": "_s + second +
                          u" (2).mp3 (another file of this run was written under its name)\n"_s + live +
                          u": What_ (Live).mp3 (the output drive cannot hold its name)"_s
                    : u"1 file was written under another name, because another file of this run was written "
                      u"under its name:\n"_s +
                          numbered + u": "_s + second + u" (2).mp3"_s;
        QCOMPARE(batch.lastMessage(), u"Done.\n\n"_s + renamed);
        // The details carry the same text to read and copy.
        QCOMPARE(batch.desktop.messages.last().details, renamed);
    }

    // A run cut off by a power loss leaves its hidden file behind; the next
    // run of that name settles it before its encoder starts. This run fails,
    // so what it puts back shows how the leftover was settled.
    // A run cut off by a power loss or a kill leaves its working file
    // behind (an older version: the earlier MP3 kept hidden); the next run of
    // that name settles it before its encoder starts. This run fails, so
    // what stays under the name shows how the leftover was settled.
    void leftoverOfACutOffRunIsSettled_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("cutOffRunFinished");
        QTest::newRow("kept by an older version, its MP3 finished") << u"kept"_s << true;
        QTest::newRow("kept by an older version, half an MP3") << u"kept"_s << false;
        QTest::newRow("a working file") << u"working"_s << false;
    }

    void leftoverOfACutOffRunIsSettled()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, cutOffRunFinished);
        EnvOverride fail("FAKE_LAME_FAIL_ON", "song");
        Batch batch;
        batch.add(u"song.wav"_s);
        const QString mp3 = batch.out.filePath(u"song.mp3"_s);
        // The WAV lasts 0.5 s, so 0.5 s of frames stands for a finished MP3 and 0.2 s for one cut
        // off partway.
        const QByteArray cutOffRuns = mpegFrames(cutOffRunFinished ? 0.5 : 0.2);
        const QByteArray before = "the MP3 from before the cut-off run";
        if (leftover == u"kept"_s) {
            // The cut-off run's MP3 is under the name, and the MP3 from before is under the hidden
            // name beside it.
            writeFile(mp3, cutOffRuns);
            writeFile(QString::fromStdString(EarlierOutput::HiddenPathFor(ToFilesystemPath(mp3)).string()),
                      before);
        } else {
            writeFile(mp3, before);
            // The MP3 from before is under the name, and the cut-off run's output is in a working
            // file.
            writeFile(batch.out.filePath(u".song.mp3.tonquill-new-0123456789abcdef"_s), cutOffRuns);
        }
        batch.run();
        // A finished MP3 stays. A half one gives way to the MP3 from before. A stray working file
        // is dropped, and the earlier MP3 stays.
        QCOMPARE(readAll(mp3), cutOffRunFinished ? cutOffRuns : before);
        // No hidden or working file survives the settling.
        QCOMPARE(entriesOf(batch.out.path()), QStringList{u"song.mp3"_s});
    }
};

// Runs the tests with the environment isolated before the application starts.
TONQUILL_TEST_MAIN(BatchTest)
#include "test_batch.moc"
