/*
 * Tests SettingsStore, which keeps each application's settings in a file under a folder it is
 * given and reports problems through a desktop object. Every test builds a store over a
 * QTemporaryDir and a test::ScriptedDesktop, whose recorded messages show what the user would have
 * been told. Values must survive a round trip through a fresh store, and absent keys must give the
 * caller's default without creating anything. An unwritable, unreadable or damaged store must give
 * exactly one message and then the defaults. A last test runs two writer processes at once against
 * the same folder.
 */
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "sys/PathStyle.h"
#include "sys/SettingsStore.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
// The application name chooses the file: the layout test expects the store at
// <folder>/Marlowick.ini.
const QString App = u"Marlowick"_s;
// The section becomes the [Tonquill] group in the file, and the damaged-store test expects the
// same text as the title of its message.
const QString Section = u"Tonquill"_s;
} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is text that an ini file could change on the way back: blanks trimmed, backslashes
    // or quotes taken as escapes, a comma read as a list, a leading hash or semicolon read as a
    // comment, '@' forms that QSettings ini files give a meaning of their own, or a line break
    // splitting the entry.
    void valuesKeepTheirTextExactly_data()
    {
        QTest::addColumn<QString>("value");
        // A null string must come back as empty text, not as the "default" passed to ReadSetting.
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks around") << u"  C:\\Out\\  "_s;
        QTest::newRow("backslashes") << u"\\\\server\\share\\"_s;
        QTest::newRow("comma") << u"a,b,c"_s;
        QTest::newRow("equals") << u"x=y"_s;
        QTest::newRow("quotes") << u"say \"hi\" 'there'"_s;
        QTest::newRow("hash") << u"#not a comment"_s;
        QTest::newRow("semicolon") << u";not a comment"_s;
        QTest::newRow("non-ascii") << u"/home/Zoë/Música/日本/"_s;
        QTest::newRow("at sign") << u"@Invalid()"_s;
        QTest::newRow("line break") << u"a\nb"_s;
    }

    void valuesKeepTheirTextExactly()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        test::ScriptedDesktop desktop;
        // The writing store is a temporary that is destroyed at the end of this statement, so the
        // read below must come from what was stored, not from memory.
        SettingsStore(dir.path(), desktop).WriteSetting(App, Section, u"Text1"_s, value);
        SettingsStore fresh(dir.path(), desktop);
        QCOMPARE(fresh.ReadSetting(App, Section, u"Text1"_s, u"default"_s), value);
        // Unusual characters are not an error, so no row may produce a message.
        QVERIFY(desktop.messages.isEmpty());
    }

    void absentValuesGiveTheDefaultAndCreateNothing()
    {
        QTemporaryDir dir;
        test::ScriptedDesktop desktop;
        SettingsStore store(dir.path(), desktop);
        // The default here is a number, yet the result is still the text "0".
        QCOMPARE(store.ReadSetting(App, Section, u"ShowAgain"_s, 0), u"0"_s);
        QCOMPARE(store.ReadSetting(App, Section, u"Text1"_s, u"/desk/"_s), u"/desk/"_s);
        // A read that finds nothing must not create the file.
        QVERIFY(!QFile::exists(store.filePath(App)));
    }

    void storedLayoutIsAppKeyFileSectionGroupAndKey()
    {
        QTemporaryDir dir;
        test::ScriptedDesktop desktop;
        SettingsStore store(dir.path(), desktop);
        store.WriteSetting(App, Section, u"Extension"_s, u"wav"_s);
        store.WriteSetting(App, Section, u"Extension"_s, u"aiff"_s);
        // The file path is the folder, a slash, the application name and ".ini".
        QCOMPARE(store.filePath(App), dir.path() + u"/Marlowick.ini"_s);
        QFile file(store.filePath(App));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Two writes of one key leave one line holding the later value. CRLF is turned into LF so
        // that the same bytes match on Windows.
        QCOMPARE(file.readAll().replace("\r\n", "\n"), QByteArray("[Tonquill]\nExtension=aiff\n"));
        // Keys are compared as the platform compares them: Windows ignores case.
        QCOMPARE(store.ReadSetting(App, Section, u"extension"_s, u"none"_s),
                 NativePathStyle == PathStyle::Windows ? u"aiff"_s : u"none"_s);
    }

    // A plain file named "blocker" stands where the store's parent folder should be, so
    // "blocker/config" can never be created, whatever permissions the user running the test has.
    void unwritableStoreIsToldOnceAndTheProgramGoesOn()
    {
        QTemporaryDir dir;
        // A folder that cannot be created, whoever runs the test.
        QFile blocker(dir.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        test::ScriptedDesktop desktop;
        SettingsStore store(dir.filePath(u"blocker/config"_s), desktop);
        // These writes mimic saving after each keystroke of "D:\"; three failures must still give
        // only one message.
        for (const QString& keystrokes : {u"D"_s, u"D:"_s, u"D:\\"_s})
            store.WriteSetting(App, Section, u"Text1"_s, keystrokes);
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(desktop.messages.first().text.contains(u"cannot save"_s));
        QCOMPARE(desktop.messages.first().title, u"Tonquill"_s);
        // The failed values are not kept in memory either: the read returns the fallback, not
        // "D:\".
        QCOMPARE(store.ReadSetting(App, Section, u"Text1"_s, u"fallback"_s), u"fallback"_s);
    }

    void unreadableStoreIsToldOnce()
    {
        QTemporaryDir dir;
        // A folder takes the file's name, so the file can be neither read nor replaced.
        QVERIFY(QDir(dir.path()).mkdir(u"Marlowick.ini"_s));
        test::ScriptedDesktop desktop;
        SettingsStore store(dir.path(), desktop);
        QCOMPARE(store.ReadSetting(App, Section, u"Text1"_s, u"fallback"_s), u"fallback"_s);
        store.WriteSetting(App, Section, u"Text1"_s, u"x"_s);
        // The failed read and the failed write together are reported once.
        QCOMPARE(desktop.messages.size(), 1);
    }

    void damagedFileIsKeptAndToldOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("unclosed section") << QByteArray("[Tonquill\nText1=/music/\n");
        // The formula gives the same 4096 bytes on every run, each below 251.
        QByteArray noise(4096, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise;
        // These bytes are not valid UTF-8.
        QTest::newRow("not UTF-8 text") << QByteArray("[Tonquill]\nText1=/m\xfc\xfd\xfe/\n");
        QTest::newRow("a line that is no setting")
            << QByteArray("[Tonquill]\nthis is a letter, not settings\n");
    }

    void damagedFileIsKeptAndToldOnce()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QFile file(dir.filePath(u"Marlowick.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        test::ScriptedDesktop desktop;
        SettingsStore store(dir.path(), desktop);
        (void)store.ReadSetting(App, Section, u"Text1"_s, QString());
        store.WriteSetting(App, Section, u"Text1"_s, u"/out/"_s);
        QCOMPARE(desktop.messages.size(), 1);
        QVERIFY(desktop.messages.first().text.contains(u"damaged"_s));
        // The damaged bytes must be set aside, unchanged, under the same name plus ".damaged".
        QFile kept(dir.filePath(u"Marlowick.ini.damaged"_s));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // A new store reads the value written after the damage and adds no second message, so the
        // set-aside copy is not read again.
        QCOMPARE(SettingsStore(dir.path(), desktop).ReadSetting(App, Section, u"Text1"_s, QString()),
                 u"/out/"_s);
        QCOMPARE(desktop.messages.size(), 1);
    }

    void twoCopiesShareTheStoreAndTheLastWriteWins()
    {
#if defined(Q_OS_WIN)
        QSKIP("on Windows the store is the registry, which takes writes from many programs at once");
#endif
        QTemporaryDir dir;
        // Both writers start before either is waited for, so that their writes overlap.
        QProcess first, second;
        first.start(QStringLiteral(TONQUILL_SETTINGS_WRITER), {dir.path(), u"A"_s, u"150"_s});
        second.start(QStringLiteral(TONQUILL_SETTINGS_WRITER), {dir.path(), u"B"_s, u"150"_s});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        test::ScriptedDesktop desktop;
        const QString last =
            SettingsStore(dir.path(), desktop).ReadSetting(App, Section, u"Text1"_s, QString());
        // Only one process's final write may remain. A mix of the two, an earlier count, or the
        // empty default from a lost file all fail, and the value read is printed.
        QVERIFY2(last == u"A149"_s || last == u"B149"_s, qPrintable(last));
        // Concurrent writes must not leave a file that the store reports as damaged.
        QVERIFY(desktop.messages.isEmpty());
    }
};

TONQUILL_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
