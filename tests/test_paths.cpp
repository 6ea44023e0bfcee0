/*
 * Qt Test cases for the path helpers, mostly table driven: each *_data slot fills rows of path
 * style, input and expected result, and its partner slot fetches one row and compares the helper's
 * answer. The style travels through the table as an int and is cast back to PathStyle, so Windows
 * and POSIX rules are both checked on any host. Refusals are expected as a thrown Failure that
 * carries errors::InvalidArgument and names the offending path. The desktop cases read folder
 * answers from a ScriptedDesktop or from a user-dirs.dirs file written for the test, and the last
 * case turns pipe-separated filter strings into Qt name filters.
 */
#include "app/NameFilters.h"
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "sys/Failure.h"
#include "sys/FolderPicker.h"
#include "sys/PathHelpers.h"

#include <QFile>
#include <QTemporaryDir>

using namespace tonquill;
using namespace Qt::StringLiterals;

class PathTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileName_data();
    void fileName();
    void stripExtension_data();
    void stripExtension();
    void stripExtensionHasNoLengthLimit();
    void desktopFolder_data();
    void desktopFolder();
    void desktopFolderUnknownIsInvalidArgument();
    void specialFolderKeepsNonAsciiLetters();
    void driveRootRepair_data();
    void driveRootRepair();
    void extendedLengthPath_data();
    void extendedLengthPath();
    void fileExists();
    void browseForFolderCutsAtNulAndAddsNothing();
    void nameFiltersForTheQtDialog();
};

void PathTest::fileName_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Both styles are stored as plain ints because the column is declared int; fileName() turns
    // them back with PathStyle(style).
    const int win = int(PathStyle::Windows), posix = int(PathStyle::Posix);
    QTest::newRow("windows file") << win << u"C:\\Music\\a.wav"_s << u"a.wav"_s;
    QTest::newRow("windows bare name") << win << u"a.wav"_s << u"a.wav"_s;
    // A path ending in its separator has no file name, so the result is empty rather than the
    // folder's name.
    QTest::newRow("windows folder") << win << u"C:\\Music\\"_s << QString();
    QTest::newRow("windows empty") << win << QString() << QString();
    // Under Windows rules GetFileName splits only at the backslash, so C:\x/y.wav yields x/y.wav
    // with the forward slash kept inside the name.
    QTest::newRow("windows ignores slash") << win << u"C:\\x/y.wav"_s << u"x/y.wav"_s;
    QTest::newRow("posix file") << posix << u"/music/a.wav"_s << u"a.wav"_s;
    QTest::newRow("posix folder") << posix << u"/music/"_s << QString();
    QTest::newRow("posix backslash is a name char") << posix << u"/m/a\\b.wav"_s << u"a\\b.wav"_s;
}

void PathTest::fileName()
{
    QFETCH(int, style);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(GetFileName(path, PathStyle(style)), expected);
}

void PathTest::stripExtension_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // empty: refused
    const int windows = int(PathStyle::Windows), posix = int(PathStyle::Posix);
    QTest::newRow("two dots") << windows << u"C:\\Music\\a.b.wav"_s << u"C:\\Music\\a.b"_s;
    // A name made of nothing but .wav still loses its extension, and the trailing backslash of the
    // folder stays in the result.
    QTest::newRow("dot file") << windows << u"C:\\Music\\.wav"_s << u"C:\\Music\\"_s;
    QTest::newRow("non-ascii") << posix << u"/Müsik/Łódź.wav"_s << u"/Müsik/Łódź"_s;
    QTest::newRow("no dot") << windows << u"C:\\Music\\track"_s << QString();
    // Only a dot in the last component counts, so C:\my.dir\track has no extension and the call is
    // refused.
    QTest::newRow("dotted folder") << windows << u"C:\\my.dir\\track"_s << QString();
    // For StripExtension the forward slash also ends a folder under Windows rules, unlike
    // GetFileName above.
    QTest::newRow("dotted folder, forward slash") << windows << u"C:/my.dir/track"_s << QString();
    QTest::newRow("posix dotted folder") << posix << u"/a/my.music/song"_s << QString();
    // On POSIX the backslash is part of the name, so the last dot in b.c\d starts the extension
    // and /a/b remains.
    QTest::newRow("a backslash is a name character on POSIX") << posix << u"/a/b.c\\d"_s << u"/a/b"_s;
}

