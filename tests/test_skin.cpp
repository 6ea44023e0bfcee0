/*
 * Checks how Form1 takes its skin, a stylesheet file at x/o.cjs in the application folder that
 * test::FormFixture provides, and how readable its text is afterwards. The first test varies where
 * that file lies and what it holds. It then checks the window's background colour, whether a
 * stylesheet was applied, and that fonts stay as they are. The second test sets the application
 * palette to a light, dark or high-contrast theme, with and without the skin, and measures the
 * WCAG contrast of each control's text against its background. The helper functions compute
 * luminance and the lowest contrast over a brush's colours.
 */
#include "app/Skin.h"
#include "app/Splash.h"
#include "support/FormFixture.h"
#include "support/TestMain.h"
#include "support/WithoutReadOverride.h"
#include "sys/PathStyle.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
#include <cmath>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    // This linearises an sRGB channel: values up to 0.03928 are divided by 12.92, and the rest go
    // through the 2.4 power curve. For example, 0.5 becomes about 0.214.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lowest contrast of a text colour against a background, over every
// stop of a gradient.
double lowestContrast(const QColor& text, const QBrush& background)
{
    // A plain brush is judged by its single colour. For a gradient, that colour is dropped and
    // every stop's colour is checked instead.
    QList<QColor> colours{background.color()};
    if (const QGradient* gradient = background.gradient()) {
        colours.clear();
        for (const QGradientStop& stop : gradient->stops())
            colours += stop.second;
    }
    // 21 is the highest ratio possible (white on black: 1.05 / 0.05), so any real pair lowers it.
    double lowest = 21.0;
    for (const QColor& colour : colours) {
        const double a = luminance(text), b = luminance(colour);
        // Lighter over darker, each plus 0.05. Equal colours give 1, and white on black gives 21.
        lowest = std::min(lowest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return lowest;
}

// "light" keeps the style's standard palette, and so does any unknown name; the other two themes
// overwrite the window, button, base and text roles.
QPalette themePalette(const QString& name)
{
    QPalette palette = QApplication::style()->standardPalette();
    const auto set = [&](QColor window, QColor base, QColor text) {
        for (auto role : {QPalette::Window, QPalette::Button})
            palette.setColor(role, window);
        palette.setColor(QPalette::Base, base);
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, text);
    };
    if (name == u"dark"_s)
        set(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee));
    else if (name == u"high contrast"_s)
        set(Qt::black, Qt::black, Qt::yellow);
    return palette;
}

} // namespace

class SkinTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "where" is relative to the application folder: empty means no file, a trailing slash makes a
    // folder, and " locked" makes the file unreadable. Empty content means the project's own skin
    // is copied. buttonFace expects the palette's Button colour as background instead of white.
    void skinIsAppliedOnlyFromAnOrdinaryFileInX_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("buttonFace");
        QTest::addColumn<bool>("styled");
        const QByteArray sheet = "QPushButton { color: #123456; font: 20pt \"Serif\"; }";
        QTest::newRow("the project's skin") << u"x/o.cjs"_s << QByteArray() << true << true;
        QTest::newRow("no skin file") << QString() << QByteArray() << false << false;
        QTest::newRow("beside the program, not in x") << u"o.cjs"_s << sheet << false << false;
        QTest::newRow("a folder of that name") << u"x/o.cjs/"_s << sheet << false << false;
        // Every row with a file in x expects the button-face background, even when the text is
        // rejected as a sheet, so the background depends on the file's presence and not on its
        // content.
        QTest::newRow("random bytes") << u"x/o.cjs"_s << QByteArray("\x01\xfe\x00\x9c{{", 6) << true << false;
        QTest::newRow("no rule at all") << u"x/o.cjs"_s << QByteArray("just some words") << true << false;
        QTest::newRow("unbalanced braces")
            << u"x/o.cjs"_s << QByteArray("QWidget { color: red; ") << true << false;
        // The sample sheet asks for a 20 pt font, yet the form must still be styled, with the font
        // part removed, as the checks below require.
        QTest::newRow("any small sheet, fonts left out") << u"x/o.cjs"_s << sheet << true << true;
        QTest::newRow("a sheet that cannot be read") << u"x/o.cjs locked"_s << sheet << true << false;
    }

    void skinIsAppliedOnlyFromAnOrdinaryFileInX()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, content);
        QFETCH(bool, buttonFace);
        QFETCH(bool, styled);
        test::FormFixture fixture;
        // The " locked" marker is only a flag and is removed before the path is built.
        const bool locked = where.endsWith(u" locked"_s);
        where.remove(u" locked"_s);
        const QString path = fixture.appDir.filePath(where);
        if (where.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
        } else if (!where.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            if (content.isEmpty())
                QVERIFY(QFile::copy(QStringLiteral(TONQUILL_SKIN), path));
            QFile file(path);
            if (!content.isEmpty())
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        if (locked) {
            // On Windows, a failure to clear the mode skips the row. Elsewhere, the check below
            // catches a failure.
            if (!QFile::setPermissions(path, {}) && NativePathStyle == PathStyle::Windows)
                QSKIP("a file's mode does not stop Windows from reading it");
            QVERIFY(!(QFile::permissions(path) & QFile::ReadOwner));
        }
        Form1* loaded = nullptr;
        {
            test::WithoutReadOverride asAnyUser;
            // Within this scope, the row is skipped if the file can still be opened, because the
            // test cannot make it unreadable on this machine.
            if (locked && QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this machine reads a file of mode 000 whatever is done");
            // The pointer carries the form out of the scope, which ends before the checks.
            loaded = &fixture.load();
        }
        Form1& form = *loaded;
        // Without a usable file in x, the window and Frame1 are white.
        const QColor expected =
            buttonFace ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
        QCOMPARE(form.palette().color(QPalette::Window), expected);
        QCOMPARE(form.Frame1->palette().color(QPalette::Window), expected);
        QCOMPARE(!form.styleSheet().isEmpty(), styled);
        // The window's fonts stay, whatever the skin says.
        QVERIFY(!form.styleSheet().contains(QRegularExpression(u"\\bfont(-[a-z]+)?\\s*:"_s)));
        // The button keeps 11.25 pt even though the sample sheet asks for 20 pt.
        QCOMPARE(form.PushButton1->font().pointSizeF(), 11.25);
    }

    // Wherever the window or its skin fixes a background, the text on it
    // stays readable under the user's theme: 4.5:1 at least (WCAG AA).
    void everyTextStandsOutFromWhatItIsDrawnOn_data()
    {
        // The rows are 3 themes × plain or skinned × 7 controls, 42 in all.
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("skinned");
        QTest::addColumn<QString>("control");
        for (const QString& theme : {u"light"_s, u"dark"_s, u"high contrast"_s})
            for (const bool skinned : {false, true})
                for (const QString& control : {u"Frame1"_s, u"PushButton1"_s, u"PushButton2"_s,
                                               u"PushButton4"_s, u"Text1"_s, u"ListView1"_s, u"splash box"_s})
                    QTest::addRow("%s, %s, %s", qPrintable(theme), skinned ? "skinned" : "plain",
                                  qPrintable(control))
                        << theme << skinned << control;
    }

    void everyTextStandsOutFromWhatItIsDrawnOn()
    {
        QFETCH(QString, theme);
        QFETCH(bool, skinned);
        QFETCH(QString, control);
        // The palette is application-wide, so it is saved here and put back before the QVERIFY2. A
        // failing check returns from the function, and this way it leaves later rows unaffected.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(themePalette(theme));
        test::FormFixture fixture;
        if (skinned) {
            QVERIFY(QDir().mkpath(fixture.appDir.filePath(u"x"_s)));
            QVERIFY(QFile::copy(QStringLiteral(TONQUILL_SKIN), fixture.appDir.filePath(u"x/o.cjs"_s)));
        }
        Form1& form = fixture.load();
        // The "splash box" is the splash window's check box, built over the fixture's settings.
        Splash splash(fixture.settings);
        QWidget* widget = control == u"splash box"_s ? static_cast<QWidget*>(splash.Check1)
                                                     : form.findChild<QWidget*>(control);
        QVERIFY(widget);
        // Polishing applies the style and any stylesheet before the palette is read.
        widget->ensurePolished();
        // The roles each control draws its text and its background with.
        auto roles = std::pair{QPalette::WindowText, QPalette::Window};
        // Buttons draw ButtonText on Button, the text box and list draw Text on Base, and anything
        // else draws WindowText on Window.
        if (qobject_cast<QPushButton*>(widget))
            roles = {QPalette::ButtonText, QPalette::Button};
        else if (control == u"Text1"_s || control == u"ListView1"_s)
            roles = {QPalette::Text, QPalette::Base};
        const QPalette used = widget->palette();
        const double ratio = lowestContrast(used.color(roles.first), used.brush(roles.second));
        QApplication::setPalette(before);
        QVERIFY2(ratio >= 4.5, qPrintable(u"contrast %1:1"_s.arg(ratio, 0, 'f', 2)));
    }
};

TONQUILL_TEST_MAIN(SkinTest)
#include "test_skin.moc"
