/*
 * Tests ListDirectory and SortLikeFileManager on one temporary folder filled once in initTestCase.
 * The folder holds files, folders and hidden entries, plus a fifo, links and a Latin-1 byte name
 * where HasFifos, HasLinks and HasByteNames allow them. Each listing row checks the names in
 * file-manager order, the count of undecodable names and an empty error. The failure cases check
 * the error text for a missing path, a file and a locked folder. All cases share m_root, so a case
 * that changes it must restore it.
 */
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WithoutReadOverride.h"
#include "sys/DirectoryListing.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <system_error>

#include <fcntl.h>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

class ListingTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    // An empty file is enough; QFile closes it when it goes out of scope.
    void touch(const QString& name)
    {
        QFile file(m_root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Names mix case, numbers of different length, leading punctuation, a dot prefix, no
        // extension and a doubled extension to test matching and order.
        for (const QString& name : {u"Track 10.wav"_s, u"track 2.WAV"_s, u"a.wav"_s, u".hidden.wav"_s,
                                    u"noext"_s, u"notes.txt"_s, u"x.wav.bak"_s, u"~tmp.wav"_s, u"[1].wav"_s})
            touch(name);
        for (const QString& name : {u"Sub 10"_s, u"sub 2"_s, u".hid"_s, u"dir.wav"_s})
            QVERIFY(QDir(m_root.path()).mkdir(name));
        // Hidden is set explicitly, beyond the leading dot, for platforms that keep it as an
        // attribute.
        for (const QString& name : {u".hidden.wav"_s, u".hid"_s})
            QVERIFY(MarkHidden(m_root.filePath(name)));
        // Each helper must succeed exactly when the platform flag says it can.
        QCOMPARE(MakeFifo(m_root.filePath(u"fifo.wav"_s)), HasFifos);
        QCOMPARE(MakeLink(m_root.filePath(u"a.wav"_s), m_root.filePath(u"link.wav"_s)), HasLinks);
        // A link to the missing "gone" is dangling and must not be listed.
        QCOMPARE(MakeLink(m_root.filePath(u"gone"_s), m_root.filePath(u"dangling.wav"_s)), HasLinks);
        QCOMPARE(MakeLink(m_root.filePath(u"sub 2"_s), m_root.filePath(u"folderlink"_s)), HasLinks);
        if (!HasByteNames)
            return;
        // A name in Latin-1 bytes, as an old archive or another system leaves it.
        const QByteArray latin1 = QFile::encodeName(m_root.path()) + "/caf\xe9.wav";
        // The raw bytes are opened directly, as no QString path names them.
        const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
    }

    void cleanupTestCase()
    {
        // Qt cannot name it to remove it; the bytes can.
        if (HasByteNames)
            ::unlink((QFile::encodeName(m_root.path()) + "/caf\xe9.wav").constData());
    }

    void listsOneKindSortedAsAFileManagerDoes_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("folders");
        QTest::addColumn<bool>("withHidden");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("undecodable");
        // The byte-named café file matches *.wav but cannot be decoded, so it is counted rather
        // than listed; the fifo, the dangling link and the folder dir.wav are left out.
        QTest::newRow("wav files, case ignored, numbers by value, links to files, no fifo")
            << u"*.wav"_s << false << true
            << QStringList{u".hidden.wav"_s, u"[1].wav"_s,     u"~tmp.wav"_s,    u"a.wav"_s,
                           u"link.wav"_s,    u"track 2.WAV"_s, u"Track 10.wav"_s}
            << 1;
        QTest::newRow("hidden files left out")
            << u"*.WAV"_s << false << false << QStringList{u"[1].wav"_s,  u"~tmp.wav"_s,    u"a.wav"_s,
                                                           u"link.wav"_s, u"track 2.WAV"_s, u"Track 10.wav"_s}
            << 1;
        // As in Windows-style matching, *.* also takes a name without a dot.
        QTest::newRow("*.* takes a name without a dot")
            << u"*.*"_s << false << false
            << QStringList{u"[1].wav"_s,   u"~tmp.wav"_s,    u"a.wav"_s,        u"link.wav"_s, u"noext"_s,
                           u"notes.txt"_s, u"track 2.WAV"_s, u"Track 10.wav"_s, u"x.wav.bak"_s}
            << 1;
        QTest::newRow("a leading dot makes two dots") << u"*..wav"_s << false << true << QStringList{} << 0;
        QTest::newRow("question mark is one character")
            << u"?.wav"_s << false << true << QStringList{u"a.wav"_s} << 0;
        // Folder rows include a link to a folder, and *.* takes "sub 2" without a dot.
        QTest::newRow("folders, links to folders, no hidden")
            << u"*.*"_s << true << false
            << QStringList{u"dir.wav"_s, u"folderlink"_s, u"sub 2"_s, u"Sub 10"_s} << 0;
        QTest::newRow("hidden folders on request")
            << u"*"_s << true << true
            << QStringList{u".hid"_s, u"dir.wav"_s, u"folderlink"_s, u"sub 2"_s, u"Sub 10"_s} << 0;
    }

    void listsOneKindSortedAsAFileManagerDoes()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, folders);
        QFETCH(bool, withHidden);
        QFETCH(QStringList, expected);
        QFETCH(int, undecodable);
        // Link entries cannot exist here, so they are dropped from the expectation.
        if (!HasLinks)
            expected.removeIf([](const QString& name) { return name.contains(u"link"_s); });
        if (!HasByteNames)
            undecodable = 0;
        const DirectoryListing listing =
            ListDirectory(m_root.path(), pattern, folders ? EntryKind::Folders : EntryKind::Files,
                          withHidden ? HiddenEntries::Include : HiddenEntries::Exclude);
        QCOMPARE(listing.names, expected);
        QCOMPARE(listing.undecodable, undecodable);
        QVERIFY(listing.error.isEmpty());
    }

    void aLargeFolderSortsAsASmallOne()
    {
        QStringList names, expected;
        // The input is 120 names in mixed order; the result runs by number value, with the
        // capitalised name first on each tie.
        for (int i = 1; i <= 60; ++i) {
            expected << u"Track %1.wav"_s.arg(i) << u"track %1.wav"_s.arg(i);
            names << u"track %1.wav"_s.arg(61 - i) << u"Track %1.wav"_s.arg(i);
        }
        int yields = 0;
        // The callback is called during a long sort; more than zero calls proves it runs for 120
        // names.
        SortLikeFileManager(names, [&] { ++yields; });
        QCOMPARE(names, expected);
        QVERIFY(yields > 0);
    }

    void aFolderThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reason");
        QTest::newRow("missing") << u"nowhere"_s << ENOENT;
        QTest::newRow("a file, not a folder") << u"notes.txt"_s << ENOTDIR;
        QTest::newRow("no permission") << u"locked"_s << EACCES;
    }

    void aFolderThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, reason);
        const QString folder = m_root.filePath(name);
        const bool lock = reason == EACCES;
        // Windows cannot deny a folder to its owner through its mode.
        if (lock && !HasPosixFiles)
            QSKIP("a folder's mode does not stop its owner on Windows");
        if (lock)
            QVERIFY(QDir().mkdir(folder) && QFile::setPermissions(folder, {}));
        // The guard restores the mode and removes the folder on every exit, even a failed check or
        // skip, so the temporary folder can still be deleted.
        const auto unlock = qScopeGuard([&] {
            if (lock) {
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QDir().rmdir(folder);
            }
        });
        DirectoryListing listing;
        {
            test::WithoutReadOverride asAnyUser;
            // If the locked folder still reads while the guard is alive, the case cannot produce
            // EACCES and is skipped.
            if (lock && !test::WithoutReadOverride::stopsReading(QFile::encodeName(folder).constData()))
                QSKIP("this machine reads a folder of mode 000 whatever is done");
            listing = ListDirectory(folder, u"*.*"_s, EntryKind::Files, HiddenEntries::Include);
        }
        QVERIFY(listing.names.isEmpty());
        // The error is the standard message text for the errno, e.g. ENOTDIR's for notes.txt.
        QCOMPARE(listing.error, QString::fromStdString(std::generic_category().message(reason)));
    }
};

TONQUILL_TEST_MAIN(ListingTest)
#include "test_listing.moc"