void PathTest::stripExtension()
{
    QFETCH(int, style);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // A row with an empty expectation must throw; the catch checks that only such rows reach it,
    // that the number is InvalidArgument and that the description quotes the path.
    try {
        QCOMPARE(StripExtension(path, PathStyle(style)), expected);
    } catch (const Failure& failure) {
        QVERIFY2(expected.isEmpty(), qPrintable(failure.description()));
        QCOMPARE(failure.number(), errors::InvalidArgument);
        QVERIFY(failure.description().contains(path));
    }
}

void PathTest::stripExtensionHasNoLengthLimit()
{
    const QString longPath = u"/"_s + QString(40000, u'a') + u".wav"_s;
    // One slash plus 40000 letters is 40001 characters once the four characters of .wav are gone.
    QCOMPARE(StripExtension(longPath).size(), 40001);
}

void PathTest::desktopFolder_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("expected");
    // The lookup is a buffer: the folder ends at the first NUL and the padding after it is
    // ignored.
    const QString pad = QString(20, u' ');
    QTest::newRow("windows") << int(PathStyle::Windows) << u"C:\\Users\\Ann\\Desktop"_s + QChar(0) + pad
                             << u"C:\\Users\\Ann\\Desktop\\"_s;
    QTest::newRow("windows drive root doubles")
        << int(PathStyle::Windows) << u"C:\\"_s + QChar(0) + pad << u"C:\\\\"_s;
    QTest::newRow("posix") << int(PathStyle::Posix) << u"/home/ann/Desktop"_s + QChar(0)
                           << u"/home/ann/Desktop/"_s;
}

void PathTest::desktopFolder()
{
    QFETCH(int, style);
    QFETCH(QString, lookup);
    QFETCH(QString, expected);
    QCOMPARE(DesktopFolderFromLookup(lookup, PathStyle(style)), expected);
}

void PathTest::desktopFolderUnknownIsInvalidArgument()
{
    // An empty lookup throws, while an unknown folder number gives an empty string instead of a
    // Failure.
    QVERIFY_THROWS_EXCEPTION(Failure, (void)DesktopFolderFromLookup(QString()));
    QCOMPARE(GetSpecialFolderPath(12345), QString());
}

void PathTest::specialFolderKeepsNonAsciiLetters()
{
    if (NativePathStyle == PathStyle::Windows)
        QSKIP("the desktop folder is the shell's, named by Windows itself, not by user-dirs.dirs");
    const QString home = qEnvironmentVariable("HOME");
    const QString desktop = home + u"/Schreibtisch Ærø 桌面"_s;
    // The file holds UTF-8 bytes and leaves $HOME unexpanded; the lookup must expand it to the
    // HOME variable read above.
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + u"/user-dirs.dirs"_s);
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch \xc3\x86r\xc3\xb8 \xe6\xa1\x8c\xe9\x9d\xa2\"\n");
    dirs.close();
    const QString lookup = GetSpecialFolderPath(CSIDL_DESKTOP);
    // Removed before any compare, since a failing QCOMPARE returns at once and would leave the
    // file in place.
    dirs.remove();
    // The lookup comes back as a fixed 512-character buffer, its name followed by a NUL.
    QCOMPARE(lookup.size(), 512);
    QCOMPARE(lookup.left(lookup.indexOf(QChar(0))), desktop);
    QCOMPARE(DesktopFolderFromLookup(lookup, PathStyle::Posix), desktop + u'/');
}

void PathTest::driveRootRepair_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows root") << int(PathStyle::Windows) << u"D:\\\\song.mp3"_s << u"D:\\song.mp3"_s;
    // Every doubled separator after a drive letter is repaired, not only the first.
    QTest::newRow("windows every one") << int(PathStyle::Windows) << u"C:\\\\a C:\\\\b"_s << u"C:\\a C:\\b"_s;
    // A share's leading pair and doubles that do not follow a drive letter stay as they are.
    QTest::newRow("windows share untouched")
        << int(PathStyle::Windows) << u"\\\\srv\\x\\\\a"_s << u"\\\\srv\\x\\\\a"_s;
    // POSIX paths are returned unchanged, even when they hold a colon followed by two backslashes.
    QTest::newRow("posix never rewrites") << int(PathStyle::Posix) << u"/a:\\\\b"_s << u"/a:\\\\b"_s;
}

void PathTest::driveRootRepair()
{
    QFETCH(int, style);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(RepairDriveRoot(path, PathStyle(style)), expected);
}

