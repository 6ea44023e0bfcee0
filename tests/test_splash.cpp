/*
 * Tests the start-up splash window: its layout around a picture, whether SplashShow shows it, and
 * that every change of its check box is stored at once. SplashFolder builds a temporary
 * application folder, with a Splash subfolder and a marker file, and a settings store in a second
 * folder. Its show() puts a SplashWatcher on the whole application around a call to SplashShow.
 * Whether the splash appeared, and what it looked like, is learned from its Show event. Sizes are
 * given in twips and converted to pixels at the splash's logical DPI.
 */
#include "app/Splash.h"
#include "app/Twips.h"
#include "support/ScriptedDesktop.h"
#include "support/TestMain.h"
#include "sys/SettingsStore.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

// Calls shown for a splash window the moment it is shown.
class SplashWatcher final : public QObject {
public:
    // The callback is moved into the member.
    explicit SplashWatcher(std::function<void(Splash&)> shown)
        : m_shown(std::move(shown))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees events for every object in the application; only a Show event on a
        // Splash calls back.
        if (auto* splash = qobject_cast<Splash*>(watched); splash && event->type() == QEvent::Show)
            m_shown(*splash);
        // Returning false lets the event reach the splash as usual.
        return false;
    }

private:
    std::function<void(Splash&)> m_shown;
};

// An application folder with a development marker (a 0.4 s wait) and pictures.
struct SplashFolder {
    QTemporaryDir app;
    QTemporaryDir config;
    test::ScriptedDesktop desktop;
    // Members are initialised in declaration order, so config and desktop exist before the store
    // that uses them.
    SettingsStore settings{config.path(), desktop};

    SplashFolder()
    {
        QDir().mkpath(app.filePath(u"Splash"_s));
        QFile marker(app.filePath(u"development-run"_s));
        // Creating the marker is enough; it stays empty.
        marker.open(QIODevice::WriteOnly);
    }
    void picture(const QString& name, QSize size = {400, 300})
    {
        // Pictures are solid dark cyan PNGs in Splash/, 400 × 300 unless a size is given.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(app.filePath(u"Splash/"_s + name), "PNG");
    }
    void storeShowAgain(const QString& value)
    {
        // This uses the same application and section as the program, so SplashShow sees the value.
        settings.WriteSetting(u"Marlowick"_s, u"Tonquill"_s, u"ShowAgain"_s, value);
    }
    QString showAgain()
    {
        // "<absent>" lets a test tell a key never written from any stored value.
        return settings.ReadSetting(u"Marlowick"_s, u"Tonquill"_s, u"ShowAgain"_s, u"<absent>"_s);
    }

    // Runs start-up's splash step; inspect sees the splash as it is shown.
    bool show(const std::function<void(Splash&)>& inspect = {})
    {
        // This stays false if SplashShow decides not to show the splash.
        bool seen = false;
        SplashWatcher watcher([&](Splash& splash) {
            seen = true;
            if (inspect)
                inspect(splash);
        });
        QApplication::instance()->installEventFilter(&watcher);
        SplashShow(settings, app.path());
        // The filter is removed before the watcher goes out of scope.
        QApplication::instance()->removeEventFilter(&watcher);
        return seen;
    }
};

} // namespace

class SplashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowIsLaidOutRoundThePicture()
    {
        SplashFolder folder;
        folder.picture(u"a.png"_s);
        Splash splash(folder.settings);
        // preparePicture lays the window out around the picture and reports whether it could be
        // used.
        QVERIFY(splash.preparePicture(folder.app.filePath(u"Splash/a.png"_s)));
        const double dpi = splash.logicalDpiX();
        const auto px = [&](int twips) { return TwipsToPixels(twips, dpi); };
        // 400 x 300 pixels at 96 DPI is 6000 x 4500 twips: a window of 6000 x 4800, the box's top at 4405.
        QCOMPARE(splash.size(), QSize(400, px(4800)));
        QCOMPARE(splash.Check1->y(), px(4405));
        // The frame lines fall on the last pixel column and row; the strip and the box are white.
        const QImage drawn = splash.grab().toImage();
        const QColor line = splash.palette().color(QPalette::WindowText);
        // Right edge halfway down, then bottom edge halfway across.
        QCOMPARE(drawn.pixelColor(splash.width() - 1, splash.height() / 2), line);
        QCOMPARE(drawn.pixelColor(splash.width() / 2, splash.height() - 1), line);
        // Near the bottom-left corner, inside the strip below the picture.
        QCOMPARE(drawn.pixelColor(2, splash.height() - 4), QColor(Qt::white));
        // Inside the check box, 3 pixels in from its bottom-right corner.
        QCOMPARE(drawn.pixelColor(splash.Check1->geometry().bottomRight() - QPoint(3, 3)), QColor(Qt::white));
    }

    // A stored value that reads as 0, or is no number at all, shows the splash. Any other number
    // hides it, negative ones included.
    void showAgainDecides_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("absent") << QString() << true;
        QTest::newRow("0") << u"0"_s << true;
        QTest::newRow("0.0") << u"0.0"_s << true;
        QTest::newRow("00") << u"00"_s << true;
        QTest::newRow("no number counts as 0") << u"soon"_s << true;
        QTest::newRow("1") << u"1"_s << false;
        QTest::newRow("-2") << u"-2"_s << false;
    }

    void showAgainDecides()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        SplashFolder folder;
        folder.picture(u"a.png"_s);
        // A null row writes nothing, so the key stays absent.
        if (!stored.isNull())
            folder.storeShowAgain(stored);
        QCOMPARE(folder.show(), shown);
    }

    void tickingTheBoxIsStoredAtEveryClick()
    {
        SplashFolder folder;
        folder.picture(u"a.png"_s);
        QStringList stored;
        // Three clicks tick, untick and tick again. The value read between them must already be
        // stored, and the third click leaves "1", which keeps the next start-up from showing the
        // splash.
        QVERIFY(folder.show([&](Splash& splash) {
            splash.Check1->click();
            stored += folder.showAgain();
            splash.Check1->click();
            stored += folder.showAgain();
            splash.Check1->click();
        }));
        QCOMPARE(stored, (QStringList{u"1"_s, u"0"_s}));
        QCOMPARE(folder.showAgain(), u"1"_s);
        QVERIFY(!folder.show());
    }

    // A screen reader's Toggle action, or any other change without a click.
    void everyChangeOfTheBoxIsStored()
    {
        SplashFolder folder;
        Splash splash(folder.settings);
        // A toggle through the accessibility interface involves no mouse click, and setChecked
        // involves no click at all, yet both must be stored.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(splash.Check1);
        QVERIFY(box && box->actionInterface());
        box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(folder.showAgain(), u"1"_s);
        splash.Check1->setChecked(false);
        QCOMPARE(folder.showAgain(), u"0"_s);
    }

    // The picture that comes with Tonquill has twice the pixels of its size
    // in twips, and keeps the window's size.
    void theProgramsPictureIsSharpAtTwiceTheScale()
    {
        SplashFolder folder;
        Splash splash(folder.settings);
        // This is the picture shipped with the program, which must give the same 6000 × 4800 twip
        // window at a device pixel ratio of 2.
        QVERIFY(splash.preparePicture(QStringLiteral(TONQUILL_SPLASH_PICTURE)));
        const auto px = [&](int twips) { return TwipsToPixels(twips, splash.logicalDpiX()); };
        QCOMPARE(splash.size(), QSize(px(6000), px(4800)));
        QCOMPARE(splash.Image1.devicePixelRatio(), 2.0);
    }

    void onlyTheFirstPictureCounts_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("width");
        // Only "B 9.png" is 320 wide, so the width shows which file was used. Natural order puts 9
        // before 10. A plain case-insensitive comparison would put "b 10" first.
        QTest::newRow("two pictures: the first in file-manager order")
            << QStringList{u"b 10.png"_s, u"B 9.png"_s} << true << 320;
        QTest::newRow("empty folder") << QStringList{} << false << 0;
        // "a.txt" sorts first and is not a picture, so nothing is shown, even though b.png
        // follows.
        QTest::newRow("first file no picture") << QStringList{u"a.txt"_s, u"b.png"_s} << false << 0;
        // A hidden file does not count, so the folder has no picture.
        QTest::newRow("hidden picture only") << QStringList{u".a.png"_s} << false << 0;
    }

    void onlyTheFirstPictureCounts()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, shown);
        QFETCH(int, width);
        SplashFolder folder;
        for (const QString& name : files) {
            if (name.endsWith(u".txt"_s)) {
                QFile text(folder.app.filePath(u"Splash/"_s + name));
                QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
            } else {
                folder.picture(name, {name.startsWith(u"B 9"_s) ? 320 : 400, 300});
            }
        }
        // This stays 0 when the splash is never shown.
        int seenWidth = 0;
        QCOMPARE(folder.show([&](Splash& splash) { seenWidth = splash.width(); }), shown);
        QCOMPARE(seenWidth, width);
    }
};

TONQUILL_TEST_MAIN(SplashTest)
#include "test_splash.moc"
