/*
 * Checks the one-sentence failure reasons that DescribeFailure builds from an EncodeVerdict, the
 * encoder's own output and the output path. It also checks that a verdict written after that
 * output can be read back. The data-driven test carries the verdict kind and code as ints and
 * turns them back into an EncodeVerdict. It can also load a recorded lame output from the test
 * data folder. The round-trip test appends the line from FormatVerdictLine to a recording and
 * parses the whole log with ParseGuardLog.
 */
#include "convert/EncoderFailure.h"
#include "support/TestMain.h"

#include <QFile>

#include <cerrno>
#include <filesystem>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
// Reads a recorded encoder output from the lame folder under the test data directory, decoded with
// the local 8-bit encoding. qFatal ends the whole run when the file is missing, so a missing
// recording cannot pass as empty output.
QString recorded(const QString& name)
{
    QFile file(QStringLiteral(TONQUILL_TEST_DATA) + u"/lame/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing recording %s", qPrintable(name));
    return QString::fromLocal8Bit(file.readAll());
}
// 2^34 bytes of free space, used in rows where the free space must not point to a full disk. The
// second row passes 0 instead and expects the disk-full sentence even with no recording.
constexpr qint64 Plenty = qint64(1) << 34;
} // namespace

class EncoderFailureTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reasonsAreOnePlainSentence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("recording");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<QString>("reason");
        // Most rows share the EncoderFailed kind, so for them only the code, the recording and the
        // free space decide the sentence.
        const int failed = int(EncodeVerdict::Kind::EncoderFailed);
        QTest::newRow("disk full, told by lame")
            << failed << 1 << u"disk-full.txt"_s << Plenty << u"the disk is full"_s;
        QTest::newRow("disk full, seen in the free space")
            << failed << 1 << QString() << qint64(0) << u"the disk is full"_s;
        QTest::newRow("read-only folder") << failed << 255 << u"read-only-folder.txt"_s << Plenty
                                          << u"the output folder cannot be written"_s;
        // The expected sentence quotes lame's own error line exactly once, after "the encoder
        // failed:".
        QTest::newRow("bad input: lame's own line, once")
            << failed << 255 << u"bad-input.txt"_s << Plenty
            << u"the encoder failed: Unsupported number of channels: 3"_s;
        QTest::newRow("nothing said")
            << failed << 3 << QString() << Plenty << u"the encoder failed with exit code 3"_s;
        // The disk-full recording is reused here, yet the expected sentence is about a crash: the
        // EncoderCrashed kind decides over the encoder's words.
        QTest::newRow("crash") << int(EncodeVerdict::Kind::EncoderCrashed) << 9 << u"disk-full.txt"_s
                               << Plenty << u"the encoder crashed"_s;
        // For NotAFile, code carries a std::filesystem::file_type value. The sentence names only
        // the file name x.mp3 from the output path, never its folder.
        QTest::newRow("a FIFO under the name")
            << int(EncodeVerdict::Kind::NotAFile) << int(std::filesystem::file_type::fifo) << QString()
            << Plenty << u"\"x.mp3\" in the output folder is a FIFO, so it was left alone"_s;
        // A CannotCreate verdict with errno EROFS gives the same sentence as the read-only-folder
        // recording.
        QTest::newRow("read-only drive") << int(EncodeVerdict::Kind::CannotCreate) << EROFS << QString()
                                         << Plenty << u"the output folder cannot be written"_s;
    }

    void reasonsAreOnePlainSentence()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, recording);
        QFETCH(qint64, freeBytes);
        QFETCH(QString, reason);
        EncodeVerdict verdict;
        verdict.kind = EncodeVerdict::Kind(kind);
        verdict.code = code;
        verdict.freeBytes = quint64(freeBytes);
        // An empty recording column stands for an encoder that wrote nothing, so a null QString is
        // passed.
        const QString said = recording.isEmpty() ? QString() : recorded(recording);
        QCOMPARE(DescribeFailure(verdict, said, u"/out/x.mp3"_s), reason);
    }

    void theVerdictIsReadBackFromBehindTheEncodersWords()
    {
        EncodeVerdict verdict;
        verdict.kind = EncodeVerdict::Kind::CutShort;
        // 2^40 bytes, far above 32 bits, so the round trip also shows that a large free-space
        // figure survives formatting and parsing.
        verdict.freeBytes = quint64(1) << 40;
        const std::string said = recorded(u"disk-full.txt"_s).toStdString();
        // The verdict line comes after the encoder's text, so the parser must find it behind
        // arbitrary lame output.
        const std::string log = said + FormatVerdictLine(verdict);
        const ParsedLog parsed = ParseGuardLog(log);
        QCOMPARE(parsed.verdict, std::optional<EncodeVerdict>(verdict));
        // encoderText must be exactly the recording, with no part of the verdict line left in it.
        QCOMPARE(parsed.encoderText, std::string_view(said));
        // Encoder output without an appended verdict line gives no verdict at all.
        QVERIFY(!ParseGuardLog(said).verdict);
    }
};

TONQUILL_TEST_MAIN(EncoderFailureTest)
#include "test_encoder_failure.moc"
