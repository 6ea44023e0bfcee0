/*
 * Qt Test cases for the main window Form1, mostly built through a FormFixture that replaces the
 * settings store and the desktop services: message boxes, the folder picker, URL opening and the
 * random draw. They cover how the stored output folder "Text1" is read at start-up and written on
 * every change, and the layout given in twips and converted at the window's logical DPI. They also
 * cover key handling and tab order, the optional hand cursor file, the chance-based opening of the
 * home page, and folder browsing with its failure message. Ending the program on close and window
 * centering are checked too. Each case makes its own fixture or widget, so no state carries
 * between cases.
 */
#include "app/CenterForm.h"
#include "app/CursorFile.h"
#include "app/FileListView.h"
#include "app/Twips.h"
#include "convert/OutputFolder.h"
#include "support/FormFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

// The desktop folder with its closing separator: under the test's own home
// on POSIX; on Windows the shell names it.
QString expectedDesktop()
{
#if defined(Q_OS_WIN)
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)) + u'\\';
#else
    return qEnvironmentVariable("HOME") + u"/Desktop/"_s;
#endif
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartShowsAndStoresTheDesktopFolder()
    {
        test::FormFixture fixture;
        // stored() reports "<absent>" for a key never written, so this proves the store is empty
        // before the form loads.
        QCOMPARE(fixture.stored(u"Text1"_s), u"<absent>"_s);
        Form1& form = fixture.load();
        const QString desktop = expectedDesktop();
        QCOMPARE(form.Text1->text(), desktop);
        // A first start writes the desktop folder back to the store, not only into the box.
        QCOMPARE(fixture.stored(u"Text1"_s), desktop);
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void storedOutputFolderIsShownAsItIs_data()
    {
        QTest::addColumn<QString>("stored");
        // An empty stored value must stay empty rather than fall back to the desktop, so "stored
        // but empty" differs from "<absent>".
        QTest::newRow("empty stays empty") << QString();
        // The stored text is neither trimmed nor checked as a folder; spaces and the backslash
        // come back unchanged.
        QTest::newRow("not a folder") << u"  no such place \\ "_s;
        QTest::newRow("non-ascii") << u"/Música/Ærø/"_s;
    }

    void storedOutputFolderIsShownAsItIs()
    {
        QFETCH(QString, stored);
        test::FormFixture fixture;
        // Written under the same names the form reads at start-up, before load() runs.
        fixture.settings.WriteSetting(u"Marlowick"_s, u"Tonquill"_s, u"Text1"_s, stored);
        Form1& form = fixture.load();
        QCOMPARE(form.Text1->text(), stored);
        // Loading writes back exactly the value it read.
        QCOMPARE(fixture.stored(u"Text1"_s), stored);
    }

    void unreadableStoreIsToldOnceAndStartUpGoesOn()
    {
        test::FormFixture fixture;
        // A folder named like the settings file makes the store unusable, yet start-up still falls
        // back to the desktop folder.
        QVERIFY(QDir(fixture.settingsDir.path()).mkdir(u"Marlowick.ini"_s));
        Form1& form = fixture.load();
        QCOMPARE(form.Text1->text(), expectedDesktop());
        // The keystroke forces a store write; only one message across load and write shows the
        // failure is reported once.
        QTest::keyClicks(form.Text1, u"x"_s);
        QCOMPARE(fixture.desktop.messages.size(), 1);
        QCOMPARE(fixture.desktop.messages.first().icon, MessageIcon::Warning);
    }

    void windowIsLaidOutInTwips()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        const double dpi = form.logicalDpiX();
        // Every expected geometry is converted at this window's DPI, so the checks hold on any
        // test machine.
        const auto px = [&](int twips) { return TwipsToPixels(twips, dpi); };
        QCOMPARE(form.windowTitle(), u"Tonquill"_s);
        QVERIFY(!form.windowIcon().isNull());
        QCOMPARE(form.size(), QSize(px(8040), px(4995)));
        // Equal minimum and maximum sizes make the window non-resizable.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(form.PushButton2->geometry(), QRect(px(120), px(3930), px(7800), px(405)));
        QCOMPARE(form.Text1->geometry(), QRect(px(240), px(300), px(6630), px(345)));
        // Text1 sits inside the Frame1 group box, so its geometry is relative to the frame.
        QCOMPARE(form.Text1->parentWidget(), form.Frame1);
        QCOMPARE(form.Frame1->title(), u"Save Results To This Folder"_s);
        QCOMPARE(form.PushButton4->text(), u"..."_s);
        QCOMPARE(form.PushButton9->text(), u"Load Sample/Example Files"_s);
        QCOMPARE(form.PushButton3->text(), u"Add All WAV File(s) In Folder"_s);
        QCOMPARE(form.PushButton1->font().pointSizeF(), 11.25);
        QVERIFY(form.PushButton1->font().bold());
        QCOMPARE(form.Text1->font().pointSizeF(), 9.0);
        // Asked for by an installed family's own name, never by an alias (the
        // offscreen platform knows no fonts on Windows).
        if (!QFontDatabase::families().isEmpty())
            QCOMPARE(QFontInfo(form.PushButton1->font()).family(), form.PushButton1->font().family());
        QCOMPARE(form.ProgressBar1->maximum(), 100);
        QCOMPARE(form.ProgressBar1->value(), 0);
        QCOMPARE(form.fileList().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 u" WAV File(s)"_s);
        // 7000 twips is 466 pixels at 96 DPI (7000 × 96 / 1440 = 466.7), a little narrower than
        // the list view.
        QCOMPARE(form.ListView1->columnWidth(0), px(7000));
        QVERIFY(form.ListView1->toolTip().startsWith(
            u"Drag and drop files here. Double-click item to remove it."_s));
        QCOMPARE(form.fileList().count(), 0);
        // Fixed-DPI checks: 8040 × 96 / 1440 = 536 and 4995 × 96 / 1440 = 333, the window size in
        // pixels at 96 DPI.
        QCOMPARE(TwipsToPixels(8040, 96), 536);
        QCOMPARE(TwipsToPixels(4995, 96), 333);
    }

    void frameIsWhiteInside()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        form.show();
        // Grabbing only reflects the real painting once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage frame = form.Frame1->grab().toImage();
        // A point 4 pixels in from the left and 4 up from the bottom lies below the text box, in
        // the frame's own area, which must be painted white.
        QCOMPARE(frame.pixelColor(4, frame.height() - 4), QColor(Qt::white));
    }

    void focusedButtonTakesEnterAndSpace_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void focusedButtonTakesEnterAndSpace()
    {
        QFETCH(int, key);
        test::FormFixture fixture;
        Form1& form = fixture.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // One entry makes the removal visible; the key on the focused PushButton8 must empty the
        // list.
        form.fileList().AddFileToList(u"/a.wav"_s);
        form.PushButton8->setFocus();
        QTest::keyClick(form.PushButton8, Qt::Key(key));
        // QTRY_COMPARE polls, since the press may act only after the event loop runs.
        QTRY_COMPARE(form.fileList().count(), 0);
    }

    void tabOrderGoesFromTheListToTheButtons()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        const QList<QWidget*> expected{form.Text1,       form.PushButton4, form.PushButton1, form.PushButton3,
                                       form.PushButton2, form.PushButton8, form.PushButton9};
        QWidget* w = form.ListView1;
        for (QWidget* next : expected) {
            // The focus chain can include widgets that take no focus or that belong to other
            // windows; both are skipped until the next focusable control of this form.
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !form.isAncestorOf(w));
            QCOMPARE(w, next);
        }
    }

    void handCursorIsLoadedWhenPresentAndLoadable()
    {
        test::FormFixture none;
        // Without HAND-M.CUR in the app folder no custom pointer is loaded.
        QVERIFY(!none.load().hasCustomPointerImage());

        test::FormFixture hand;
        QVERIFY(QFile::copy(QStringLiteral(TONQUILL_HAND_CURSOR), hand.appDir.filePath(u"HAND-M.CUR"_s)));
        Form1& form = hand.load();
        QVERIFY(form.hasCustomPointerImage());
        form.setPointerShape(PointerShape::Custom);
        QCOMPARE(form.cursor().shape(), Qt::BitmapCursor);
        // The hot spot comes from the cursor file.
        QCOMPARE(form.cursor().hotSpot(), QPoint(10, 1));
        // The hourglass overrides the custom hand.
        form.setPointerShape(PointerShape::Hourglass);
        QCOMPARE(form.cursor().shape(), Qt::WaitCursor);

        test::FormFixture broken;
        // A file with the right name but not a cursor must be ignored silently: no custom image,
        // an arrow for Custom, and no message.
        QFile junk(broken.appDir.filePath(u"HAND-M.CUR"_s));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a cursor at all, just text");
        junk.close();
        Form1& plain = broken.load();
        QVERIFY(!plain.hasCustomPointerImage());
        plain.setPointerShape(PointerShape::Custom);
        QCOMPARE(plain.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(broken.desktop.messages.isEmpty());
    }

    // A screen with two device pixels to each of the window's gets the hand
    // in twice the pixels, at the size the window sees.
    void handGrowsWithTheScreensPixelRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
        QTest::newRow("1.5x") << 1.5;
    }

    void handGrowsWithTheScreensPixelRatio()
    {
        QFETCH(double, ratio);
        const std::optional<QCursor> hand = LoadCursorFile(QStringLiteral(TONQUILL_HAND_CURSOR), ratio);
        QVERIFY(hand);
        // Device pixels scale with the ratio, e.g. 1.5 gives 48 × 48, while the size the window
        // sees stays 32 × 32.
        QCOMPARE(hand->pixmap().size(), QSize(32, 32) * ratio);
        QCOMPARE(hand->pixmap().deviceIndependentSize(), QSizeF(32, 32));
    }

    void homePageOpensOnlyWhenTheDrawIsSeven_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("configured");
        // The row names count the draw as n = floor(draw × 100) + 1: 0.0699 gives 6.99, so n = 7;
        // 0.07 gives 8; 0.0599 gives 6.
        QTest::newRow("n = 7 lower edge") << 0.06 << true << true;
        QTest::newRow("n = 7 upper edge") << 0.0699 << true << true;
        QTest::newRow("n = 8") << 0.07 << false << true;
        QTest::newRow("n = 6") << 0.0599 << false << true;
        QTest::newRow("n = 1") << 0.0 << false << true;
        QTest::newRow("n = 7, no home page built in") << 0.06 << false << false;
    }

    void homePageOpensOnlyWhenTheDrawIsSeven()
    {
        QFETCH(double, draw);
        QFETCH(bool, opens);
        QFETCH(bool, configured);
        test::FormFixture fixture;
        if (!configured)
            fixture.homePage = QUrl();
        fixture.desktop.draw = draw;
        // This time value is expected as the seed of the draw.
        fixture.desktop.seconds = 45296.5f;
        fixture.load();
        // The draw is seeded once only when a home page is configured; without one nothing is
        // seeded and nothing opens.
        QCOMPARE(fixture.desktop.seeds, configured ? QList<float>{45296.5f} : QList<float>{});
        QCOMPARE(fixture.desktop.opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(fixture.desktop.opened.first(), QUrl(u"https://www.example.org/"_s));
    }

    void everyChangeOfTheOutputFolderIsStored()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        // Clearing in code stores too, so any change of the text is saved, not only typing.
        form.Text1->clear();
        QCOMPARE(fixture.stored(u"Text1"_s), QString());
        QTest::keyClicks(form.Text1, u"D"_s);
        QCOMPARE(fixture.stored(u"Text1"_s), u"D"_s);
        // Non-ASCII text is stored as typed.
        QTest::keyClicks(form.Text1, u":ø"_s);
        QCOMPARE(fixture.stored(u"Text1"_s), u"D:ø"_s);
    }

    void browseButtonPutsThePickedFolderInTheBox()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
        // Three answers: a folder without a closing separator, the root, and an empty answer as
        // from a cancelled picker.
        fixture.desktop.folderAnswers = {native(u"/home/ann/Música"_s), native(u"/"_s), QString()};
        form.PushButton4->click();
        // A missing closing separator is added.
        QCOMPARE(form.Text1->text(), native(u"/home/ann/Música/"_s));
        QCOMPARE(fixture.stored(u"Text1"_s), native(u"/home/ann/Música/"_s));
        form.PushButton4->click();
        // The root already ends with a separator, so none is added.
        QCOMPARE(form.Text1->text(), native(u"/"_s));
        form.PushButton4->click();
        // An empty answer leaves the box as it was.
        QCOMPARE(form.Text1->text(), native(u"/"_s));
        QCOMPARE(fixture.desktop.folderPrompts, QStringList(3, u"Please select folder:"_s));
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void browseRulesInWindowsStyle()
    {
        test::ScriptedDesktop desktop;
        QString box = u"kept"_s;
        const auto setBox = [&](const QString& text) { box = text; };
        desktop.folderAnswers = {u"C:\\Music"_s, u"D:\\"_s};
        // Windows rules apply whatever the host: "C:\Music" gains a backslash, while "D:\" keeps
        // its single one.
        BrowseOutputFolder(desktop, nullptr, {}, setBox, PathStyle::Windows);
        QCOMPARE(box, u"C:\\Music\\"_s);
        BrowseOutputFolder(desktop, nullptr, {}, setBox, PathStyle::Windows);
        QCOMPARE(box, u"D:\\"_s);
    }

    void failedPickIsReportedAtLine100AndChangesNothing()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        const QString before = form.Text1->text();
        fixture.desktop.failFolderPick = true;
        form.PushButton4->click();
        QCOMPARE(fixture.desktop.messages.size(), 1);
        // The message names the handler and line, with CR-LF and CR breaks, and ends with the help
        // address.
        QCOMPARE(fixture.desktop.messages.first().text,
                 u"The folder picker failed\r\nin KORVA11/7/2013.Form1.PushButton4_Click at line 100\r\r"
                 "Please email screenshot of this message to help@example.org"_s);
        QCOMPARE(form.Text1->text(), before);
    }

    void closingEndsTheProgram()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        form.show();
        form.close();
        // One close must ask the program to end exactly once.
        QCOMPARE(fixture.endRequests, 1);
    }

    void centeringALargeWindowGivesNegativePosition()
    {
        QWidget big;
        big.resize(5000, 4000);
        // Centering uses the primary screen and integer halves without clamping; on a
        // 1280-pixel-wide screen x = (1280 − 5000) / 2 = −1860.
        CenterForm(big);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(big.pos(), QPoint((screen.width() - 5000) / 2, (screen.height() - 4000) / 2));
        QVERIFY(big.pos().x() < 0);
    }
};

TONQUILL_TEST_MAIN(FormTest)
#include "test_form.moc"
