/*
 * Checks that the file list's own accessibility interface reads the same as the one Qt builds for
 * the same kind of view, so a screen reader hears the same list either way. The main case shows
 * two identical lists. One is read through FileListAccessible; the other through Qt's interface,
 * obtained while that factory is removed. The same setup is applied to both, then roles, texts,
 * states, geometry and table answers are compared child by child. Two more cases check that
 * walking the list again returns the very same cell objects, and that a cell moves with its item
 * when rows are removed or inserted and disappears with it.
 */
#include "app/FileListAccessible.h"
#include "app/FileListView.h"
#include "filelist/FileListModel.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHeaderView>

#include <bit>
#include <functional>
#include <memory>

using namespace tonquill;
using namespace Qt::StringLiterals;

namespace {

using Setup = std::function<void(FileListView&, QAccessibleInterface&)>;

// A shown list of numbered takes under a column header. It must be visible and laid out so that
// item rectangles, states and hit tests have real geometry to report.
struct ShownList {
    FileListModel model;
    // Declared after the model, so the model exists when the view takes it and is destroyed only
    // after the view.
    FileListView view{model};

    explicit ShownList(int items)
    {
        model.setColumnHeader(u" WAV File(s)"_s);
        // Items are named "/music/take 1.wav" upward, and the cell names checked later rely on
        // that.
        for (int i = 1; i <= items; ++i)
            model.AddFileToList(u"/music/take %1.wav"_s.arg(i));
        view.setAccessibleName(u"WAV File(s)"_s);
        view.setAccessibleDescription(u"Drag and drop files here."_s);
        view.resize(300, 120);
        view.show();
        // Lays the items out now rather than on a later event, so the first query already sees
        // their rectangles.
        view.doItemsLayout();
    }
};

quint64 bitsOf(const QAccessible::State& state)
{
    // Comparing the raw bits makes any differing flag fail and prints both values as numbers.
    // bit_cast only compiles if QAccessible::State is exactly 64 bits wide.
    return std::bit_cast<quint64>(state);
}

// What a screen reader reads of one child, its place within the list included.
void compareChild(QAccessibleInterface& ours, QAccessibleInterface& qts, int number)
{
    QAccessibleInterface* mine = ours.child(number);
    QAccessibleInterface* theirs = qts.child(number);
    QVERIFY(mine && theirs);
    QCOMPARE(mine->role(), theirs->role());
    QCOMPARE(mine->text(QAccessible::Name), theirs->text(QAccessible::Name));
    QCOMPARE(mine->text(QAccessible::Description), theirs->text(QAccessible::Description));
    QCOMPARE(bitsOf(mine->state()), bitsOf(theirs->state()));
    // Each rectangle is taken relative to its own list's top-left, because the two windows stand
    // at different places on screen.
    QCOMPARE(mine->rect().translated(-ours.rect().topLeft()), theirs->rect().translated(-qts.rect().topLeft()));
    // The child must name our table as its parent and be found again at the same index, so a
    // reader moving up and back down lands where it started.
    QCOMPARE(mine->parent(), &ours);
    QCOMPARE(ours.indexOfChild(mine), number);
    QCOMPARE(ours.indexOfChild(mine), qts.indexOfChild(theirs));
    // Both must agree on whether the child is a cell and whether it offers actions, before the
    // cell details are compared.
    QCOMPARE(bool(mine->tableCellInterface()), bool(theirs->tableCellInterface()));
    QCOMPARE(bool(mine->actionInterface()), bool(theirs->actionInterface()));
    if (QAccessibleTableCellInterface* cell = mine->tableCellInterface()) {
        QCOMPARE(cell->rowIndex(), theirs->tableCellInterface()->rowIndex());
        QCOMPARE(cell->columnIndex(), theirs->tableCellInterface()->columnIndex());
        QCOMPARE(cell->isSelected(), theirs->tableCellInterface()->isSelected());
        // The first column-header cell of each must exist and carry the same name, which is the
        // header text a reader announces with the cell.
        QCOMPARE(cell->columnHeaderCells().value(0)->text(QAccessible::Name),
                 theirs->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name));
    }
}

} // namespace

class AccessibleListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list reads as Qt's own interface for a tree read it: the header, every
    // item's name, roles, states, places, the selection and the focus.
    void readsAsQtsOwnTreeReads_data()
    {
        QTest::addColumn<Setup>("setup");
        // The baseline: no current item and no selection.
        QTest::newRow("nothing selected") << Setup([](FileListView&, QAccessibleInterface&) {});
        // Model row 2 is the third item. Because the table's children start with the header, that
        // is child 3.
        QTest::newRow("third item current and selected") << Setup([](FileListView& view, QAccessibleInterface&) {
            view.selectionModel()->setCurrentIndex(view.model()->index(2, 0),
                                                   QItemSelectionModel::ClearAndSelect);
        });
        // Child 2 is model row 1, the second item. The toggle goes through the accessibility
        // action, as a client would send it.
        QTest::newRow("second item toggled by the client") << Setup([](FileListView&, QAccessibleInterface& table) {
            table.child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        });
        // A second toggle on an already selected item must leave both interfaces in the same
        // state, whatever that state is.
        QTest::newRow("selected item toggled again stays selected")
            << Setup([](FileListView&, QAccessibleInterface& table) {
                   table.child(3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                   table.child(3)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
               });
        // With the header hidden, the header child and column descriptions must still read alike
        // in both.
        QTest::newRow("header hidden") << Setup([](FileListView& view, QAccessibleInterface&) {
            view.header()->hide();
        });
        // Scrolling moves the later rows on screen and the first ones off, which changes states
        // and rectangles.
        QTest::newRow("scrolled to the end") << Setup([](FileListView& view, QAccessibleInterface&) {
            view.scrollToBottom();
        });
    }
    void readsAsQtsOwnTreeReads()
    {
        QFETCH(Setup, setup);
        // Our list is made while the factory is still installed.
        ShownList list(12);
        // Qt's own interface, made while the list's factory stands aside.
        QAccessible::removeFactory(&FileListAccessible::Create);
        const auto reference = std::make_unique<ShownList>(12);
        QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(&reference->view);
        QAccessible::installFactory(&FileListAccessible::Create);
        QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&list.view);
        // These two checks make sure the comparison is really ours against Qt's and not one
        // interface against itself.
        QVERIFY(dynamic_cast<FileListAccessible*>(ours));
        QVERIFY(!dynamic_cast<FileListAccessible*>(qts));

        // The same setup runs on both lists before anything is read.
        setup(list.view, *ours);
        setup(reference->view, *qts);

        QCOMPARE(ours->role(), qts->role());
        QCOMPARE(ours->text(QAccessible::Name), qts->text(QAccessible::Name));
        QCOMPARE(ours->text(QAccessible::Description), qts->text(QAccessible::Description));
        QCOMPARE(bitsOf(ours->state()), bitsOf(qts->state()));
        QCOMPARE(ours->childCount(), qts->childCount());
        for (int number = 0; number < ours->childCount(); ++number) {
            compareChild(*ours, *qts, number);
            // Stops at the first child that differs, so one difference does not repeat through
            // every later child.
            if (QTest::currentTestFailed())
                return;
        }
        QAccessibleTableInterface* table = ours->tableInterface();
        QAccessibleTableInterface* qtsTable = qts->tableInterface();
        QVERIFY(table && qtsTable);
        QCOMPARE(table->rowCount(), qtsTable->rowCount());
        QCOMPARE(table->columnCount(), qtsTable->columnCount());
        QCOMPARE(table->columnDescription(0), qtsTable->columnDescription(0));
        QCOMPARE(table->selectedRows(), qtsTable->selectedRows());
        QCOMPARE(table->selectedCellCount(), qtsTable->selectedCellCount());
        // Children count the header first, so cell (4, 0) is child 5.
        QCOMPARE(table->cellAt(4, 0), ours->child(5));
        const auto nameOf = [](QAccessibleInterface* child) {
            return child ? child->text(QAccessible::Name) : u"(none)"_s;
        };
        QCOMPARE(nameOf(ours->focusChild()), nameOf(qts->focusChild()));
        // The centre of the first item in global coordinates, as a screen reader's hit test passes
        // it. It must land on child 1, the first row after the header.
        const QPoint onFirstItem = list.view.viewport()->mapToGlobal(list.view.visualRect(list.model.index(0, 0)).center());
        QCOMPARE(nameOf(ours->childAt(onFirstItem.x(), onFirstItem.y())), nameOf(ours->child(1)));
    }

    // A client that walks the list again and again meets the cells it met
    // before; nothing new is made for it.
    void walkingAgainMeetsTheSameCells()
    {
        // With 50 items most rows lie below the 120-pixel view, so the walk also covers cells of
        // rows that are not shown.
        ShownList list(50);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list.view);
        QList<QAccessibleInterface*> firstWalk;
        for (int number = 0; number < table->childCount(); ++number)
            firstWalk.append(table->child(number));
        for (int walk = 0; walk < 3; ++walk) {
            for (int number = 0; number < table->childCount(); ++number)
                QCOMPARE(table->child(number), firstWalk.at(number));
        }
        // The header cell a row lists is the table's child 0, the same object the first walk met.
        QCOMPARE(table->child(7)->tableCellInterface()->columnHeaderCells().value(0), firstWalk.at(0));
        // Row 9 is child 10, again the object met before.
        QCOMPARE(table->tableInterface()->cellAt(9, 0), firstWalk.at(10));
    }

    // A cell follows its item when items before it go, and goes with its item.
    void cellsFollowTheirItemsAndGoWithThem_data()
    {
        QTest::addColumn<std::function<void(FileListModel&)>>("change");
        QTest::addColumn<QList<int>>("kept");
        // removeAt takes positions from 1, so 2 removes the second take. The kept list names the
        // surviving takes in their new order.
        QTest::newRow("second of five removed") << std::function([](FileListModel& m) { m.removeAt(2); })
                                                << QList<int>{1, 3, 4, 5};
        // Position 5 is the last of five.
        QTest::newRow("last removed") << std::function([](FileListModel& m) { m.removeAt(5); })
                                      << QList<int>{1, 2, 3, 4};
        // Clearing leaves no takes, so every cell must go.
        QTest::newRow("list cleared") << std::function([](FileListModel& m) { m.clear(); }) << QList<int>{};
        // Appending leaves all five earlier cells at their rows.
        QTest::newRow("one added") << std::function([](FileListModel& m) { m.AddFileToList(u"/new.wav"_s); })
                                   << QList<int>{1, 2, 3, 4, 5};
    }
    void cellsFollowTheirItemsAndGoWithThem()
    {
        QFETCH(std::function<void(FileListModel&)>, change);
        QFETCH(QList<int>, kept);
        ShownList list(5);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&list.view);
        // Ids are kept rather than pointers, so a deleted cell shows up as a failed lookup instead
        // of a dangling pointer.
        QList<QAccessible::Id> cells;
        // Children start with the header, so row r is child r + 1.
        for (int row = 0; row < 5; ++row)
            cells.append(QAccessible::uniqueId(table->child(row + 1)));

        // Without a screen reader the view sends nothing; these are the
        // changes it reports to the list's interface when one is connected.
        const auto report = [&](QAccessibleTableModelChangeEvent::ModelChangeType type, int first, int last) {
            QAccessibleTableModelChangeEvent event(&list.view, type);
            event.setFirstRow(first);
            event.setLastRow(last);
            // Passed to the table interface directly, in place of the update the view would send
            // to a connected reader.
            table->tableInterface()->modelChange(&event);
        };
        // rowsRemoved and rowsInserted fire after the model has changed, so the interface learns
        // of it with the new rows already in place.
        connect(&list.model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex&, int first, int last) {
            report(QAccessibleTableModelChangeEvent::RowsRemoved, first, last);
        });
        connect(&list.model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex&, int first, int last) {
            report(QAccessibleTableModelChangeEvent::RowsInserted, first, last);
        });
        // Runs the row's change. The handlers above report it to the interface within this call.
        change(list.model);

        for (int item = 1; item <= 5; ++item) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(cells.at(item - 1));
            // An item's index in kept is its new row; -1 means it was removed.
            const int row = static_cast<int>(kept.indexOf(item));
            if (row < 0) {
                // The id must no longer resolve, which shows the cell was deleted together with
                // its item.
                QVERIFY2(!cell, qPrintable(u"the cell of take %1 outlived its item"_s.arg(item)));
                continue;
            }
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), u"/music/take %1.wav"_s.arg(item));
            // Checked both ways: the cell reports its new row, and that row gives back the same
            // cell.
            QCOMPARE(table->indexOfChild(cell), row + 1);
            QCOMPARE(table->child(row + 1), cell);
        }
        // One child per remaining item plus the header.
        QCOMPARE(table->childCount(), list.model.count() + 1);
    }
};

// Runs the test object with the environment isolated before the application starts.
TONQUILL_TEST_MAIN(AccessibleListTest)
#include "test_accessible_list.moc"