void PathTest::extendedLengthPath_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const int win = int(PathStyle::Windows), posix = int(PathStyle::Posix);
    QTest::newRow("drive") << win << u"C:\\Music\\a.wav"_s << u"\\\\?\\C:\\Music\\a.wav"_s;
    // Taken literally in that form: what Windows would mend goes first.
    QTest::newRow("doubled separator after a root") << win << u"D:\\\\song.mp3"_s << u"\\\\?\\D:\\song.mp3"_s;
    // Forward slashes become backslashes and . and .. are resolved, so C:/Out/./x/../song.mp3 ends
    // as \\?\C:\Out\song.mp3.
    QTest::newRow("dots and slashes") << win << u"C:/Out/./x/../song.mp3"_s << u"\\\\?\\C:\\Out\\song.mp3"_s;
    QTest::newRow("drive root") << win << u"E:\\"_s << u"\\\\?\\E:\\"_s;
    QTest::newRow("network share") << win << u"\\\\nas\\music\\a.wav"_s << u"\\\\?\\UNC\\nas\\music\\a.wav"_s;
    // A .. never climbs above the drive, nor above the server-and-share pair in the next row.
    QTest::newRow("no climbing over a drive") << win << u"C:\\..\\a.mp3"_s << u"\\\\?\\C:\\a.mp3"_s;
    QTest::newRow("no climbing over a share")
        << win << u"\\\\nas\\music\\..\\..\\other\\a.wav"_s << u"\\\\?\\UNC\\nas\\music\\other\\a.wav"_s;
    // A third leading backslash is folded in, giving the same UNC form as two.
    QTest::newRow("a third leading separator") << win << u"\\\\\\nas\\music"_s << u"\\\\?\\UNC\\nas\\music"_s;
    // A path already carrying the prefix is not prefixed again.
    QTest::newRow("already extended") << win << u"\\\\?\\C:\\a.wav"_s << u"\\\\?\\C:\\a.wav"_s;
    // The prefix is added however long the path, here 303 characters.
    QTest::newRow("past 260 characters")
        << win << u"C:\\"_s + QString(300, u'x') << u"\\\\?\\C:\\"_s + QString(300, u'x');
    if (NativePathStyle == PathStyle::Posix) // Windows itself makes a relative path absolute first
        QTest::newRow("relative") << win << u"out\\a.mp3"_s << u"out\\a.mp3"_s;
    // POSIX rules leave the path untouched, doubled slash included.
    QTest::newRow("posix stays") << posix << u"/music//a.wav"_s << u"/music//a.wav"_s;
}

void PathTest::extendedLengthPath()
{
    QFETCH(int, style);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(ExtendedLengthPath(path, PathStyle(style)), expected);
}

void PathTest::fileExists()
{
    QTemporaryDir dir;
    // The name holds a non-ASCII letter and a space.
    const QString file = dir.filePath(u"ä b.wav"_s);
    QVERIFY(!FileExists(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(FileExists(file));
    // An empty path is reported as missing.
    QVERIFY(!FileExists(QString()));
}

void PathTest::browseForFolderCutsAtNulAndAddsNothing()
{
    test::ScriptedDesktop desktop;
    // The three answers are used in order: a plain folder, a folder followed by a NUL and junk,
    // and an empty answer.
    desktop.folderAnswers = {u"C:\\Music"_s, u"D:\\"_s + QChar(0) + u"junk"_s, QString()};
    QCOMPARE(BrowseForFolder(desktop, nullptr, u"Please select folder:"_s), u"C:\\Music"_s);
    QCOMPARE(BrowseForFolder(desktop, nullptr, u"x"_s), u"D:\\"_s);
    QCOMPARE(BrowseForFolder(desktop, nullptr, u"x"_s), QString());
    // The prompt reaches the desktop exactly as passed.
    QCOMPARE(desktop.folderPrompts.first(), u"Please select folder:"_s);
}

void PathTest::nameFiltersForTheQtDialog()
{
    // Filter strings are label|pattern pairs closed by a pipe; Wav Files (*.wav) already shows its
    // pattern and is kept, while Sound gains (*.wav *.aif), its semicolons turned into spaces.
    QCOMPARE(ToQtNameFilters(u"Wav Files (*.wav)|*.wav|"_s), QStringList{u"Wav Files (*.wav)"_s});
    QCOMPARE(ToQtNameFilters(u"Sound|*.wav;*.aif|All|*.*|"_s),
             (QStringList{u"Sound (*.wav *.aif)"_s, u"All (*.*)"_s}));
}

TONQUILL_TEST_MAIN(PathTest)
#include "test_paths.moc"
