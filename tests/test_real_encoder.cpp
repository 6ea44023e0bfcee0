/*
 * Runs BatchConversion end to end against the lame found on PATH, then decodes each MP3 with lame
 * --decode and compares its length with the source. RealRun bundles an encoder folder, input and
 * output temporary folders, a ScriptedDesktop that records messages and the item list that the
 * batch hooks hand out. Each case fills items, calls run() and checks the single message text and
 * the files left in the output folder. initTestCase fails the whole program when lame is missing
 * instead of skipping.
 */
#include "convert/BatchConversion.h"
#include "encode/SoundLength.h"
#include "support/EncoderFolder.h"
#include "support/RecordedWavs.h"
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "sys/PathHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {

// An unreadable file gives an empty array, which the callers treat as a missing MP3.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Seconds of sound in a WAV file; -1 when it cannot be read.
double wavSeconds(const QString& path)
{
    // -1 can never fall within any tolerance the callers allow, so an unreadable WAV fails the
    // check.
    return WavSeconds(ToFilesystemPath(path)).value_or(-1);
}

struct RealRun {
    EncoderFolder app{QStandardPaths::findExecutable(u"lame"_s)};
    QTemporaryDir in;
    QTemporaryDir out;
    ScriptedDesktop desktop;
    QStringList items;

    void run()
    {
        // The hooks give the item count, a 1-based item getter (i - 1 indexes items), the output
        // folder with a trailing slash, and two callbacks that do nothing here.
        BatchHooks hooks{[this] { return int(items.size()); }, [this](int i) { return items.at(i - 1); },
                         [this] { return out.path() + u'/'; }, [](double) {}, [](bool) {}};
        BatchConversion(desktop, {}, std::move(hooks), app.path()).run();
    }
};

} // namespace

class RealEncoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"lame"_s).isEmpty(), "lame is not installed");
    }

    void everyPcmFormatBecomesAPlayableMp3_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("extensible");
        // 2 channel counts × 3 depths × 3 rates give 18 plain rows; the two extensible rows make
        // 20.
        for (int channels : {1, 2})
            for (int bits : {8, 16, 24})
                for (int rate : {22050, 44100, 48000})
                    QTest::addRow("%s %d-bit %d Hz", channels == 1 ? "mono" : "stereo", bits, rate)
                        << channels << bits << rate << false;
        QTest::newRow("extensible stereo 16-bit") << 2 << 16 << 44100 << true;
        QTest::newRow("extensible mono 24-bit") << 1 << 24 << 48000 << true;
    }

    void everyPcmFormatBecomesAPlayableMp3()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(bool, extensible);
        RealRun run;
        const double seconds = 0.6;
        run.items = {run.in.filePath(u"tone.wav"_s)};
        QVERIFY(WriteWav(run.items.first(), {channels, bits, rate, seconds, extensible, {}}));
        run.run();
        // Success shows exactly one message, Done.
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});

        const QString mp3 = run.out.filePath(u"tone.mp3"_s);
        const QString back = run.out.filePath(u"back.wav"_s);
        QVERIFY(QFile(mp3).size() > 0);
        QProcess decode;
        decode.start(QStandardPaths::findExecutable(u"lame"_s), {u"--quiet"_s, u"--decode"_s, mp3, back});
        QVERIFY(decode.waitForFinished(30000));
        QCOMPARE(decode.exitCode(), 0);
        const double decoded = wavSeconds(back);
        // 0.6 s must decode to within 0.06 s, a tenth of the tone.
        QVERIFY2(qAbs(decoded - seconds) < 0.06, qPrintable(u"decoded %1 s"_s.arg(decoded)));
    }

    void oddNamesWithTheRealEncoder()
    {
        RealRun run;
        // Quotes, a line feed, a leading dash, non-ASCII letters and shell characters must all
        // reach the encoder intact.
        const QStringList names{u"\"quoted\".wav"_s, u"new\nline.wav"_s, u"-dash.wav"_s,
                                u"Ærø 日本 #&.wav"_s};
        for (const QString& name : names) {
            run.items += run.in.filePath(name);
            QVERIFY(WriteWav(run.items.last(), {2, 16, 44100, 0.3, false, {}}));
        }
        run.run();
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});
        // name is taken by value so that replace can change this copy.
        for (QString name : names)
            QVERIFY2(QFile(run.out.filePath(name.replace(u".wav"_s, u".mp3"_s))).size() > 0,
                     qPrintable(name));
    }

    void everySampleBecomesAnMp3OfItsLength()
    {
        RealRun run;
        const QDir samples(QStringLiteral(TONQUILL_SAMPLES));
        const QStringList names = samples.entryList(QDir::Files, QDir::Name);
        // The samples folder must hold at least four files, each between 3 and 8 seconds long.
        QVERIFY(names.size() >= 4);
        for (const QString& name : names)
            run.items += samples.filePath(name);
        run.run();
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});
        for (const QString& name : names) {
            const double seconds = wavSeconds(samples.filePath(name));
            QVERIFY2(seconds >= 3.0 && seconds <= 8.0, qPrintable(name));
            const QString mp3 = run.out.filePath(QFileInfo(name).completeBaseName() + u".mp3"_s);
            // One back.wav is written again for every sample.
            const QString back = run.out.filePath(u"back.wav"_s);
            QProcess decode;
            decode.start(QStandardPaths::findExecutable(u"lame"_s), {u"--quiet"_s, u"--decode"_s, mp3, back});
            QVERIFY(decode.waitForFinished(30000));
            QCOMPARE(decode.exitCode(), 0);
            QVERIFY2(qAbs(wavSeconds(back) - seconds) < 0.06, qPrintable(name));
        }
    }

    void anMp3CutShortByAFullDiskIsNoSuccess()
    {
        const QString melody = QStringLiteral(TONQUILL_SAMPLES "/Little melody.wav");
        RealRun whole;
        whole.items = {melody};
        whole.run();
        const QString mp3 = whole.out.filePath(u"Little melody.mp3"_s);
        QVERIFY(!IsCutShort(ToFilesystemPath(melody), ToFilesystemPath(mp3)));
        const std::optional<double> mp3Seconds = Mp3Seconds(ToFilesystemPath(mp3));
        QVERIFY(mp3Seconds);
        // The whole MP3's own length is within 0.2 s of the WAV's.
        QVERIFY(qAbs(*mp3Seconds - wavSeconds(melody)) < 0.2);
        QFile cut(mp3);
        // Cut to 70% of its size, the MP3 must now count as cut short.
        QVERIFY(cut.resize(cut.size() * 7 / 10));
        QVERIFY(IsCutShort(ToFilesystemPath(melody), ToFilesystemPath(mp3)));

        // lame exits 0 when only its last writes fail; seen on a disk that fills up.
        RealRun full;
        // A 20 KiB tmpfs is mounted over the output folder; when mounting is not allowed, the case
        // ends here.
        if (QProcess::execute(
                u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=20k"_s, u"tmpfs"_s, full.out.path()}) != 0)
            QSKIP("no tmpfs can be mounted here; the cut-short check itself is tested above");
        full.items = {melody};
        full.run();
        // Listed before unmounting, since afterwards the folder shows what lies under the mount.
        const QStringList left = QDir(full.out.path()).entryList(QDir::Files | QDir::Hidden);
        QProcess::execute(u"umount"_s, {full.out.path()});
        // The heading and the reason follow the same pattern as any other failure: N of M file(s),
        // then path: reason.
        QCOMPARE(full.desktop.messageTexts(),
                 QStringList{u"Done.\n\n1 of 1 file could not be converted:\n"_s + melody +
                             u": the disk is full"_s});
        // Neither the cut MP3 nor any hidden working file is left on the full disk.
        QVERIFY(left.isEmpty());
    }

    // Big-endian numbers are only another spelling of the same sound.
    void aRifxWavGivesTheMp3OfItsLittleEndianTwin()
    {
        RealRun run;
        run.items = {RecordedWavPath({"sox-pcm16-mono-8k.wav", 0, {}}),
                     RecordedWavPath({"sox-rifx-pcm16-mono-8k.wav", 0, {}})};
        run.run();
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});
        const QByteArray twin = readAll(run.out.filePath(u"sox-pcm16-mono-8k.mp3"_s));
        QVERIFY(!twin.isEmpty());
        // The two MP3s must match byte for byte.
        QCOMPARE(readAll(run.out.filePath(u"sox-rifx-pcm16-mono-8k.mp3"_s)), twin);
    }

    // The encoder exits 0 with an MP3 of no frames from a file it cannot read.
    void anMp3WithoutFramesFromASoundingWavIsNoSuccess()
    {
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"empty.mp3"_s);
        QFile file(mp3);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A few header bytes and not a single audio frame.
        file.write("ID3\x03\0\0\0\0\0\0LAME");
        file.close();
        const QString melody = QStringLiteral(TONQUILL_SAMPLES "/Little melody.wav");
        QVERIFY(IsCutShort(ToFilesystemPath(melody), ToFilesystemPath(mp3)));
        // Such a file is cut short and also not complete.
        QVERIFY(!IsComplete(ToFilesystemPath(melody), ToFilesystemPath(mp3)));
    }

    void noiseIsNotEncoded()
    {
        RealRun run;
        run.items = {run.in.filePath(u"noise.wav"_s)};
        QFile noise(run.items.first());
        QVERIFY(noise.open(QIODevice::WriteOnly));
        // 50000 bytes of one letter, with no WAV header at all.
        noise.write(QByteArray(50000, 'z'));
        noise.close();
        run.run();
        QVERIFY(!QFile::exists(run.out.filePath(u"noise.mp3"_s)));
        QVERIFY(run.desktop.messageTexts().first().contains(u"it is not a WAV file"_s));
    }

    void wavsThatRealToolsWroteEndRight()
    {
        RealRun run;
        QStringList refusals;
        int refused = 0;
        for (const RecordedWav& wav : RecordedWavs()) {
            run.items += RecordedWavPath(wav);
            // Only files with a refusal reason go into the expected details, each as path: reason.
            if (!wav.refusal.isEmpty()) {
                refusals += run.items.last() + u": "_s + wav.refusal;
                ++refused;
            }
        }
        run.run();
        // More than the box shows at once: every refusal is under Show Details.
        const QString heading =
            u"%1 of %2 files could not be converted:"_s.arg(refused).arg(run.items.size());
        QCOMPARE(run.desktop.messages.size(), 1);
        QVERIFY(run.desktop.messages.first().text.startsWith(u"Done.\n\n"_s + heading));
        // The details repeat the heading and then list every refusal, one per line, in the order
        // of the items.
        QCOMPARE(run.desktop.messages.first().details, heading + u'\n' + refusals.join(u'\n'));
        for (const RecordedWav& wav : RecordedWavs()) {
            const QString mp3 = run.out.filePath(QString::fromLatin1(wav.name).replace(u".wav"_s, u".mp3"_s));
            // An MP3 exists with data exactly when its WAV had no refusal.
            QVERIFY2((QFileInfo(mp3).size() > 0) == wav.refusal.isEmpty(), wav.name);
        }
    }
};

TONQUILL_TEST_MAIN(RealEncoderTest)
#include "test_real_encoder.moc"
