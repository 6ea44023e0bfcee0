/*
 * Tests the encoder runner at three levels: the framing of jobs and answers on the helper pipe,
 * the mapping of window styles and exit codes, and RunAndWait and SpawnAndWait against a fake
 * lame. The fake is steered by FAKE_LAME_* environment variables that EnvOverride sets for the
 * scope of one test. initTestCase writes one titled WAV in the shared folder that every run
 * encodes. The last case starts a separate program that ends during a conversion, and then checks
 * that the encode still finishes, replaces or keeps the MP3 and leaves no temporary files.
 */
#include "convert/RunAndWait.h"
#include "encode/EncodeJobs.h"
#include "encode/SpawnAndWait.h"
#include "support/EncoderFolder.h"
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "sys/PathHelpers.h"
#include "sys/PathStyle.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <climits>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {
// The fake is called like lame: -h, the input, the output, with an empty third member.
ProcessCommand fake(const QString& input, const QString& output)
{
    const QString program = QStringLiteral(TONQUILL_FAKE_LAME);
    return {program, {u"-h"_s, input, output}, {}};
}
} // namespace

class RunnerTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString wav;

private Q_SLOTS:
    void initTestCase()
    {
        wav = dir.filePath(u"in.wav"_s);
        // Named, so that a conversion of it hands a tag to the helper.
        QVERIFY(WriteWav(wav, {.title = u"A take"_s}));
    }

    // The run's helper takes its files as jobs over one pipe: each comes
    // across whole, whatever bytes its names and its tag hold, and a job cut
    // short is no job.
    void jobsComeAcrossWhole_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("cutBy"); // bytes taken off the end
        const QStringList plain{u"/in/a.wav"_s, u"/out/a.mp3"_s, u"/usr/bin/lame"_s, u"-h"_s};
        QTest::newRow("plain") << plain << QByteArray() << 0;
        QTest::newRow("line feeds and digits in names")
            << QStringList{u"--tag"_s, u"/in/12\n3.wav"_s, u"/out/\n\n.mp3"_s, u"lame"_s}
            << QByteArray("ID3\0\n7", 6) << 0;
        QTest::newRow("cut short in the tag") << plain << QByteArray("ID3 tag") << 3;
        // With no tag, taking 12 bytes off the end cuts into the last argument.
        QTest::newRow("cut short in a name") << plain << QByteArray() << 12;
    }

    void jobsComeAcrossWhole()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, cutBy);
        NativeArguments native;
        for (const QString& argument : arguments)
            native.push_back(std::filesystem::path(argument.toStdU16String()).native());
        std::string bytes =
            FormatEncodeJob(native, std::string_view(input.constData(), std::size_t(input.size())));
        // A second job without a tag follows the first, so a whole first job must be followed by
        // exactly one more job and then the end.
        bytes = bytes.substr(0, bytes.size() - std::size_t(cutBy)) + FormatEncodeJob(native, {});
        std::FILE* stream = std::tmpfile();
        QVERIFY(stream && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size());
        std::rewind(stream);
        bool malformed = false;
        const std::optional<EncodeJob> job = ReadEncodeJob(stream, malformed);
        if (cutBy == 0) {
            QVERIFY(job && !malformed);
            QVERIFY(job->arguments == native);
            QCOMPARE(QByteArray(job->input.data(), qsizetype(job->input.size())), input);
            QVERIFY(ReadEncodeJob(stream, malformed) && !malformed);  // the next one follows
            QVERIFY(!ReadEncodeJob(stream, malformed) && !malformed); // and then the end
        } else {
            // A cut job is either refused at once or absorbs part of the next so that the second
            // read fails; either way malformed is set.
            QVERIFY(!job || !ReadEncodeJob(stream, malformed));
            QVERIFY(malformed);
        }
        std::fclose(stream);
        // The answer comes back framed, and counts only once whole.
        std::string received = FrameAnswer("said\nverdict 0\n");
        std::string part = received.substr(0, received.size() - 1);
        // A frame missing its last byte yields no answer.
        QVERIFY(!TakeAnswer(part));
        QCOMPARE(TakeAnswer(received), std::optional<std::string>("said\nverdict 0\n"));
        // Taking the answer removes its frame from the buffer.
        QVERIFY(received.empty());
    }

    void windowStyleIsSettled()
    {
        // A missing, negative or too-large style becomes 6; 0 and 6 pass through.
        QCOMPARE(SettleWindowStyle(std::nullopt), 6);
        QCOMPARE(SettleWindowStyle(-1), 6);
        QCOMPARE(SettleWindowStyle(7), 6);
        QCOMPARE(SettleWindowStyle(0), 0);
        QCOMPARE(SettleWindowStyle(6), 6);
    }

    void exitCodesKeepTheirBits()
    {
        QCOMPARE(ToSignedExitCode(3u), 3);
        QCOMPARE(ToSignedExitCode(259u), 259);
        // The 32 bits are reinterpreted, not clamped: 0xFFFFFFFF is -1 and 2147483648 is INT_MIN.
        QCOMPARE(ToSignedExitCode(0xFFFFFFFFu), -1);
        QCOMPARE(ToSignedExitCode(2147483648u), INT_MIN);
    }

    void exitCodeComesBack_data()
    {
        QTest::addColumn<QByteArray>("exitCode");
        QTest::newRow("three") << QByteArray("3");
        QTest::newRow("one") << QByteArray("1");
        QTest::newRow("255") << QByteArray("255");
    }

    void exitCodeComesBack()
    {
        QFETCH(QByteArray, exitCode);
        EnvOverride failOn("FAKE_LAME_FAIL_ON", "in.wav");
        EnvOverride code("FAKE_LAME_EXIT", exitCode);
        const RunOutcome outcome = RunAndWait(fake(wav, dir.filePath(u"o.mp3"_s)), 0);
        QCOMPARE(outcome.end, RunOutcome::End::Exited);
        QCOMPARE(outcome.result, exitCode.toInt());
        // The encoder's own output comes back with the exit code.
        QVERIFY(outcome.output.contains(u"Could not encode"_s));
    }

    // A failure's reason is in the encoder's last lines, however much it
    // printed before them (here more than a pipe holds).
    void theEndOfALongOutputComesBack()
    {
        const QString said = dir.filePath(u"said.txt"_s);
        QFile file(said);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 3000 lines of about 35 bytes, over 100 KB in all.
        for (int line = 1; line <= 3000; ++line)
            file.write(u"line %1 of what the encoder said\n"_s.arg(line).toUtf8());
        file.close();
        EnvOverride failOn("FAKE_LAME_FAIL_ON", "in.wav");
        EnvOverride say("FAKE_LAME_SAY", QFile::encodeName(said));
        NativeArguments arguments;
        for (const QString& argument : {QStringLiteral(TONQUILL_FAKE_LAME), u"-h"_s, wav, dir.filePath(u"o.mp3"_s)})
            arguments.push_back(ToFilesystemPath(argument).native());
        std::string output;
        const ProcessEnd end = SpawnAndWait(arguments, &output);
        QCOMPARE(end.how, ProcessEnd::How::Exited);
        QCOMPARE(end.code, 1);
        QVERIFY(QByteArray::fromStdString(output).trimmed().endsWith("line 3000 of what the encoder said"));
        // Only the last OutputTailBytes of the output are kept, and they end with the final line.
        QCOMPARE(output.size(), OutputTailBytes);
    }

    void successIsZero()
    {
        const RunOutcome outcome = RunAndWait(fake(wav, dir.filePath(u"ok.mp3"_s)));
        QCOMPARE(outcome.end, RunOutcome::End::Exited);
        QCOMPARE(outcome.result, 0);
        QVERIFY(QFile::exists(dir.filePath(u"ok.mp3"_s)));
    }

    void missingProgramFailsAtOnce()
    {
        const RunOutcome outcome = RunAndWait({u"/no/such/lame"_s, {}, {}}, 0);
        QCOMPARE(outcome.end, RunOutcome::End::FailedToStart);
        // A missing program gives this fixed result, and the start error names the path.
        QCOMPARE(outcome.result, -2147221451);
        QVERIFY(outcome.startError.contains(u"/no/such/lame"_s));
    }

    void programThatCannotBeRunFails()
    {
        const QString text = dir.filePath(u"not-a-program"_s);
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("just text");
        file.close();
        const RunOutcome outcome = RunAndWait({text, {}, {}}, 0);
        QCOMPARE(outcome.end, RunOutcome::End::FailedToStart);
        // A text file that cannot be executed gives a result offset from StartErrorBase.
        QCOMPARE(outcome.result, 70 + StartErrorBase);
    }

    void crashIsNonZero()
    {
        EnvOverride crash("FAKE_LAME_CRASH_ON", "in.wav");
        const RunOutcome outcome = RunAndWait(fake(wav, dir.filePath(u"c.mp3"_s)), 0);
        QCOMPARE(outcome.end, RunOutcome::End::Crashed);
        // SIGKILL on POSIX systems; an access violation's status on Windows.
        QCOMPARE(outcome.result,
                 NativePathStyle == PathStyle::Windows ? ToSignedExitCode(0xC0000005u) : 128 + 9);
    }

    // The encoder waits until the window's timer has ticked five times: only
    // a wait that lets the window handle its events ever ends.
    void windowHandlesEventsWhileItWaits()
    {
        const QString go = dir.filePath(u"go"_s);
        EnvOverride wait("FAKE_LAME_WAIT_FOR", QFile::encodeName(go));
        int ticks = 0;
        QElapsedTimer clock;
        clock.start();
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // The fifth tick creates the go file that the fake waits for, about 100 ms after the
            // start.
            if (++ticks == 5)
                QFile(go).open(QIODevice::WriteOnly);
        });
        timer.start(20);
        const RunOutcome outcome = RunAndWait(fake(wav, dir.filePath(u"s.mp3"_s)), 0);
        QCOMPARE(outcome.result, 0);
        // Under 20 s shows the fake was released by the timer, which only ticks if events are
        // handled during the wait.
        QVERIFY2(clock.elapsed() < 20000,
                 "the encoder was released by its own time limit, not by the window");
        QVERIFY(ticks >= 5);
    }

    void hangingEncoderKeepsTheWindowAliveUntilItEnds()
    {
        const QString pidFile = dir.filePath(u"hang.pid"_s);
        EnvOverride hang("FAKE_LAME_HANG_ON", "in.wav");
        EnvOverride pid("FAKE_LAME_PIDFILE", QFile::encodeName(pidFile));
        bool killed = false;
        // A hung encoder is the user's to end; the window keeps working meanwhile.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QFile file(pidFile);
            // The fake writes its process id to the file; until then the read gives 0 and nothing
            // is killed.
            const int process = file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
            if (process > 0 && test::KillProcess(process)) {
                killed = true;
                poll.stop();
            }
        });
        poll.start(100);
        const RunOutcome outcome = RunAndWait(fake(wav, dir.filePath(u"h.mp3"_s)), 0);
        QVERIFY(killed);
        // An encoder killed from outside counts as Crashed.
        QCOMPARE(outcome.end, RunOutcome::End::Crashed);
    }

    // Closing the window ends the program at once, and a killed program
    // cannot wait at all: the guard sees the encode to its end either way.
    void encoderOutlivesTheEndedProgram_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("encodeFails");
        QTest::newRow("window closed, encode succeeds") << u"close"_s << false;
        QTest::newRow("window closed, encode fails") << u"close"_s << true;
        QTest::newRow("program killed, encode succeeds") << u"stay"_s << false;
        QTest::newRow("program killed, encode fails") << u"stay"_s << true;
    }

    void encoderOutlivesTheEndedProgram()
    {
        QFETCH(QString, end);
        QFETCH(bool, encodeFails);
        EncoderFolder app;
        QTemporaryDir out;
        const QString started = out.filePath(u"started"_s), go = out.filePath(u"go"_s);
        EnvOverride pid("FAKE_LAME_PIDFILE", QFile::encodeName(started));
        EnvOverride wait("FAKE_LAME_WAIT_FOR", QFile::encodeName(go));
        // An empty value leaves the encode to succeed.
        EnvOverride fail("FAKE_LAME_FAIL_ON", encodeFails ? "in.wav" : "");
        EnvOverride partial("FAKE_LAME_PARTIAL", "1");
        const QString mp3 = out.filePath(u"in.mp3"_s);
        QFile earlier(mp3);
        // An earlier MP3 already sits at the output name before the run.
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier MP3") > 0);
        earlier.close();

        QProcess program;
        // The helper gets the encoder folder, the WAV, the output folder with a trailing slash and
        // close or stay.
        program.start(QStringLiteral(TONQUILL_CLOSE_DURING_RUN), {app.path(), wav, out.path() + u'/', end});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
        // With stay the program is killed from outside once the encoder has started.
        if (end == u"stay"_s)
            program.kill();
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 10000);
        const auto hidden = [&] {
            return QDir(out.path()).entryList({u".in.mp3.*"_s}, QDir::Hidden | QDir::Files);
        };
        // While the encoder waits, exactly one hidden .in.mp3.* working file exists.
        QCOMPARE(hidden().size(), 1);

        // Only now is the encoder released, after its starter has ended.
        QFile(go).open(QIODevice::WriteOnly);
        QTRY_VERIFY_WITH_TIMEOUT(hidden().isEmpty(), 10000);
        QFile result(mp3);
        QVERIFY(result.open(QIODevice::ReadOnly));
        // A good encode replaces the earlier MP3 with the fake's output; a failed one must leave a
        // file that opens but holds none.
        QCOMPARE(result.readAll().contains("fake mp3 of"), !encodeFails);
        // Nothing passes through a temporary file: neither the tag nor what the encoder printed.
        QDirIterator left(QDir::tempPath(), {u"tonquill-input-*"_s, u"tonquill-encoder-*"_s},
                          QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        // The first leftover file is named in the failure message.
        QVERIFY2(!left.hasNext(),
                 qPrintable(u"left behind: "_s + (left.hasNext() ? left.next() : QString())));
    }
};

TONQUILL_TEST_MAIN(RunnerTest)
#include "test_runner.moc"
