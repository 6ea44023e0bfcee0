/*
 * Presents a FileListView to accessibility clients as a table whose children are cached cell
 * objects. The header row comes first, then one cell per item and column, numbered row by row.
 * Each cell is created on first request, registered with QAccessible and kept in m_cells by child
 * number, so repeated queries reuse one object. Row insertions and removals shift or delete cached
 * cells so their numbers keep matching rows, and any other structural change drops them all.
 * Selection queries and row selection go straight to the view's selection model.
 */
#include "app/FileListAccessible.h"

#include "app/FileListCell.h"
#include "app/FileListHeaderCell.h"
#include "app/FileListView.h"

#include <QHeaderView>

#include <vector>

namespace tonquill {

FileListAccessible::FileListAccessible(FileListView* view)
    : QAccessibleWidget(view, QAccessible::Tree)
{
}

FileListAccessible::~FileListAccessible()
{
    forgetAllCells();
}

QAccessibleInterface* FileListAccessible::Create(const QString& className, QObject* object)
{
    // For any other class this returns null, so Qt falls back to its own interface.
    if (className != QLatin1StringView(FileListView::staticMetaObject.className()))
        return nullptr;
    return new FileListAccessible(static_cast<FileListView*>(object));
}

FileListView* FileListAccessible::view() const
{
    return static_cast<FileListView*>(widget());
}

// With 3 columns, row 0 column 1 is child (0+1)*3+1 = 4. Children 0 to 2 are the header cells.
int FileListAccessible::childNumber(int row, int column) const
{
    // The header comes first, even while it is hidden, as in the view's events.
    return (row + 1) * columnCount() + column;
}

QAccessible::Role FileListAccessible::role() const
{
    return QAccessible::Tree;
}

QString FileListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return view()->accessibleDescription();
    return view()->accessibleName();
}

int FileListAccessible::childCount() const
{
    // The +1 counts the header row.
    return (rowCount() + 1) * columnCount();
}

QAccessibleInterface* FileListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto made = m_cells.find(index); made != m_cells.end())
        return QAccessible::accessibleInterface(made->second);
    // The cache is filled from this const accessor, and cells keep a non-const reference to the
    // table.
    auto& table = const_cast<FileListAccessible&>(*this);
    const int columns = columnCount();
    // Numbers below the column count are header cells. Otherwise, with 3 columns, number 7 becomes
    // row 7/3-1 = 1 and column 7%3 = 1.
    QAccessibleInterface* cell = index < columns
                                     ? static_cast<QAccessibleInterface*>(new FileListHeaderCell(table, index))
                                     : new FileListCell(table, index / columns - 1, index % columns);
    // QAccessible owns the registered object. Only its Id is kept, and the object is freed later
    // through deleteAccessibleInterface.
    m_cells.emplace(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int FileListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A cell whose row has left the model reports -1 rather than a stale number.
    if (const auto* cell = dynamic_cast<const FileListCell*>(child); cell && cell->table() == this)
        return cell->isValid() ? childNumber(cell->row(), cell->column()) : -1;
    // Header cells come first, so a header's child number is its column.
    if (const auto* header = dynamic_cast<const FileListHeaderCell*>(child); header && header->parent() == this)
        return header->column();
    return -1;
}

QAccessibleInterface* FileListAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    QHeaderView* header = view()->header();
    if (header->isVisible() && header->rect().contains(header->mapFromGlobal(global))) {
        const int column = header->logicalIndexAt(header->mapFromGlobal(global));
        // logicalIndexAt gives -1 past the last section.
        return column < 0 ? nullptr : child(column);
    }
    // x and y are global screen points; the view resolves them against its viewport.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(global));
    return index.isValid() ? child(childNumber(index.row(), index.column())) : nullptr;
}

QAccessibleInterface* FileListAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(childNumber(current.row(), current.column())) : nullptr;
}

void* FileListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

QAccessibleInterface* FileListAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(childNumber(row, column));
}

int FileListAccessible::selectedCellCount() const
{
    // This counts selected cells, one per column of each selected row, not rows.
    return static_cast<int>(view()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> FileListAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : view()->selectionModel()->selectedIndexes())
        cells.append(child(childNumber(index.row(), index.column())));
    return cells;
}

