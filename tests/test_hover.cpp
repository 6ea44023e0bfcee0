/*
 * Checks the pointer rule of the main window by moving the mouse over each control on a shown
 * window. A button switches the pointer to the custom hand, while the window, list, frame and text
 * box switch back to the default arrow. The hourglass survives every move, and the progress bar
 * leaves any shape as it was. Each row sets a starting shape, moves to the point from pointOver
 * and checks both the form's reported shape and the text box's cursor.
 */
#include "app/FileListView.h"
#include "support/FormFixture.h"
#include "support/TestMain.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

// A point over the control as the user would reach it, in the window's coordinates.
QPoint pointOver(Form1& form, const QString& control)
{
    // A point near the window's corner, over no control.
    if (control == u"Form"_s)
        return {3, 3};
    if (control == u"Frame1"_s) // the frame's own area, below the text box
        return form.Frame1->mapTo(&form, QPoint(4, form.Frame1->height() - 3));
    auto* widget = form.findChild<QWidget*>(control);
    // The list view receives mouse moves on its viewport, so the viewport's centre is used.
    if (control == u"ListView1"_s)
        widget = form.ListView1->viewport();
    // mouseMove takes coordinates relative to the form, hence the mapping.
    return widget->mapTo(&form, widget->rect().center());
}

} // namespace

class HoverTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pointerFollowsTheHoverRule_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<PointerShape>("before");
        QTest::addColumn<PointerShape>("after");
        const auto def = PointerShape::Default, hand = PointerShape::Custom, wait = PointerShape::Hourglass;
        for (const char* button :
             {"PushButton1", "PushButton2", "PushButton3", "PushButton4", "PushButton8", "PushButton9"}) {
            QTest::addRow("%s gives the hand", button) << QString::fromLatin1(button) << def << hand;
            QTest::addRow("%s keeps the hourglass", button) << QString::fromLatin1(button) << wait << wait;
        }
        for (const char* plain : {"Form", "ListView1", "Frame1", "Text1"}) {
            QTest::addRow("%s gives the arrow", plain) << QString::fromLatin1(plain) << hand << def;
            QTest::addRow("%s keeps the hourglass", plain) << QString::fromLatin1(plain) << wait << wait;
        }
        // Over the progress bar no change happens, whatever the starting shape.
        QTest::newRow("ProgressBar1 keeps the hand") << u"ProgressBar1"_s << hand << hand;
        QTest::newRow("ProgressBar1 keeps the arrow") << u"ProgressBar1"_s << def << def;
    }

    void pointerFollowsTheHoverRule()
    {
        QFETCH(QString, control);
        QFETCH(PointerShape, before);
        QFETCH(PointerShape, after);
        test::FormFixture fixture;
        Form1& form = fixture.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setPointerShape(before);
        const QPoint at = pointOver(form, control);
        QTest::mouseMove(&form, at);
        QCOMPARE(form.pointerShape(), after);
        // One shape for the window and its controls; the text box keeps its I-beam only by default.
        const Qt::CursorShape text = after == PointerShape::Default     ? Qt::IBeamCursor
                                     : after == PointerShape::Hourglass ? Qt::WaitCursor
                                                                        : form.cursor().shape();
        QCOMPARE(form.Text1->cursor().shape(), text);
    }
};

TONQUILL_TEST_MAIN(HoverTest)
#include "test_hover.moc"
