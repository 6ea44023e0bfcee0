/*
 * Tests the ways folders fill the file list: the folder button, which asks for an extension and
 * then a folder, drops of files and folders, the single message about what could not be read, and
 * the samples button. A Tree in a temporary directory lays out the awkward cases. FormFixture
 * gives a scripted desktop whose queued answers answer prompts, questions and folder dialogs, and
 * which records every message, prompt and opened URL. Expected lists are compared in order, so the
 * tests pin down which entries are taken and also their order. This is level by level, with a
 * case-blind order within a level in which "2" sorts before "10".
 */
#include "app/FileListView.h"
#include "support/FormFixture.h"
#include "support/ListTexts.h"
#include "support/SystemObjects.h"
#include "support/TestMain.h"
#include "support/WithoutReadOverride.h"
#include "sys/PathStyle.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <fcntl.h>

using namespace tonquill;
using namespace tonquill::test;
using namespace Qt::StringLiterals;

namespace {

// A tree with everything a scan must get right: files directly in the chosen
// folder, two levels of sub-folders, hidden entries, "~" names, upper-case
// extensions, a name without a dot, a FIFO, numbered names and a link loop.
// Paths are in the system's separators, as the dialogs and drops give them.
struct Tree {
    // Declared before root because root's initialiser calls dir.filePath. The whole tree goes away
    // with the Tree.
    QTemporaryDir dir;
    QString root = QDir::toNativeSeparators(dir.filePath(u"music"_s));

    Tree()
    {
        // write also creates each missing parent folder, so nested entries need no separate
        // mkpath.
        for (const QString& file :
             {u"b.wav"_s, u"A.WAV"_s, u"track 10.wav"_s, u"track 2.wav"_s, u"~lock.wav"_s, u"a~b.wav"_s,
              u".hidden.wav"_s, u"noext"_s, u"notes.txt"_s, u"Sub 2/x.wav"_s, u"Sub 2/deeper/y.wav"_s,
              u"sub 10/z.WAV"_s, u".hid/secret.wav"_s, u"sub 10/~tmp.wav"_s})
            write(file);
        // Runs after the files are written, so the entry to be hidden, the FIFO's folder and the
        // link's parent folder Sub 2 already exist.
        MarkHidden(root + u"/.hidden.wav"_s);
        MarkHidden(root + u"/.hid"_s);
        MakeFifo(root + u"/fifo.wav"_s);
        MakeLink(root, root + u"/Sub 2/back to top"_s);
    }
    void write(const QString& relative)
    {
        // Joined with '/' even when root has native separators; under() turns the result into
        // native separators.
        const QString path = root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // An empty file is enough, since only names are scanned; qFatal stops the run if it cannot
        // be created.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
    }
    // Turns relative expectations into native absolute paths. When HasLinks is false, entries
    // reached through the "back to top" link are dropped, so the same expected lists hold on a
    // system without that link.
    QStringList under(const QStringList& relatives) const
    {
        QStringList paths;
        for (const QString& relative : relatives) {
            if (HasLinks || !relative.contains(u"back to top"_s))
                paths += QDir::toNativeSeparators(root + u'/' + relative);
        }
        return paths;
    }
};

QMimeData* filesData(const QStringList& paths)
{
    // The caller owns the returned data; dropOnList deletes it.
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls += QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Drags data over the list and lets go; true when the list took the drag.
// listedAtDrop: the items there when the drop event had returned.
bool dropOnList(Form1& form, QMimeData* data, int* listedAtDrop = nullptr)
{
    // Events go to the viewport, the widget that receives drags in a list view.
    QWidget* viewport = form.ListView1->viewport();
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enter);
    // The drag counts as taken only when the list accepts it and chooses a copy. A move offered by
    // the source is not enough.
    const bool accepted = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
    if (accepted) {
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &drop);
        // Read right after the drop event returns, before processEvents runs the deferred folder
        // work. That shows how much was listed synchronously.
        if (listedAtDrop)
            *listedAtDrop = form.fileList().count();
    }
    // The folder work comes after the drop event has returned.
    QCoreApplication::processEvents();
    // Freed only after the drop and the events it queued have been processed.
    delete data;
    return accepted;
}

