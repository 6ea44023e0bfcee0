#include "convert/InputCheck.h"
#include "convert/SoundLength.h"
#include "support/RecordedWavs.h"
#include "support/TestMain.h"
#include "sys/PathHelpers.h"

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
};

TONQUILL_TEST_MAIN(WavHeaderTest)
#include "test_wav_header.moc"
