#include "app/FileListView.h"

#include "app/FileListAccessible.h"

#include "filelist/AddDroppedPaths.h"
#include "filelist/FileListModel.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tonquill {

namespace {

// Only local files can be dropped; the drop copies their paths and never
// moves the files themselves. The local paths, or none when it is refused.
QStringList acceptAsCopy(QDropEvent& event)
{
    const QStringList paths = DroppedLocalPaths(*event.mimeData());
    if (paths.isEmpty()) {
        event.ignore();
        return paths;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return paths;
}

} // namespace

FileListView::FileListView(FileListModel& model, QWidget* parent)
    : QTreeView(parent)
    , m_model(model)
{
    // Qt 6.4's own interface for a tree makes a new cell object each time a
    // client asks for one and keeps them all, so a screen reader's review
    // mode or an inspector walking the list grows the program without end.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&FileListAccessible::Create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setModel(&m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row has the same height, which keeps 100,000 items quick.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    // Drops are handled here, never by the view's own drag and drop.
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

int FileListView::currentPosition() const
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !selectionModel()->isSelected(current))
        return 0;
    return current.row() + 1;
}

void FileListView::RemoveCurrentItem()
{
    const int position = currentPosition();
    if (position == 0)
        return;
    m_model.removeAt(position);
    const QModelIndex next = currentIndex();
    if (next.isValid())
        selectionModel()->select(next, QItemSelectionModel::ClearAndSelect);
}

void FileListView::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyDown(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void FileListView::mousePressEvent(QMouseEvent* event)
{
    // A click on the empty area keeps the current item, so that a double-click
    // there removes it.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void FileListView::dragEnterEvent(QDragEnterEvent* event)
{
    (void)acceptAsCopy(*event);
}

void FileListView::dragMoveEvent(QDragMoveEvent* event)
{
    (void)acceptAsCopy(*event);
}

void FileListView::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void FileListView::dropEvent(QDropEvent* event)
{
    const QStringList paths = acceptAsCopy(*event);
    if (paths.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this, [this, paths] { Q_EMIT oleDragDrop(paths); }, Qt::QueuedConnection);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    Q_EMIT dblClick();
}

} // namespace tonquill