// The prompt text is compared as exact characters, including its two carriage returns.
const QString ExtensionPrompt = u"Enter file extension to load:\r\r"
                                "(* for all files, txt for all txt files, doc for all doc files, etc.)"_s;

} // namespace

class FolderScanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanListsTheTreeLevelByLevel_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QStringList>("expected");
        // Expected order for wav: the chosen folder's own files, then its sub-folders' files, then
        // the next level down. Hidden files are taken, but the hidden folder is not entered. Names
        // starting with "~", the FIFO and files through the link do not appear, while a~b.wav,
        // with "~" only inside, is kept.
        const QStringList wavs{u".hidden.wav"_s, u"A.WAV"_s,        u"a~b.wav"_s,
                               u"b.wav"_s,       u"track 2.wav"_s,  u"track 10.wav"_s,
                               u"Sub 2/x.wav"_s, u"sub 10/z.WAV"_s, u"Sub 2/deeper/y.wav"_s};
        QTest::newRow("wav") << u"wav"_s << wavs;
        // The extension is matched without regard to case, so WAV finds the same nine files, A.WAV
        // and z.WAV included.
        QTest::newRow("capitals find the same") << u"WAV"_s << wavs;
        // "*" adds the files without a .wav ending, noext and notes.txt, in their places in the
        // order. It still leaves out the "~" names, the FIFO and the hidden folder's file.
        QTest::newRow("star is every file")
            << u"*"_s
            << QStringList{u".hidden.wav"_s, u"A.WAV"_s,        u"a~b.wav"_s,           u"b.wav"_s,
                           u"noext"_s,       u"notes.txt"_s,    u"track 2.wav"_s,       u"track 10.wav"_s,
                           u"Sub 2/x.wav"_s, u"sub 10/z.WAV"_s, u"Sub 2/deeper/y.wav"_s};
        // The typed ".wav" is not trimmed and matches none of the files.
        QTest::newRow("a leading dot is used as typed") << u".wav"_s << QStringList{};
    }

    void scanListsTheTreeLevelByLevel()
    {
        QFETCH(QString, extension);
        QFETCH(QStringList, expected);
        Tree tree;
        FormFixture fixture;
        Form1& form = fixture.load();
        fixture.desktop.promptAnswers = {extension};
        fixture.desktop.folderAnswers = {tree.root};
        // Calls the click handler directly; the two queued answers are taken by the extension
        // prompt and the folder question in that order.
        form.PushButton3_Click();
        QCOMPARE(test::ListTexts(form.fileList()), tree.under(expected));
        QCOMPARE(fixture.desktop.prompts.size(), 1);
        QCOMPARE(fixture.desktop.prompts.first().message, ExtensionPrompt);
        QCOMPARE(fixture.desktop.prompts.first().title, QString());
        // The extension is stored exactly as typed, capitals included, and the prompt still
        // proposes "wav".
        QCOMPARE(fixture.desktop.prompts.first().proposed, u"wav"_s);
        QCOMPARE(fixture.desktop.folderPrompts, QStringList{u"Please select folder to add:"_s});
        QCOMPARE(fixture.stored(u"Extension"_s), extension);
        QVERIFY(fixture.desktop.messages.isEmpty());
        // The pointer must be back to the default shape once the scan ends.
        QCOMPARE(form.pointerShape(), PointerShape::Default);
    }

    // "E:\\" is the root of drive E, not the folder E: was last in: a scan
    // or a drop of a stick's root lists the root's files, then its folders'.
    void aDriveRootIsListedAsItself_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("scanned") << false;
        QTest::newRow("dropped") << true;
    }

    void aDriveRootIsListedAsItself()
    {
        QFETCH(bool, dropped);
        // Skipped where the native path style has no drive letters.
        if (NativePathStyle != PathStyle::Windows)
            QSKIP("POSIX has no drive letters");
        // The drive comes from the TONQUILL_TEST_DRIVE setting, and the test is skipped when no
        // such folder exists.
        const TestDrive drive("TONQUILL_TEST_DRIVE");
        if (drive.root().isEmpty() || !QFileInfo(drive.root()).isDir())
            QSKIP("no drive letter was mapped for this test");
        for (const QString& file : {u"a.wav"_s, u"b.wav"_s, u"sub/c.wav"_s, u"sub/d.wav"_s}) {
            QDir().mkpath(QFileInfo(drive.root() + file).absolutePath());
            QVERIFY(QFile(drive.root() + file).open(QIODevice::WriteOnly));
        }
        // The drive's own current folder is its sub-folder, where "Q:" alone leads.
        const QString before = QDir::currentPath();
        // With the process in the drive's sub folder, a root taken as drive-relative would lead
        // there. The expected list, with the root's own files first, rules that out.
        QVERIFY(QDir::setCurrent(drive.root() + u"sub"_s));
        FormFixture fixture;
        Form1& form = fixture.load();
        if (dropped) {
            QVERIFY(dropOnList(form, filesData({drive.root()})));
        } else {
            fixture.desktop.promptAnswers = {u"wav"_s};
            fixture.desktop.folderAnswers = {drive.root()};
            form.PushButton3_Click();
        }
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the working folder changed.
        QDir::setCurrent(before);
        // Two separators after the colon, as a scan of a root has always added them.
        const QString root = drive.root() + u'\\';
        QCOMPARE(test::ListTexts(form.fileList()),
                 (QStringList{root + u"a.wav"_s, root + u"b.wav"_s, root + u"sub\\c.wav"_s,
                              root + u"sub\\d.wav"_s}));
    }

    void cancelAtEitherQuestionAddsNothing_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("folderQuestions");
        // An empty answer cancels. Cancelling at the extension stores nothing and asks no folder
        // question.
        QTest::newRow("cancel at the extension") << QString() << u"<absent>"_s << 0;
        // No folder answer is queued, so the folder question is asked once and gets no folder. The
        // typed extension is already stored by then.
        QTest::newRow("cancel at the folder") << u"mp3"_s << u"mp3"_s << 1;
    }

    void cancelAtEitherQuestionAddsNothing()
    {
        QFETCH(QString, extension);
        QFETCH(QString, stored);
        QFETCH(int, folderQuestions);
        FormFixture fixture;
        Form1& form = fixture.load();
        fixture.desktop.promptAnswers = {extension};
        form.PushButton3_Click();
        QCOMPARE(form.fileList().count(), 0);
        QCOMPARE(fixture.stored(u"Extension"_s), stored);
        QCOMPARE(fixture.desktop.folderPrompts.size(), folderQuestions);
        QVERIFY(fixture.desktop.messages.isEmpty());
        // The proposal stays "wav" whatever was stored.
        form.PushButton3_Click();
        QCOMPARE(fixture.desktop.prompts.last().proposed, u"wav"_s);
    }

    void whatCannotBeTakenIsToldOnceAndTheRestIsListed_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("told");
        QTest::newRow("an unreadable sub-folder, at line 118") << true << u"1 folder(s) could not be read"_s;
        QTest::newRow("a name that is not UTF-8")
            << false << u"1 file or folder name(s) are not valid UTF-8"_s;
    }

    void whatCannotBeTakenIsToldOnceAndTheRestIsListed()
    {
        QFETCH(bool, locked);
        QFETCH(QString, told);
        if (!HasPosixFiles)
            QSKIP("Windows has neither modes that stop the owner nor names that are not UTF-16");
        Tree tree;
        // The path the message must name: the locked folder itself, or Sub 2, which holds the
        // badly named file.
        const QString where = tree.root + u"/Sub 2"_s + (locked ? u"/locked"_s : QString());
        // Built as raw bytes, because this name, whose bytes are not valid UTF-8, cannot be held
        // in a QString and written back.
        const QByteArray latin1 = QFile::encodeName(tree.root) + "/Sub 2/caf\xe9.wav";
        if (locked) {
            tree.write(u"Sub 2/locked/inside.wav"_s);
            // Mode 000 on the folder, so listing it fails for a user who does not override
            // permissions.
            QVERIFY(QFile::setPermissions(where, {}));
        } else {
            // POSIX open and close create the empty file directly from the raw name bytes.
            QVERIFY(::close(::open(latin1.constData(), O_CREAT | O_WRONLY, 0600)) == 0);
        }
        FormFixture fixture;
        Form1& form = fixture.load();
        fixture.desktop.promptAnswers = {u"wav"_s};
        fixture.desktop.folderAnswers = {tree.root};
        QList<PointerShape> duringMessage;
        // Records the pointer shape at the moment each message is shown, to check whether it was
        // shown under the hourglass.
        fixture.desktop.onMessage = [&](const ScriptedDesktop::Message&) {
            duringMessage += form.pointerShape();
        };
        {
            // The scan runs inside this scope. stopsReading probes whether mode 000 really blocks
            // reading here, and the test is skipped when it does not.
            WithoutReadOverride asAnyUser;
            if (locked && !WithoutReadOverride::stopsReading(QFile::encodeName(where).constData()))
                QSKIP("this machine reads a folder of mode 000 whatever is done");
            form.PushButton3_Click();
        }
        // Restores owner access so the temporary directory can be removed.
        QFile::setPermissions(where, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ::unlink(latin1.constData()); // Qt cannot name it to remove it
        QCOMPARE(fixture.desktop.messages.size(), 1);
        const QString message = fixture.desktop.messages.first().text;
        QVERIFY2(message.contains(told) && message.contains(where), qPrintable(message));
        // The report of line 118 comes under the hourglass, which goes afterwards.
        QCOMPARE(message.contains(u"in KORVA11/7/2013.Form1.PushButton3_Click at line 118"_s), locked);
        // Only the unreadable-folder report is shown while the hourglass is still up; afterwards
        // the pointer is always back to the default.
        QCOMPARE(duringMessage.first() == PointerShape::Hourglass, locked);
        QCOMPARE(form.pointerShape(), PointerShape::Default);
        // All nine wav files of the tree are still listed, so a failure in one place does not stop
        // the rest of the scan.
        QCOMPARE(form.fileList().count(), 9);
    }

    void everyFolderIsInReachUnderShowDetails_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("unreadable, by the folder button") << true << false;
        QTest::newRow("unreadable, dropped") << true << true;
        QTest::newRow("names that are not UTF-8, by the folder button") << false << false;
        QTest::newRow("names that are not UTF-8, dropped") << false << true;
    }

    void everyFolderIsInReachUnderShowDetails()
    {
        QFETCH(bool, locked);
        QFETCH(bool, dropped);
        if (!HasPosixFiles)
            QSKIP("Windows has neither modes that stop the owner nor names that are not UTF-16");
        QTemporaryDir dir;
        const QString root = dir.filePath(u"music"_s);
        QStringList folders;
        for (int i = 1; i <= 15; ++i) {
            // Two-digit names d01 to d15, so no folder path is a prefix of another. With d1, a
            // text naming d10 would also count as naming d1.
            folders += root + u"/d%1"_s.arg(i, 2, 10, QChar(u'0'));
            QVERIFY(QDir().mkpath(folders.last()));
            const QByteArray odd = QFile::encodeName(folders.last()) + "/caf\xe9.wav";
            QVERIFY(::close(::open(odd.constData(), O_CREAT | O_WRONLY, 0600)) == 0);
            // In the locked case each folder gets mode 000 after its odd-named file is created, so
            // every folder fails in the same way.
            if (locked)
                QVERIFY(QFile::setPermissions(folders.last(), {}));
        }
        FormFixture fixture;
        Form1& form = fixture.load();
        fixture.desktop.promptAnswers = {u"wav"_s};
        fixture.desktop.folderAnswers = {root};
        {
            WithoutReadOverride asAnyUser;
            if (locked && !WithoutReadOverride::stopsReading(QFile::encodeName(folders.first()).constData()))
                QSKIP("this machine reads a folder of mode 000 whatever is done");
            if (dropped)
                QVERIFY(dropOnList(form, filesData({root})));
            else
                form.PushButton3_Click();
        }
        // Restores access and removes each odd file by its raw name, so the temporary directory
        // can be deleted.
        for (const QString& folder : folders) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            ::unlink(
                (QFile::encodeName(folder) + "/caf\xe9.wav").constData()); // Qt cannot name it to remove it
        }
        QCOMPARE(fixture.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& told = fixture.desktop.messages.first();
        const auto named = [&](const QString& text) {
            return std::count_if(folders.cbegin(), folders.cend(),
                                 [&](const QString& folder) { return text.contains(folder); });
        };
        // The message text names only the first 10 of the 15 folders, then one line counting the
        // other 5.
        QCOMPARE(named(told.text), 10);
        QVERIFY2(told.text.contains(u"\nand 5 more, listed under Show Details"_s), qPrintable(told.text));
        // The details list all 15 folders, with no "more" line.
        QCOMPARE(named(told.details), 15);
        QVERIFY2(!told.details.contains(u"more"_s), qPrintable(told.details));
    }

    void dropsAddInTheDropsOrder_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("expected");
        // Dropped files are added as given, whatever their extension, a leading "~" or whether
        // they exist at all, as gone.wav shows.
        QTest::newRow("three files, whatever they are")
            << QStringList{u"notes.txt"_s, u"~lock.wav"_s, u"gone.wav"_s}
            << QStringList{u"notes.txt"_s, u"~lock.wav"_s, u"gone.wav"_s};
        // Dropped folders are expanded in drop order, and all file types are taken. Within Sub 2
        // the order is still level by level: x.wav, then the level below sorted by folder name,
        // "back to top" before "deeper", then the third level.
        QTest::newRow("two folders, each tree once")
            << QStringList{u"sub 10"_s, u"Sub 2"_s}
            // The link back to the top is followed once; "Sub 2" inside it is entered already.
            << QStringList{u"sub 10/z.WAV"_s,
                           u"Sub 2/x.wav"_s,
                           u"Sub 2/back to top/.hidden.wav"_s,
                           u"Sub 2/back to top/A.WAV"_s,
                           u"Sub 2/back to top/a~b.wav"_s,
                           u"Sub 2/back to top/b.wav"_s,
                           u"Sub 2/back to top/noext"_s,
                           u"Sub 2/back to top/notes.txt"_s,
                           u"Sub 2/back to top/track 2.wav"_s,
                           u"Sub 2/back to top/track 10.wav"_s,
                           u"Sub 2/deeper/y.wav"_s,
                           u"Sub 2/back to top/sub 10/z.WAV"_s};
        // A file inside a dropped folder is added again, so z.WAV appears twice.
        QTest::newRow("a folder and a file inside it") << QStringList{u"sub 10"_s, u"sub 10/z.WAV"_s}
                                                       << QStringList{u"sub 10/z.WAV"_s, u"sub 10/z.WAV"_s};
        // A dropped hidden folder is not entered; its own path becomes the one item.
        QTest::newRow("a hidden folder is one item") << QStringList{u".hid"_s} << QStringList{u".hid"_s};
    }

    void dropsAddInTheDropsOrder()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, expected);
        Tree tree;
        FormFixture fixture;
        Form1& form = fixture.load();
        int listedAtDrop = -1;
        QVERIFY(dropOnList(form, filesData(tree.under(dropped)), &listedAtDrop));
        QCOMPARE(listedAtDrop, 0); // the source is not kept waiting
        // The deferred expansion has run by now, since dropOnList processes events before
        // returning.
        QCOMPARE(test::ListTexts(form.fileList()), tree.under(expected));
        QVERIFY(fixture.desktop.messages.isEmpty());
        // The pointer is back to the default once the deferred work is done.
        QCOMPARE(form.pointerShape(), PointerShape::Default);
    }

    void otherDataCannotBeDropped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << u"text"_s;
        QTest::newRow("web address") << u"web"_s;
    }

    void otherDataCannotBeDropped()
    {
        QFETCH(QString, kind);
        FormFixture fixture;
        Form1& form = fixture.load();
        // The drop must not be accepted for plain text, even text that looks like a path, or for a
        // URL that is not a local file.
        auto* data = new QMimeData;
        if (kind == u"text"_s)
            data->setText(u"/etc/passwd"_s);
        else
            data->setUrls({QUrl(u"https://www.example.org/song.wav"_s)});
        QVERIFY(!dropOnList(form, data));
        QCOMPARE(form.fileList().count(), 0);
    }

    // A large folder reaches the list in several insertions: every file once.
    // (The order is the listing's own, which on Windows is the drive's.)
    void aLargeDroppedFolderListsEveryFileOnce()
    {
        Tree tree;
        QStringList expected;
        // Zero-padded numbers, so a plain string sort of the listed texts matches this order.
        for (int i = 0; i < 600; ++i) {
            expected += u"many/take %1.wav"_s.arg(i, 3, 10, QChar(u'0'));
            tree.write(expected.last());
        }
        // The "~" file in the same folder must not be listed.
        tree.write(u"many/~lock.wav"_s);
        FormFixture fixture;
        Form1& form = fixture.load();
        QVERIFY(dropOnList(form, filesData(tree.under({u"many"_s}))));
        QStringList listed = test::ListTexts(form.fileList());
        // Sorted before comparing because only the set of files is checked, not the listing's
        // order.
        listed.sort();
        QCOMPARE(listed, tree.under(expected));
    }

    void unreadableDroppedFolderDoesNotStopTheDrop()
    {
        if (!HasPosixFiles)
            QSKIP("a folder's mode does not stop its owner on Windows");
        Tree tree;
        const QString locked = tree.root + u"/locked"_s;
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, {}));
        FormFixture fixture;
        Form1& form = fixture.load();
        {
            WithoutReadOverride asAnyUser;
            if (!WithoutReadOverride::stopsReading(QFile::encodeName(locked).constData()))
                QSKIP("this machine reads a folder of mode 000 whatever is done");
            // The locked folder is dropped first, so the second folder must still be expanded
            // after the first fails.
            QVERIFY(dropOnList(form, filesData({locked, tree.root + u"/sub 10"_s})));
        }
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(test::ListTexts(form.fileList()), tree.under({u"sub 10/z.WAV"_s}));
        QCOMPARE(fixture.desktop.messages.size(), 1);
        // One message, naming the unreadable folder.
        QVERIFY(fixture.desktop.messages.first().text.contains(locked));
    }

    void samplesAreListedThenTheFolderIsOffered_data()
    {
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes opens the folder") << true << int(MessageAnswer::Yes);
        QTest::newRow("no opens nothing") << true << int(MessageAnswer::No);
        QTest::newRow("missing folder still asks") << false << int(MessageAnswer::Yes);
    }

    void samplesAreListedThenTheFolderIsOffered()
    {
        QFETCH(bool, withFolder);
        QFETCH(int, answer);
        FormFixture fixture;
        const QString samples = fixture.appDir.filePath(u"Samples"_s);
        QStringList expected;
        if (withFolder) {
            // The files are created in an order other than the expected one, so the listing order
            // comes from the code and not from creation.
            for (const QString& name : {u"Track 10.wav"_s, u"~draft.wav"_s, u"track 9.wav"_s, u".note"_s}) {
                QFile file(samples + u'/' + name);
                QVERIFY(QDir().mkpath(samples) && file.open(QIODevice::WriteOnly));
            }
            QVERIFY(QDir().mkpath(samples + u"/inner"_s));
            // The samples list takes every file, even ones starting with "." or "~" and non-wav
            // ones, in the case-blind, number-aware order. The inner folder is neither listed nor
            // entered.
            for (const QString& name : {u".note"_s, u"~draft.wav"_s, u"track 9.wav"_s, u"Track 10.wav"_s})
                expected += QDir::toNativeSeparators(samples + u'/' + name);
        }
        Form1& form = fixture.load();
        // The answer is queued as an int from the data table and applies to the single question
        // asked after listing.
        fixture.desktop.questionAnswers = {MessageAnswer(answer)};
        form.PushButton9_Click();
        QCOMPARE(test::ListTexts(form.fileList()), expected);
        // The question is the only message, and it is asked even when the Samples folder does not
        // exist.
        QCOMPARE(fixture.desktop.messages.size(), 1);
        const ScriptedDesktop::Message& question = fixture.desktop.messages.first();
        QCOMPARE(question.text,
                 u"Would you like this software to open the folder where these sample files are "
                 "stored (so that you can view them before working with them)?"_s);
        QCOMPARE(question.title, u"Tonquill"_s);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::None);
        // Yes opens the samples folder as a local-file URL with a trailing slash; No opens
        // nothing.
        const QList<QUrl> opened = answer == int(MessageAnswer::Yes)
                                       ? QList<QUrl>{QUrl::fromLocalFile(samples + u'/')}
                                       : QList<QUrl>{};
        QCOMPARE(fixture.desktop.opened, opened);
    }
};

TONQUILL_TEST_MAIN(FolderScanTest)
#include "test_folder_scan.moc"
