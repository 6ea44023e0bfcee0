/*
 * Represents one item cell of the accessible file list, addressed by a stored row and column
 * rather than a persistent model index, so FileListAccessible must move it when rows shift. Each
 * query first checks that the table is valid and that the model still has that row and column, and
 * returns empty values when it does not. Its one action toggles the row's selection through the
 * table's selectRow and unselectRow.
 */
#include "app/FileListCell.h"

#include "app/FileListAccessible.h"
#include "app/FileListView.h"

#include <QItemSelectionModel>

namespace tonquill {

FileListCell::FileListCell(FileListAccessible& table, int row, int column)
    : FileListLeaf(table)
    , m_row(row)
    , m_column(column)
{
}

bool FileListCell::isValid() const
{
    return m_table.isValid() && modelIndex().isValid();
}

QModelIndex FileListCell::modelIndex() const
{
    // The index is rebuilt on each call from the stored row and column, so it follows moveToRow.
    return m_table.view()->model()->index(m_row, m_column);
}

QString FileListCell::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QModelIndex index = modelIndex();
    switch (t) {
    case QAccessible::Name: {
        const QString name = index.data(Qt::AccessibleTextRole).toString();
        // When the model gives no accessible text, the display text stands in.
        return name.isEmpty() ? index.data(Qt::DisplayRole).toString() : name;
    }
    case QAccessible::Description:
        return index.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

QRect FileListCell::rect() const
{
    if (!isValid())
        return {};
    const FileListView* view = m_table.view();
    const QRect inViewport = view->visualRect(modelIndex());
    // visualRect is null for a row the view does not lay out, and that null rectangle is returned
    // as it is.
    if (inViewport.isNull())
        return inViewport;
    // The rectangle is moved from viewport coordinates to global ones.
    return inViewport.translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State FileListCell::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const FileListView* view = m_table.view();
    const QModelIndex index = modelIndex();
    // The cell counts as invisible when its global rectangle misses the view's, for example when
    // it is scrolled away.
    state.invisible = !QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).intersects(rect());
    state.selected = view->selectionModel()->isSelected(index);
    state.focused = view->selectionModel()->currentIndex() == index;
    const QVariant checkState = index.data(Qt::CheckStateRole);
    state.checked = checkState.toInt() == Qt::Checked;
    const Qt::ItemFlags flags = index.flags();
    // The cell is checkable only when the model both flags it so and supplies a check state.
    state.checkable = (flags & Qt::ItemIsUserCheckable) && checkState.isValid();
    // The selection states follow only from the item's selectable flag and the view's selection
    // mode.
    if (flags & Qt::ItemIsSelectable) {
        state.selectable = true;
        state.focusable = true;
        state.multiSelectable = view->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = view->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    return state;
}

void* FileListCell::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool FileListCell::isSelected() const
{
    return isValid() && m_table.view()->selectionModel()->isSelected(modelIndex());
}

QList<QAccessibleInterface*> FileListCell::columnHeaderCells() const
{
    // The header cell the list already has, not a new one per question.
    if (QAccessibleInterface* header = m_table.child(m_column))
        return {header};
    // The table gave no header cell for this column.
    return {};
}

int FileListCell::columnIndex() const
{
    // The cell reports -1 once its row or column has left the model.
    return isValid() ? m_column : -1;
}

int FileListCell::rowIndex() const
{
    return isValid() ? m_row : -1;
}

QAccessibleInterface* FileListCell::table() const
{
    return &m_table;
}

QStringList FileListCell::actionNames() const
{
    return {toggleAction()};
}

void FileListCell::doAction(const QString& actionName)
{
    if (actionName != toggleAction() || !isValid())
        return;
    // Unselecting can be refused in single-selection mode, so toggling the only selected row
    // leaves it selected.
    if (isSelected())
        m_table.unselectRow(m_row);
    else
        m_table.selectRow(m_row);
}

} // namespace tonquill
