#include "convert/BatchConversion.h"
#include "convert/EncoderFailure.h"
#include "convert/EncoderLocator.h"
#include "convert/InputCheck.h"
#include "encode/EarlierOutput.h"
#include "encode/EncodeGuard.h"
#include "encode/SoundLength.h"
#include "encode/TagInFront.h"
#include "encode/WorkingOutput.h"
#include "support/EncoderFolder.h"
#include "support/RecordedWavs.h"
#include "support/ScriptedDesktop.h"
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WavWriter.h"
#include "sys/PathHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

#if !defined(Q_OS_WIN)
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

std::vector<char> carriedTagOf(const QString& wav)
{
    const QByteArray tag = CarriedTagOf(wav);
    return {tag.begin(), tag.end()};
}

// The real encoder's command for one file, as the helper takes it: the
// paths as the system takes them, the options as they are.
NativeArguments encoderFor(const QString& wav, const QString& mp3)
{
    const auto option = [](const QString& text) {
        return std::filesystem::path(text.toStdU16String()).native();
    };
    return {ToFilesystemPath(QStringLiteral(TONQUILL_LAME)).native(), option(u"--quiet"_s), option(u"-h"_s),
            ToFilesystemPath(wav).native(), ToFilesystemPath(mp3).native()};
}

QString frameText(TagLib::ID3v2::Tag& tag, const char* id)
{
    const TagLib::ID3v2::FrameList frames = tag.frameList(id);
    return frames.isEmpty() ? QString() : QString::fromStdWString(frames.front()->toString().toWString());
}

// The name holds the earlier MP3 byte for byte, or a whole new one of a
// WAV that lasts `seconds`.
bool holdsEarlierOrWhole(const QString& mp3, const QByteArray& earlier, double seconds)
{
    if (readAll(mp3) == earlier)
        return true;
    const std::optional<double> read = Mp3Seconds(ToFilesystemPath(mp3));
    return read && qAbs(*read - seconds) < 0.1;
}

#if !defined(Q_OS_WIN)
// Waits until no process of the group is still running: a member killed
// with the rest may die a little later than the one the test waited for,
// and until it has, it still holds what it had open. Zombies hold nothing.
bool waitUntilGroupHasGone(qint64 group)
{
    const auto running = [group] {
        for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            const QByteArray stat = readAll(u"/proc/%1/stat"_s.arg(pid));
            // After the name in parentheses: state, parent, group.
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 2 && fields.at(2).toLongLong() == group && fields.at(0) != "Z")
                return true;
        }
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    while (running()) {
        if (clock.elapsed() > 10000)
            return false;
        QThread::msleep(5);
    }
    return true;
}
#endif

