#include "app/Skin.h"
#include "support/FormFixture.h"
#include "support/TestMain.h"
#include "support/WithoutReadOverride.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>

using namespace tonquill;
using namespace Qt::StringLiterals;

class SkinTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QTest::newRow("random bytes") << u"x/o.cjs"_s << QByteArray("\x01\xfe\x00\x9c{{", 6) << true << false;
        QTest::newRow("no rule at all") << u"x/o.cjs"_s << QByteArray("just some words") << true << false;
        QTest::newRow("unbalanced braces")
            << u"x/o.cjs"_s << QByteArray("QWidget { color: red; ") << true << false;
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
        if (locked)
            QVERIFY(QFile::setPermissions(path, {}));
        Form1* loaded = nullptr;
        {
            test::WithoutReadOverride asAnyUser;
            if (locked && QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this machine reads a file of mode 000 whatever is done");
            loaded = &fixture.load();
        }
        Form1& form = *loaded;
        const QColor expected =
            buttonFace ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
        QCOMPARE(form.palette().color(QPalette::Window), expected);
        QCOMPARE(form.Frame1->palette().color(QPalette::Window), expected);
        QCOMPARE(!form.styleSheet().isEmpty(), styled);
        // The design's fonts stay, whatever the skin says.
        QVERIFY(!form.styleSheet().contains(QRegularExpression(u"\\bfont(-[a-z]+)?\\s*:"_s)));
        QCOMPARE(form.PushButton1->font().pointSizeF(), 11.25);
    }
};

TONQUILL_TEST_MAIN(SkinTest)
#include "test_skin.moc"
