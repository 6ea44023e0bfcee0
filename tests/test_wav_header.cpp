#include "convert/InputCheck.h"
#include "encode/SoundLength.h"
#include "support/RecordedWavs.h"
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "support/WithoutReadOverride.h"
#include "sys/PathHelpers.h"
#include "sys/PathStyle.h"

#include <QTemporaryDir>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

class WavHeaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordedWavsAreReadAsADecoderReadsThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("refusal");
        for (const RecordedWav& wav : RecordedWavs())
            QTest::newRow(wav.name) << RecordedWavPath(wav) << wav.seconds << wav.refusal;
    }

    void recordedWavsAreReadAsADecoderReadsThem()
    {
        QFETCH(QString, path);
        QFETCH(double, seconds);
        QFETCH(QString, refusal);
        QCOMPARE(CheckWavInput(path), refusal);
        if (!refusal.isEmpty())
            return;
        const std::optional<double> read = WavSeconds(ToFilesystemPath(path));
        QVERIFY(read);
        QVERIFY2(qAbs(*read - seconds) < 0.001, qPrintable(u"read as %1 s"_s.arg(*read)));
    }

    // A good WAV that cannot be opened gives the system's reason, not "not a WAV file".
    void aWavThatCannotBeOpenedSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"locked.wav"_s);
        QVERIFY(QFile::copy(RecordedWavPath(RecordedWavs().constFirst()), path));
        QVERIFY(CheckWavInput(path).isEmpty());
        if (!QFile::setPermissions(path, {}) && NativePathStyle == PathStyle::Windows)
            QSKIP("a file's mode does not stop Windows from reading it");
        QVERIFY(!(QFile::permissions(path) & QFile::ReadOwner));
        test::WithoutReadOverride asAnyUser;
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            QSKIP("this machine reads a file of mode 000 whatever is done");
        QCOMPARE(CheckWavInput(path), u"it cannot be read (Permission denied)"_s);
    }

    // Decoders take a PCM block as channels times the sample's bytes, not as
    // the header's block size says: a wrong one must not make a whole MP3 look short.
    void aWrongBlockSizeDoesNotChangeTheLength()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"odd block.wav"_s);
        QVERIFY(WriteWav(path, {.channels = 2, .seconds = 2, .title = QString()}));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(32) && file.write("\x01\x00", 2) == 2);
        file.close();
        const std::optional<double> read = WavSeconds(ToFilesystemPath(path));
        QVERIFY(read && qAbs(*read - 2.0) < 0.001);
    }

    // A field is read only inside its chunk: a fact chunk too short for its
    // count must not take the next chunk's id for one.
    void aShortFactChunkIsNoCount_data()
    {
        QTest::addColumn<QByteArray>("inserted");
        QTest::newRow("empty") << QByteArray("fact\0\0\0\0", 8);
        QTest::newRow("two bytes") << QByteArray("fact\2\0\0\0\x10\0", 10);
    }

    void aShortFactChunkIsNoCount()
    {
        QFETCH(QByteArray, inserted);
        const RecordedWav g721{"sndfile-g721-8k.wav", 0.25, {}};
        QFile recorded(RecordedWavPath(g721));
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        QByteArray bytes = recorded.readAll();
        const qsizetype fact = bytes.indexOf("fact");
        QVERIFY(fact > 0);
        bytes.insert(fact, inserted);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"song.wav"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const std::optional<double> read = WavSeconds(ToFilesystemPath(path));
        QVERIFY(read);
        QVERIFY2(qAbs(*read - g721.seconds) < 0.001, qPrintable(u"read as %1 s"_s.arg(*read)));
    }

    // Nothing that judges a file waits on a FIFO put under its name.
    void aFifoUnderTheNameIsNeverWaitedOn()
    {
        if (!HasFifos)
            QSKIP("Windows has no FIFOs");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"song.wav"_s);
        QVERIFY(MakeFifo(path));
        QVERIFY(!WavSeconds(ToFilesystemPath(path)));
        QVERIFY(!Mp3Seconds(ToFilesystemPath(path)));
    }
};

TONQUILL_TEST_MAIN(WavHeaderTest)
#include "test_wav_header.moc"