// A run held at one of its file steps until released; released and joined
// whatever the test's end.
class HeldRun {
public:
    HeldRun(const QString& wav, const QString& mp3, std::string_view held)
        : m_released(m_release.get_future().share())
        , m_thread([this, wav, mp3, held] {
            const FileSteps holding([&](std::string_view step, const std::filesystem::path&) {
                if (step != held || m_wasHeld)
                    return;
                m_wasHeld = true;
                m_reached.set_value();
                m_released.wait();
            });
            m_verdict =
                GuardEncode(ToFilesystemPath(wav), ToFilesystemPath(mp3), encoderFor(wav, mp3), {}, holding)
                    .kind;
        })
    {
    }
    ~HeldRun() { release(); }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    [[nodiscard]] bool reachesItsStep()
    {
        return m_reached.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    }
    EncodeVerdict::Kind release()
    {
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
        return m_verdict;
    }

private:
    std::promise<void> m_reached;
    std::promise<void> m_release;
    std::shared_future<void> m_released;
    bool m_wasHeld = false;
    EncodeVerdict::Kind m_verdict = EncodeVerdict::Kind::CannotCreate;
    std::thread m_thread;
};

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
            << QStringList{u"Morning Song"_s, u"The Testers"_s,         u"Field Notes"_s, u"2021"_s, u"3"_s,
                           u"Folk"_s,         u"Recorded by the lake"_s}
            << QStringList{};
        QTest::newRow("non-Latin titles")
            << u"ffmpeg-info-non-latin.wav"_s << QStringList{u"夜明けの歌"_s,
                                                             u"Дмитрий Шостакович"_s,
                                                             u"Ελληνικά 🎵"_s,
                                                             {},
                                                             u"12"_s,
                                                             u"Klezmer"_s,
                                                             {}}
            << QStringList{};
        QTest::newRow("an id3 chunk wins over INFO, which fills in the genre")
            << u"mutagen-id3-cover.wav"_s << QStringList{u"Nachtlied für Ärzte"_s,
                                                         u"Ensemble Ω"_s,
                                                         u"Live"_s,
                                                         u"2019"_s,
                                                         u"7/12"_s,
                                                         u"Jazz"_s,
                                                         u"aus einem id3-Chunk"_s}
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
        QTest::newRow("a tag editor's INFO list behind ffmpeg's")
            << u"two-info-lists.wav"_s
            << QStringList{u"Harbour Lights"_s, u"The Second List"_s, {}, {}, {}, {}, {}} << QStringList{};
        QTest::newRow("a title in two INFO lists: the first stays")
            << u"same-field-in-two-lists.wav"_s
            << QStringList{u"First Title"_s, u"Only Later"_s, {}, {}, {}, {}, {}} << QStringList{};
        QTest::newRow("no pad byte after a field of odd size inside INFO")
            << u"no-pad-inside-info.wav"_s << QStringList{u"Odd!"_s, u"Still Read"_s, {}, {}, {}, {}, {}}
            << QStringList{};
        QTest::newRow("no pad byte after audio of odd size")
            << u"no-pad-after-odd-audio.wav"_s << QStringList{u"No Pad Here"_s, {}, {}, {}, {}, {}, {}}
            << QStringList{};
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
        QCOMPARE(
            QProcess::execute(QStringLiteral(TONQUILL_LAME), {u"--quiet"_s, u"-h"_s, TagData + wav, own}), 0);
        const qsizetype tagBytes =
            file.hasID3v2Tag() ? qsizetype(file.ID3v2Tag()->header()->completeTagSize()) : 0;
        QCOMPARE(readAll(mp3).mid(tagBytes), readAll(own));
        const bool named = !expected.join(QString()).isEmpty();
        QCOMPARE(file.hasID3v2Tag(), named);
        if (!named)
            return;

        TagLib::ID3v2::Tag& tag = *file.ID3v2Tag();
        QCOMPARE(tag.header()->majorVersion(), 3u); // TagLib reads its year (TYER) as TDRC
        const QStringList found{frameText(tag, "TIT2"),
                                frameText(tag, "TPE1"),
                                frameText(tag, "TALB"),
                                frameText(tag, "TDRC"),
                                frameText(tag, "TRCK"),
                                frameText(tag, "TCON"),
                                QString::fromStdWString(tag.comment().toWString())};
        QCOMPARE(found, expected);
        // One frame of each name: a second title beside the first would be read by one player, not another.
        for (const char* id : {"TIT2", "TPE1", "TALB", "TYER", "TDRC", "TRCK", "TCON", "COMM"})
            QVERIFY2(tag.frameList(id).size() <= 1, id);
        for (const QString& id : carried)
            QVERIFY2(!tag.frameList(id.toLatin1().constData()).isEmpty(), qPrintable(id));
        if (carried.contains(u"APIC"_s)) {
            const auto* cover =
                static_cast<TagLib::ID3v2::AttachedPictureFrame*>(tag.frameList("APIC").front());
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

    // Every kind of WAV that passes the check reaches this build's own
    // encoder and comes out whole: Debian's lame here, lame.exe (with its
    // own libsndfile) under Wine. What is refused never reaches it.
    void everyRecordingThatPassesBecomesAWholeMp3_data()
    {
        QTest::addColumn<QString>("wav");
        QTest::addColumn<QString>("refusal");
        for (const RecordedWav& recorded : RecordedWavs())
            QTest::newRow(recorded.name) << RecordedWavPath(recorded) << recorded.refusal;
    }

    void everyRecordingThatPassesBecomesAWholeMp3()
    {
        QFETCH(QString, wav);
        QFETCH(QString, refusal);
        TaggedRun run;
        const QString mp3 = run.convert(wav);
        if (!refusal.isEmpty()) {
            QVERIFY(!QFile::exists(mp3));
            QVERIFY(run.desktop.messageTexts().join(QString()).contains(refusal));
            return;
        }
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});
        QVERIFY(IsComplete(ToFilesystemPath(wav), ToFilesystemPath(mp3)));
    }

    // A deep music folder, past 260 characters (artist, album, disc, long
    // titles), with the real encoder, tagged, over an earlier MP3: the system
    // and the encoder take the extended-length paths they are handed, whole.
    void theRealEncoderWritesIntoAFolderPast260Characters()
    {
        TaggedRun run;
        QString deep = QDir::toNativeSeparators(run.out.path());
        while (deep.size() + 16 < 300)
            deep += QDir::separator() + u"a rather long folder name"_s;
        QVERIFY(QDir().mkpath(deep));
        run.folder = deep + QDir::separator();
        writeFile(run.folder + u"ffmpeg-info.mp3"_s, "the earlier MP3");
        const QString mp3 = run.convert(TagData + u"ffmpeg-info.wav"_s);
        QCOMPARE(run.desktop.messageTexts(), QStringList{u"Done."_s});
        QVERIFY(mp3.size() >= 300);
        QVERIFY(readAll(mp3).startsWith("ID3") && readAll(mp3).contains("Morning Song"));
        QCOMPARE(QDir(deep).entryList(QDir::Files | QDir::Hidden), QStringList{u"ffmpeg-info.mp3"_s});
    }

    // The tag comes over the helper's standard input, no file in between: it
    // arrives whole, or the item says why nothing was converted.
    void theTagCrossesToTheHelperWholeOrNotAtAll_data()
    {
        QTest::addColumn<int>("kept"); // bytes of the tag that arrive; 0: all of them
        QTest::newRow("whole") << 0;
        QTest::newRow("header only") << 10;
        QTest::newRow("all but its last byte") << -1;
    }

    void theTagCrossesToTheHelperWholeOrNotAtAll()
    {
        QFETCH(int, kept);
        const QString wav = TagData + u"ffmpeg-info.wav"_s;
        EncoderFolder app{QStringLiteral(TONQUILL_LAME)};
        QTemporaryDir out;
        const QString mp3 = QDir::toNativeSeparators(out.filePath(u"take.mp3"_s));
        writeFile(mp3, "the earlier take");
        const QByteArray whole = CarriedTagOf(wav);
        const QByteArray sent = kept == 0 ? whole : whole.left(kept > 0 ? kept : whole.size() + kept);
        const ProcessCommand encoder = EncoderCommand(
            FindEncoder(app.path()).path, {u"--quiet"_s, u"-h"_s, QDir::toNativeSeparators(wav), mp3});
        const RunOutcome outcome = RunAndWait(
            GuardedCommand(FindGuard(app.path()), encoder, QDir::toNativeSeparators(wav), mp3, sent), 0);
        const QByteArray log = outcome.output.toLocal8Bit();
        const ParsedLog parsed = ParseGuardLog(std::string_view(log.constData(), std::size_t(log.size())));
        QVERIFY2(parsed.verdict, qPrintable(outcome.output));
        if (kept == 0) {
            QCOMPARE(parsed.verdict->kind, EncodeVerdict::Kind::Converted);
            QVERIFY(readAll(mp3).startsWith(whole));
            return;
        }
        QCOMPARE(parsed.verdict->kind, EncodeVerdict::Kind::TagNotReceived);
        QCOMPARE(
            DescribeFailure(*parsed.verdict, {}, mp3),
            u"the title, artist and other tags did not reach the encode helper whole, so nothing was converted"_s);
        QCOMPARE(readAll(mp3), QByteArray("the earlier take"));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"take.mp3"_s});
    }

    // A power cut or a kill at any moment leaves a whole MP3 under the name,
    // the new one or the earlier one: the encoder writes a working file of the
    // run's own, which is on the disk before it takes the name in one rename,
    // and its folder entry after; the earlier MP3 is never moved.
    void theNewMp3IsOnTheDiskBeforeItTakesTheName_data()
    {
        QTest::addColumn<QString>("wav");
        QTest::newRow("with a tag") << u"ffmpeg-info.wav"_s;
        QTest::newRow("without") << u"sox-comment.wav"_s;
    }

    void theNewMp3IsOnTheDiskBeforeItTakesTheName()
    {
        QFETCH(QString, wav);
        QTemporaryDir out;
        const QString mp3 = QDir::toNativeSeparators(out.filePath(u"take.mp3"_s));
        writeFile(mp3, "the earlier take");
        const std::filesystem::path path = ToFilesystemPath(mp3);
        const auto prefix = WorkingOutput::NamePrefixFor(path);
        QStringList steps;
        const FileSteps recorded([&](std::string_view step, const std::filesystem::path& on) {
            const bool working = on.filename().native().starts_with(prefix);
            const QString what = working                    ? u"working"_s
                                 : on == path.parent_path() ? u"folder"_s
                                                            : QString::fromStdString(on.string());
            steps += QString::fromLatin1(step.data(), qsizetype(step.size())) + u' ' + what;
            if (step == "rename") // the earlier MP3 stays under its name up to the rename
                QCOMPARE(readAll(mp3), QByteArray("the earlier take"));
        });
        const std::vector<char> tag = carriedTagOf(TagData + wav);
        const std::optional<std::vector<char>> sent = tag.empty() ? std::nullopt : std::optional(tag);
        QCOMPARE(
            GuardEncode(ToFilesystemPath(TagData + wav), path, encoderFor(TagData + wav, mp3), sent, recorded)
                .kind,
            EncodeVerdict::Kind::Converted);
        QCOMPARE(steps, (QStringList{u"create working"_s, u"flush working"_s, u"rename working"_s,
                                     u"flush folder folder"_s}));
        QVERIFY(readAll(mp3).size() > 200);
        QCOMPARE(readAll(mp3).startsWith("ID3"), !tag.empty());
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"take.mp3"_s});
    }

    // Runs on one name at once (two copies of Tonquill converting the same
    // files), one of them held at one of its file steps while the others run
    // to their end:
    // the name always holds the earlier MP3 or a whole new one, every run
    // converts, and nothing is left beside the name.
    void runsOnOneNameAtOnceLeaveAWholeMp3_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("others");
        for (const char* step : {"create", "flush", "rename", "flush folder"}) {
            for (int others : {1, 2})
                QTest::addRow("%s held, %d more", step, others) << QString::fromLatin1(step) << others;
        }
    }

    void runsOnOneNameAtOnceLeaveAWholeMp3()
    {
        QFETCH(QString, held);
        QFETCH(int, others);
        QTemporaryDir in, out;
        const QString wav = in.filePath(u"take.wav"_s), mp3 = out.filePath(u"take.mp3"_s);
        QVERIFY(WriteWav(wav, {.channels = 2, .seconds = 1, .title = QString()}));
        const QByteArray earlier("the earlier take");
        writeFile(mp3, earlier);
        HeldRun first(wav, mp3, held.toStdString());
        QVERIFY(first.reachesItsStep());
        QVERIFY(holdsEarlierOrWhole(mp3, earlier, 1));
        for (int run = 0; run < others; ++run) {
            QCOMPARE(GuardEncode(ToFilesystemPath(wav), ToFilesystemPath(mp3), encoderFor(wav, mp3)).kind,
                     EncodeVerdict::Kind::Converted);
            QVERIFY(holdsEarlierOrWhole(mp3, {}, 1));
        }
        QCOMPARE(first.release(), EncodeVerdict::Kind::Converted);
        QVERIFY(holdsEarlierOrWhole(mp3, {}, 1));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"take.mp3"_s});
    }

    // The helper and its encoder killed together (as a crash, an out-of-memory
    // kill or a logout ends them), at moments spread over a whole encode: the
    // name holds the earlier MP3 byte for byte or the whole new one, and the
    // next run converts and leaves nothing beside it.
    void aKillAtAnyMomentLeavesTheEarlierOrTheWholeMp3()
    {
#if defined(Q_OS_WIN)
        QSKIP("a process group is POSIX's");
#else
        QTemporaryDir in, out;
        const QString wav = in.filePath(u"take.wav"_s), mp3 = out.filePath(u"take.mp3"_s);
        QVERIFY(WriteWav(wav, {.channels = 2, .seconds = 1, .title = QString()}));
        const QByteArray earlier("the earlier take");
        QStringList arguments{wav, mp3};
        for (const auto& argument : encoderFor(wav, mp3))
            arguments += QFile::decodeName(argument.c_str());
        const auto startHelper = [&](QProcess& helper) {
            helper.setChildProcessModifier([] { ::setpgid(0, 0); }); // the encoder joins its group
            helper.start(QStringLiteral(TONQUILL_ENCODE_GUARD), arguments);
            return helper.waitForStarted();
        };
        QElapsedTimer clock;
        clock.start();
        {
            QProcess whole;
            QVERIFY(startHelper(whole) && whole.waitForFinished() && whole.exitCode() == 0);
        }
        const qint64 encodeMs = clock.elapsed();
        // Up to twice a whole encode, so that some kills come after the rename.
        for (int moment = 0; moment < 16; ++moment) {
            writeFile(mp3, earlier);
            QProcess helper;
            QVERIFY(startHelper(helper));
            QThread::msleep(encodeMs * moment / 8);
            const qint64 group = helper.processId();
            ::kill(-pid_t(group), SIGKILL);
            QVERIFY(helper.waitForFinished() && waitUntilGroupHasGone(group));
            QVERIFY2(holdsEarlierOrWhole(mp3, earlier, 1),
                     qPrintable(u"killed at %1 ms"_s.arg(encodeMs * moment / 8)));
            QCOMPARE(GuardEncode(ToFilesystemPath(wav), ToFilesystemPath(mp3), encoderFor(wav, mp3)).kind,
                     EncodeVerdict::Kind::Converted);
            QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                     QStringList{u"take.mp3"_s});
        }
