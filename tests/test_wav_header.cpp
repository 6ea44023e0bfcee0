#include "convert/InputCheck.h"
#include "encode/SoundLength.h"
#include "support/RecordedWavs.h"
#include "support/TestMain.h"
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
};

TONQUILL_TEST_MAIN(WavHeaderTest)
#include "test_wav_header.moc"