QString FileListAccessible::columnDescription(int column) const
{
    return view()->model()->headerData(column, Qt::Horizontal).toString();
}

int FileListAccessible::selectedRowCount() const
{
    return static_cast<int>(view()->selectionModel()->selectedRows().size());
}

int FileListAccessible::columnCount() const
{
    return view()->model()->columnCount();
}

int FileListAccessible::rowCount() const
{
    return view()->model()->rowCount();
}

QList<int> FileListAccessible::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : view()->selectionModel()->selectedRows())
        rows.append(index.row());
    return rows;
}

bool FileListAccessible::isRowSelected(int row) const
{
    // The empty parent index means top-level rows, the only kind this list has.
    return view()->selectionModel()->isRowSelected(row, {});
}

bool FileListAccessible::selectRow(int row)
{
    const QModelIndex index = view()->model()->index(row, 0);
    if (!index.isValid() || view()->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    // In single-selection mode the old row is cleared first, so just one row stays selected.
    if (view()->selectionMode() == QAbstractItemView::SingleSelection)
        view()->clearSelection();
    view()->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

bool FileListAccessible::unselectRow(int row)
{
    const QModelIndex index = view()->model()->index(row, 0);
    if (!index.isValid())
        return false;
    // With one item at most selected, a user has no way to select none.
    if (view()->selectionMode() == QAbstractItemView::SingleSelection && selectedRowCount() == 1)
        return false;
    // Only the row's first index is passed, and the Rows flag widens the deselection to the whole
    // row.
    view()->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

void FileListAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    switch (event->modelChangeType()) {
    case QAccessibleTableModelChangeEvent::DataChanged:
        // Changed data moves no cells, because cells read their text from the model each time.
        return;
    case QAccessibleTableModelChangeEvent::RowsInserted:
        // For rows inserted at 2..4, every cached cell from row 2 on moves down by 3 rows.
        moveRows(event->firstRow(), event->lastRow() - event->firstRow() + 1);
        return;
    case QAccessibleTableModelChangeEvent::RowsRemoved:
        // For rows 2..4 removed, their cells are deleted first, then cells from row 5 on move by
        // 2-4-1 = -3 rows.
        forgetRows(event->firstRow(), event->lastRow());
        moveRows(event->lastRow() + 1, event->firstRow() - event->lastRow() - 1);
        return;
    default:
        // Resets and column changes cannot be mapped onto old numbers, so every cell is dropped
        // and clients ask again.
        forgetAllCells();
        return;
    }
}

void FileListAccessible::moveRows(int fromRow, int by)
{
    const int columns = columnCount();
    // The map is ordered by child number, so everything from this key on belongs to rows at or
    // past fromRow.
    const auto first = m_cells.lower_bound(childNumber(fromRow, 0));
    // The entries are copied out before erasing, because the shifted keys can collide with keys
    // still in the map.
    const std::vector<std::pair<int, QAccessible::Id>> moving(first, m_cells.end());
    m_cells.erase(first, m_cells.end());
    for (const auto& [number, id] : moving) {
        // Past the header, every child is an item's cell.
        if (auto* cell = static_cast<FileListCell*>(QAccessible::accessibleInterface(id))) {
            // The cell's own row and its key move together, so childNumber(row, column) keeps
            // finding it.
            cell->moveToRow(cell->row() + by);
            // A shift of one row moves the key by one column count.
            m_cells.emplace(number + by * columns, id);
        }
    }
}

void FileListAccessible::forgetRows(int first, int last)
{
    const auto from = m_cells.lower_bound(childNumber(first, 0));
    // The half-open range runs from the first child of row first to the first child of row last+1.
    const auto to = m_cells.lower_bound(childNumber(last + 1, 0));
    for (auto cell = from; cell != to; ++cell)
        QAccessible::deleteAccessibleInterface(cell->second);
    m_cells.erase(from, to);
}

void FileListAccessible::forgetAllCells()
{
    // The destructor also runs this, so no registered cell outlives the table it references.
    for (const auto& [number, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}

} // namespace tonquill