#endif
    }

    // A drop box (a folder its users may write and enter but not list, as
    // shared upload folders are) takes the MP3 of a user who is not root,
    // though its entries cannot be flushed by that user.
    void aDropBoxTakesTheMp3OfAnOrdinaryUser()
    {
#if defined(Q_OS_WIN)
        QSKIP("a drop box is a POSIX folder mode");
#else
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("becoming another user (setpriv) needs root");
        // Outside the test's own temporary folder, which only root may enter.
        QTemporaryDir in(u"/tmp/tonquill-in-XXXXXX"_s), box(u"/tmp/tonquill-box-XXXXXX"_s);
        const QString wav = in.filePath(u"take.wav"_s), mp3 = box.filePath(u"take.mp3"_s);
        const QString guard = in.filePath(u"tonquill-encode"_s), lame = in.filePath(u"lame"_s);
        QVERIFY(WriteWav(wav, {.channels = 2, .seconds = 1, .title = QString()}));
        QVERIFY(QFile::copy(QStringLiteral(TONQUILL_ENCODE_GUARD), guard) &&
                QFile::copy(QStringLiteral(TONQUILL_LAME), lame));
        for (const auto& [path, mode] :
             {std::pair{in.path(), 0755}, {wav, 0644}, {guard, 0755}, {lame, 0755}, {box.path(), 0333}})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        QProcess helper;
        helper.start(setpriv, {u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, u"--"_s, guard,
                               wav, mp3, lame, u"-h"_s, wav, mp3});
        QVERIFY(helper.waitForFinished() && helper.exitCode() == 0);
        const QByteArray said = helper.readAllStandardOutput();
        QVERIFY2(said.endsWith(QByteArray::fromStdString(FormatVerdictLine({}))), said.constData());
        QVERIFY(holdsEarlierOrWhole(mp3, {}, 1));
        QCOMPARE(QFileInfo(mp3).ownerId(), 65534u);
        QCOMPARE(QDir(box.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"take.mp3"_s});
#endif
    }

    // In a folder others may write to, one may put a link under the working
    // file's name while the encoder runs: the link never takes the MP3's
    // name, nothing is written through it, and the earlier MP3 stays.
    void aLinkSwappedInForTheWorkingFileNeverTakesTheName()
    {
        if (!HasLinks)
            QSKIP("no links can be made here");
        QTemporaryDir dir;
        const QString mp3 = dir.filePath(u"take.mp3"_s), victim = dir.filePath(u"someone else's.txt"_s);
        writeFile(victim, "not an MP3");
        writeFile(mp3, "the earlier take");
        const QString wav = TagData + u"sox-comment.wav"_s;
        const FileSteps swapping([&](std::string_view step, const std::filesystem::path& on) {
            if (step != "flush")
                return;
            const QString name = QString::fromStdString(on.string());
            QVERIFY(QFile::remove(name) && MakeLink(victim, name));
        });
        const EncodeVerdict verdict =
            GuardEncode(ToFilesystemPath(wav), ToFilesystemPath(mp3), encoderFor(wav, mp3), {}, swapping);
        QCOMPARE(verdict.kind, EncodeVerdict::Kind::NotReplaced);
        QCOMPARE(readAll(victim), QByteArray("not an MP3"));
        QVERIFY(!QFileInfo(mp3).isSymLink());
        QCOMPARE(readAll(mp3), QByteArray("the earlier take"));
    }

    // A disk that fills up while the encoder writes: the item says so, and the
    // earlier MP3 is there as it was, with nothing beside it.
    void aFullDiskFailsTheItemAndTheEarlierMp3Stays()
    {
        TaggedRun run;
        QTemporaryDir in;
        const QString wav = in.filePath(u"take.wav"_s);
        QVERIFY(WriteWav(wav, {.channels = 2, .seconds = 4, .title = u"Take"_s}));
        // Room for the earlier MP3 and part of the new one: a small tmpfs
        // here, a small drive whose rest is filled up under Wine.
        const TestDrive stick("TONQUILL_SMALL_DRIVE");
        QString folder = run.out.path();
        if (NativePathStyle == PathStyle::Windows) {
            if (stick.root().isEmpty() || !QFileInfo(stick.root()).isDir())
                QSKIP("no small drive here");
            folder = run.folder = stick.root();
            QFile filler(stick.root() + u"filler"_s);
            std::error_code error;
            const auto free = qint64(std::filesystem::space(stick.root().toStdWString(), error).available);
            QVERIFY2(
                free > 64 * 1024 && filler.open(QIODevice::WriteOnly) &&
                    filler.write(QByteArray(free - 64 * 1024, 'f')) == free - 64 * 1024,
                qPrintable(u"%1 bytes free on %2: %3"_s.arg(free).arg(stick.root(), filler.errorString())));
        } else if (QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s,
                                                  run.out.path()}) != 0) {
            QSKIP("no tmpfs can be mounted here");
        }
        const QString mp3 = run.folder + u"take.mp3"_s;
        const QByteArray earlier = QByteArray("ID3 an earlier take ").repeated(1500);
        writeFile(mp3, earlier);
        run.convert(wav);
        const QByteArray after = readAll(mp3);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.removeAll(u"filler"_s);
        if (NativePathStyle == PathStyle::Posix)
            QProcess::execute(u"umount"_s, {run.out.path()});
        QCOMPARE(after, earlier);
        QCOMPARE(left, QStringList{u"take.mp3"_s});
        const QString message = run.desktop.messageTexts().join(u'\n');
        QVERIFY2(message.contains(QDir::toNativeSeparators(wav) + u": the disk is full"_s),
                 qPrintable(message));
    }
};

TONQUILL_TEST_MAIN(TagsTest)
#include "test_tags.moc"
