/*
 * Represents one column header of the accessible file list; its child number equals its column.
 * Text comes from the model's horizontal header data, and its rectangle comes from the header
 * view's section geometry in global coordinates.
 */
#include "app/FileListHeaderCell.h"

#include "app/FileListAccessible.h"
#include "app/FileListView.h"

#include <QHeaderView>

namespace tonquill {

FileListHeaderCell::FileListHeaderCell(FileListAccessible& table, int column)
    : FileListLeaf(table)
    , m_column(column)
{
}

bool FileListHeaderCell::isValid() const
{
    // Only the upper bound is checked, so a column the model has dropped makes the cell invalid.
    return m_table.isValid() && m_column < m_table.columnCount();
}

QHeaderView* FileListHeaderCell::header() const
{
    return m_table.view()->header();
}

QString FileListHeaderCell::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QAbstractItemModel* model = m_table.view()->model();
    switch (t) {
    case QAccessible::Name: {
        const QString name = model->headerData(m_column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
        // When the model gives no accessible header text, the display text stands in.
        return name.isEmpty() ? model->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString() : name;
    }
    case QAccessible::Description:
        return model->headerData(m_column, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

QRect FileListHeaderCell::rect() const
{
    if (!isValid())
        return {};
    const QHeaderView* view = header();
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    // Section positions are in header coordinates: a header origin at x 100 plus a section at 250
    // gives global x 350, spanning the full header height.
    return {origin.x() + view->sectionPosition(m_column), origin.y(), view->sectionSize(m_column), view->height()};
}

QAccessible::State FileListHeaderCell::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    // The header reads as invisible whenever its widget is hidden, as the list may hide it.
    state.invisible = !header()->testAttribute(Qt::WA_WState_Visible);
    state.disabled = !header()->isEnabled();
    return state;
}

} // namespace tonquill
