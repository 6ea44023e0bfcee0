/*
 * Tests the file list at three levels: FileListModel on its own, the form's list view with its
 * keyboard, mouse and clear-button removal, and AddFilesFromOpenDialog fed by a scripted desktop.
 * test::FormFixture loads the form with a scripted desktop that records messages and dialog
 * requests instead of showing anything. Most tests end by checking that no message was shown.
 * test::ListTexts reads the item texts back in list order, so every comparison checks both content
 * and order.
 */
#include "app/FileListView.h"
#include "filelist/AddFromOpenDialog.h"
#include "filelist/FileListModel.h"
#include "support/FormFixture.h"
#include "support/ListTexts.h"
#include "support/TestMain.h"
#include "sys/Failure.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {
// Positions are 1-based, as in the model's own API, so row = position − 1. ClearAndSelect makes
// the item both the current item and the only selected one, which is what Delete acts on.
void select(Form1& form, int position)
{
    const QModelIndex index = form.fileList().index(position - 1);
    form.ListView1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}
} // namespace

class FileListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modelKeepsTextsInOrderWithDuplicates()
    {
        FileListModel model;
        // The tester checks the model's structural rules after every change it signals and reports
        // a breach as a QtTest failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Paths are kept exactly as given. The duplicate, the doubled backslash and the path that
        // does not exist are neither normalised, checked nor dropped, and each add emits one
        // insertion.
        for (const QString& path : {u"C:\\a.wav"_s, u"C:\\\\b.wav"_s, u"C:\\a.wav"_s, u"/missing/x.txt"_s})
            model.AddFileToList(path);
        QCOMPARE(inserted.size(), 4);
        QCOMPARE(test::ListTexts(model),
                 (QStringList{u"C:\\a.wav"_s, u"C:\\\\b.wav"_s, u"C:\\a.wav"_s, u"/missing/x.txt"_s}));
        // removeAt is 1-based: from a, b, a, x it removes the doubled-backslash b. The second a
        // moves up to position 2, which the next line checks.
        model.removeAt(2);
        QCOMPARE(model.itemText(2), u"C:\\a.wav"_s);
        // A second clear on an empty list must emit nothing. That gives two removals in all, one
        // from removeAt and one from the first clear, and never a model reset.
        model.clear();
        model.clear();
        QCOMPARE(model.count(), 0);
        QCOMPARE(removed.size(), 2);
        QCOMPARE(reset.size(), 0);
        // Asking for an item of an empty list throws Failure instead of returning an empty text.
        QVERIFY_THROWS_EXCEPTION(Failure, (void)model.itemText(1));
    }

    void deleteWithAnyModifiersRemovesTheCurrentItem_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("ctrl alt shift") << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }

    void deleteWithAnyModifiersRemovesTheCurrentItem()
    {
        // Modifiers travel as int in the data table and are turned back into Qt::KeyboardModifiers
        // for the key press.
        QFETCH(int, modifiers);
        test::FormFixture fixture;
        Form1& form = fixture.load();
        for (const QString& path : {u"/a.wav"_s, u"/b.wav"_s, u"/c.wav"_s})
            form.fileList().AddFileToList(path);
        // Makes /b.wav current, so the first Delete must remove the middle item whatever modifiers
        // are held.
        select(form, 2);
        QTest::keyClick(form.ListView1, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(test::ListTexts(form.fileList()), (QStringList{u"/a.wav"_s, u"/c.wav"_s}));
        // The item that moved up is current now, so Delete goes on down the list.
        QTest::keyClick(form.ListView1, Qt::Key_Delete);
        QCOMPARE(test::ListTexts(form.fileList()), QStringList{u"/a.wav"_s});
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void otherKeysAndNoSelectionRemoveNothing()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        form.fileList().AddFileToList(u"/a.wav"_s);
        form.fileList().AddFileToList(u"/b.wav"_s);
        // With items added but none made current or selected, Delete must do nothing. After that,
        // clearing the selection and pressing Delete again must also do nothing.
        QTest::keyClick(form.ListView1, Qt::Key_Delete);
        form.ListView1->clearSelection();
        QTest::keyClick(form.ListView1, Qt::Key_Delete);
        select(form, 1);
        // Even with an item current, Backspace and other keys do not remove it; only Delete and a
        // double-click do.
        QTest::keyClick(form.ListView1, Qt::Key_Backspace);
        QTest::keyClick(form.ListView1, Qt::Key_X);
        QCOMPARE(form.fileList().count(), 2);
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void doubleClickOnEmptyAreaRemovesTheCurrentItem()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        // The window must be shown and exposed so the viewport has real geometry for the mouse
        // events.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.fileList().AddFileToList(u"/a.wav"_s);
        form.fileList().AddFileToList(u"/b.wav"_s);
        select(form, 1);
        QWidget* viewport = form.ListView1->viewport();
        // A real double-click starts with a single click, which must not lose the current item.
        const QPoint empty(20, viewport->height() - 5);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
        // /a.wav was current and is the one removed.
        QCOMPARE(test::ListTexts(form.fileList()), QStringList{u"/b.wav"_s});
    }

    void clearListEmptiesAndIsQuietWhenEmpty()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        // Clicking clear on an empty list must show no message.
        form.PushButton8->click();
        for (int i = 0; i < 5; ++i)
            form.fileList().AddFileToList(u"/x.wav"_s);
        form.PushButton8->click();
        QCOMPARE(form.fileList().count(), 0);
        QVERIFY(fixture.desktop.messages.isEmpty());
    }

    void openDialogAddsEveryChosenFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected");
        // A multi-file answer is the folder followed by each file name, separated by NUL
        // characters. A single path is a one-file answer, and an empty answer is a cancel.
        const QChar nul(0);
        QTest::newRow("cancel") << QString() << QStringList();
        QTest::newRow("one file as given") << u"C:\\Music\\a.wav"_s << QStringList{u"C:\\Music\\a.wav"_s};
        // A single-file answer keeps its text even with a doubled separator; only multi-file
        // answers are joined.
        QTest::newRow("one file in a root keeps its text")
            << u"C:\\\\a.wav"_s << QStringList{u"C:\\\\a.wav"_s};
        // Traced: C:\Music, then a.wav, b.wav and c.wav, each joined to the folder with one
        // backslash.
        QTest::newRow("three in a folder")
            << u"C:\\Music"_s + nul + u"a.wav"_s + nul + u"b.wav"_s + nul + u"c.wav"_s
            << QStringList{u"C:\\Music\\a.wav"_s, u"C:\\Music\\b.wav"_s, u"C:\\Music\\c.wav"_s};
        QTest::newRow("two in a drive root")
            << u"D:\\"_s + nul + u"x.wav"_s + nul + u"y.wav"_s << QStringList{u"D:\\x.wav"_s, u"D:\\y.wav"_s};
        // A share prefix with its leading double backslash is kept as is, and names are joined
        // after it.
        QTest::newRow("network share unchanged")
            << u"\\\\srv\\m"_s + nul + u"a.wav"_s + nul + u"b.wav"_s
            << QStringList{u"\\\\srv\\m\\a.wav"_s, u"\\\\srv\\m\\b.wav"_s};
    }

    void openDialogAddsEveryChosenFile()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        test::ScriptedDesktop desktop;
        desktop.openFileAnswers = {answer};
        FileListModel list;
        CommonDialog dialog;
        // PathStyle::Windows fixes the joining rules, so the Windows answers are joined the same
        // way on any host.
        AddFilesFromOpenDialog(dialog, desktop, list, {}, PathStyle::Windows);
        QCOMPARE(test::ListTexts(list), expected);
        QVERIFY(desktop.messages.isEmpty());
        // Checks the request sent to the open dialog: title, filter, flags and maximum file-name
        // buffer size, compared as exact values.
        const OpenFileRequest& request = desktop.openFileRequests.first();
        QCOMPARE(request.title, u"Add File(s) - Hold Ctrl or Shift to select multiple files"_s);
        QCOMPARE(request.filter, u"Wav Files (*.wav)|*.wav|"_s);
        QCOMPARE(request.flags, 2621953);
        QCOMPARE(request.maxFileSize, 30000);
    }

    void openDialogAddsAgainWhatIsListedAlready()
    {
        test::FormFixture fixture;
        Form1& form = fixture.load();
        // The dialog answers in the system's own separators.
        const auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
        fixture.desktop.openFileAnswers = {native(u"/m/a.wav"_s),
                                           native(u"/m"_s) + QChar(0) + u"a.wav"_s + QChar(0) + u"b.wav"_s};
        form.PushButton1->click();
        // Two clicks use the two queued answers in turn. /m/a.wav is added again by the second
        // answer because the list keeps duplicates.
        form.PushButton1->click();
        QCOMPARE(test::ListTexts(form.fileList()),
                 (QStringList{native(u"/m/a.wav"_s), native(u"/m/a.wav"_s), native(u"/m/b.wav"_s)}));
    }
};

TONQUILL_TEST_MAIN(FileListTest)
#include "test_filelist.moc"
