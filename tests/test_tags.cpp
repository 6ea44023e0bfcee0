#include "convert/BatchConversion.h"
#include "convert/InputCheck.h"
#include "encode/EncodeGuard.h"
#include "encode/TagInFront.h"
#include "support/EncoderFolder.h"
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "sys/PathHelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {

const QString TagData = QStringLiteral(TONQUILL_TEST_DATA "/tags/");

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One batch through the real encoder, as the program runs it.
struct TaggedRun {
    EncoderFolder app{QStringLiteral(TONQUILL_LAME)};
    QTemporaryDir out;
    QString folder = QDir::toNativeSeparators(out.path()) + QDir::separator();
    ScriptedDesktop desktop;

    QString convert(const QString& wav)
    {
        BatchHooks hooks{[] { return 1; }, [wav](int) { return QDir::toNativeSeparators(wav); },
                         [this] { return folder; }, [](double) {}, [](bool) {}};
        BatchConversion(desktop, {}, std::move(hooks), app.path()).run();
        return folder + QFileInfo(wav).completeBaseName() + u".mp3"_s;
    }
};

QString frameText(TagLib::ID3v2::Tag& tag, const char* id)
{
    const TagLib::ID3v2::FrameList frames = tag.frameList(id);
    return frames.isEmpty() ? QString() : QString::fromStdWString(frames.front()->toString().toWString());
}

} // namespace

class TagsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWavsNamesGoIntoItsMp3_data()
    {
        QTest::addColumn<QString>("wav");
        QTest::addColumn<QStringList>("expected"); // title, artist, album, year, track, genre, comment
        QTest::addColumn<QStringList>("carried");  // further frames that must come across
        QTest::newRow("ffmpeg's INFO chunk")
            << u"ffmpeg-info.wav"_s
            << QStringList{u"Morning Song"_s, u"The Testers"_s, u"Field Notes"_s, u"2021"_s,
                           u"3"_s,            u"Folk"_s,        u"Recorded by the lake"_s}
            << QStringList{};
        QTest::newRow("non-Latin titles")
            << u"ffmpeg-info-non-latin.wav"_s
            << QStringList{u"夜明けの歌"_s, u"Дмитрий Шостакович"_s, u"Ελληνικά 🎵"_s, {}, u"12"_s, u"Klezmer"_s, {}}
            << QStringList{};
        QTest::newRow("an id3 chunk wins over INFO, which fills in the genre")
            << u"mutagen-id3-cover.wav"_s
            << QStringList{u"Nachtlied für Ärzte"_s, u"Ensemble Ω"_s, u"Live"_s, u"2019"_s, u"7/12"_s,
                           u"Jazz"_s, u"aus einem id3-Chunk"_s}
            << QStringList{u"APIC"_s, u"USLT"_s, u"TXXX"_s};
        QTest::newRow("a broadcast WAV's description and date")
            << u"ffmpeg-bext.wav"_s
            << QStringList{{}, {}, {}, u"2018"_s, {}, {}, u"Dawn chorus, north meadow"_s} << QStringList{};
        QTest::newRow("INFO's comment wins over bext's description")
            << u"ffmpeg-bext-and-info.wav"_s
            << QStringList{u"Dawn"_s, {}, {}, u"2018"_s, {}, {}, u"Edited in the studio"_s} << QStringList{};
        QTest::newRow("Windows-1252 text")
            << u"windows-1252-info.wav"_s
            << QStringList{u"Café – “live”"_s, u"Crème Brûlée"_s, {}, {}, {}, {}, {}} << QStringList{};
        QTest::newRow("an INFO field past the chunk's end is left out")
            << u"damaged-info.wav"_s << QStringList{u"Still here"_s, {}, {}, {}, {}, {}, {}} << QStringList{};
        QTest::newRow("a cut-off id3 chunk is left out")
            << u"damaged-id3.wav"_s << QStringList{u"From INFO"_s, {}, {}, {}, {}, {}, {}} << QStringList{};
        QTest::newRow("sox keeps no comment in a WAV: the encoder's own MP3")
            << u"sox-comment.wav"_s << QStringList(7) << QStringList{};
    }

    void theWavsNamesGoIntoItsMp3()
    {
        QFETCH(QString, wav);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, carried);
        TaggedRun run;
        const QString mp3 = run.convert(TagData + wav);
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});

        TagLib::MPEG::File file(ToFilesystemPath(mp3).c_str());
        QVERIFY(file.isValid() && !file.hasID3v1Tag());
        // Behind the tag, if any, lies what the encoder wrote, byte for byte.
        const QString own = run.out.filePath(u"own.mp3"_s);
        QCOMPARE(QProcess::execute(QStringLiteral(TONQUILL_LAME), {u"--quiet"_s, u"-h"_s, TagData + wav, own}), 0);
        const qsizetype tagBytes = file.hasID3v2Tag() ? qsizetype(file.ID3v2Tag()->header()->completeTagSize()) : 0;
        QCOMPARE(readAll(mp3).mid(tagBytes), readAll(own));
        const bool named = !expected.join(QString()).isEmpty();
        QCOMPARE(file.hasID3v2Tag(), named);
        if (!named)
            return;

        TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
        QCOMPARE(tag.header()->majorVersion(), 3u); // TagLib reads its year (TYER) as TDRC
        const QStringList found{frameText(tag, "TIT2"), frameText(tag, "TPE1"), frameText(tag, "TALB"),
                                frameText(tag, "TDRC"), frameText(tag, "TRCK"), frameText(tag, "TCON"),
                                QString::fromStdWString(tag.comment().toWString())};
        QCOMPARE(found, expected);
        for (const QString& id : carried)
            QVERIFY2(!tag.frameList(id.toLatin1().constData()).isEmpty(), qPrintable(id));
        if (carried.contains(u"APIC"_s)) {
            const auto* cover = static_cast<TagLib::ID3v2::AttachedPictureFrame*>(tag.frameList("APIC").front());
            QCOMPARE(QByteArray(cover->picture().data(), int(cover->picture().size())),
                     readAll(TagData + u"cover.png"_s));
        }
        // Text beyond ASCII is UTF-16, which every reader of ID3v2.3 takes.
        for (TagLib::ID3v2::Frame* frame : tag.frameList()) {
            const auto* text = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame);
            const std::wstring value = frame->toString().toWString();
            if (text && std::any_of(value.begin(), value.end(), [](wchar_t c) { return c >= 0x80; }))
                QCOMPARE(int(text->textEncoding()), int(TagLib::String::UTF16));
        }
    }

    void aTagCutOffOnItsWayIsLeftOut_data()
    {
        QTest::addColumn<int>("kept");
        QTest::newRow("header only") << 10;
        QTest::newRow("all but its last byte") << -1;
    }

    void aTagCutOffOnItsWayIsLeftOut()
    {
        QFETCH(int, kept);
        const QString wav = TagData + u"ffmpeg-info.wav"_s;
        TaggedRun run;
        const QByteArray whole = readAll(run.convert(wav)).left(int(CarriedTagOf(wav).size()));
        std::vector<char> cut(whole.begin(), whole.begin() + (kept > 0 ? kept : whole.size() + kept));
        const std::filesystem::path mp3 = ToFilesystemPath(run.out.filePath(u"cut.mp3"_s));
        const std::filesystem::path in = ToFilesystemPath(wav);
        const QString lame = QStringLiteral(TONQUILL_LAME);
        const NativeArguments encoder{ToFilesystemPath(lame).native(), ToFilesystemPath(u"--quiet"_s).native(),
                                      ToFilesystemPath(u"-h"_s).native(), in.native(), mp3.native()};
        QCOMPARE(GuardEncode(in, mp3, encoder, cut).kind, EncodeVerdict::Kind::Converted);
        const QString own = run.out.filePath(u"own.mp3"_s);
        QCOMPARE(QProcess::execute(lame, {u"--quiet"_s, u"-h"_s, wav, own}), 0);
        QCOMPARE(readAll(run.out.filePath(u"cut.mp3"_s)), readAll(own));
    }

    void aTagThatCannotBeWrittenFailsTheItemAndTheEarlierMp3Stays_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full disk") << true << u"the disk is full"_s;
        QTest::newRow("the tagged file cannot be made")
            << false << u"the title, artist and other tags could not be written into the MP3 file"_s;
    }

    void aTagThatCannotBeWrittenFailsTheItemAndTheEarlierMp3Stays()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        TaggedRun run;
        QTemporaryDir in;
        const QString wav = in.filePath(u"take.wav"_s);
        QVERIFY(WriteWav(wav, {.channels = 2, .seconds = 1.5, .title = u"Take"_s}));
        const QString mp3 = run.folder + u"take.mp3"_s;
        // Room for the earlier MP3 and the encoder's, not for a tagged copy.
        if (fullDisk && QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s,
                                                        run.out.path()}) != 0)
            QSKIP("no tmpfs can be mounted here; the other row fails the tag another way");
        const QByteArray earlier = QByteArray("ID3 an earlier take ").repeated(1500);
        {
            QFile file(mp3);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        const std::filesystem::path tagging = TaggingPathFor(ToFilesystemPath(mp3));
        if (!fullDisk)
            QVERIFY(QDir().mkpath(QString::fromStdWString(tagging.wstring()) + u"/in the way"_s));
        run.convert(wav);
        const QByteArray after = readAll(mp3);
        const QStringList left = QDir(run.out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (fullDisk)
            QProcess::execute(u"umount"_s, {run.out.path()});
        else
            QDir(QString::fromStdWString(tagging.wstring())).removeRecursively();
        QCOMPARE(after, earlier);
        QCOMPARE(left, QStringList{u"take.mp3"_s});
        const QString message = run.desktop.messageTexts().join(u'\n');
        QVERIFY2(message.contains(QDir::toNativeSeparators(wav) + u": "_s + reason), qPrintable(message));
    }
};

TONQUILL_TEST_MAIN(TagsTest)
#include "test_tags.moc"
