#include "convert/EncoderFailure.h"
#include "support/TestMain.h"

#include <QFile>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
QString recorded(const QString& name)
{
    QFile file(QStringLiteral(TONQUILL_TEST_DATA) + u"/lame/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing recording %s", qPrintable(name));
    return QString::fromLocal8Bit(file.readAll());
}
constexpr qint64 Plenty = qint64(1) << 34;
} // namespace

class EncoderFailureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasonsAreOnePlainSentence_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("reason");
        const int exited = int(RunOutcome::End::Exited);
        QTest::newRow("disk full, told by lame")
            << exited << 1 << u"disk-full.txt"_s << Plenty << u"the disk is full"_s;
        QTest::newRow("disk full, seen in the free space")
            << exited << 1 << QString() << qint64(0) << u"the disk is full"_s;
        QTest::newRow("read-only folder") << exited << 255 << u"read-only-folder.txt"_s << Plenty
                                          << u"the output folder cannot be written"_s;
        QTest::newRow("bad input: lame's own line, once")
            << exited << 255 << u"bad-input.txt"_s << Plenty
            << u"the encoder failed: Unsupported number of channels: 3"_s;
        QTest::newRow("nothing said")
            << exited << 3 << QString() << Plenty << u"the encoder failed with exit code 3"_s;
        QTest::newRow("crash") << int(RunOutcome::End::Crashed) << 137 << u"disk-full.txt"_s << Plenty
                               << u"the encoder crashed"_s;
    }

    void reasonsAreOnePlainSentence()
    {
        QFETCH(int, end);
        QFETCH(int, code);
        QFETCH(QString, recording);
        QFETCH(qint64, freeBytes);
        QFETCH(QString, reason);
        RunOutcome outcome;
        outcome.end = RunOutcome::End(end);
        outcome.result = code;
        outcome.output = recording.isEmpty() ? QString() : recorded(recording);
        QCOMPARE(DescribeEncoderFailure(outcome, freeBytes), reason);
    }
};

TONQUILL_TEST_MAIN(EncoderFailureTest)
#include "test_encoder_failure.moc"
