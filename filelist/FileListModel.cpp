/*
 * Holds the file list as plain strings for Qt views. Public positions are 1-based and checked,
 * throwing a Failure outside 1 to count(), while model rows are 0-based. Each insertion and
 * removal is wrapped in the begin and end calls that keep attached views in step.
 */
#include "filelist/FileListModel.h"

#include "sys/Failure.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FileListModel)
};
// Both 0 and count()+1 are rejected, so an empty list rejects every position.
void checkPosition(int position, int count)
{
    if (position < 1 || position > count)
        throw Failure(errors::SubscriptOutOfRange, Words::tr("Index out of bounds"));
}
} // namespace

void FileListModel::AddFileToList(const QString& path)
{
    AddFilesToList({path});
}

void FileListModel::AddFilesToList(const QStringList& paths)
{
    // With no paths, the range given to beginInsertRows would end before it starts, so nothing is
    // told.
    if (paths.isEmpty())
        return;
    // New rows follow the last one: with 3 items and 2 paths, rows 3 to 4 are inserted.
    const int row = count();
    beginInsertRows({}, row, row + static_cast<int>(paths.size()) - 1);
    m_items.append(paths);
    endInsertRows();
}

QString FileListModel::itemText(int position) const
{
    checkPosition(position, count());
    return m_items.at(position - 1);
}

void FileListModel::removeAt(int position)
{
    checkPosition(position, count());
    beginRemoveRows({}, position - 1, position - 1);
    m_items.removeAt(position - 1);
    endRemoveRows();
}

void FileListModel::clear()
{
    // Removing rows 0 to -1 is no valid range, so clearing an empty list tells the views nothing.
    if (m_items.isEmpty())
        return;
    beginRemoveRows({}, 0, count() - 1);
    m_items.clear();
    endRemoveRows();
}

void FileListModel::setColumnHeader(const QString& text)
{
    m_header = text;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has rows only under the root; any valid parent has none.
    return parent.isValid() ? 0 : count();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    // Indexes that belong to another model or lie out of range return an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return m_items.at(index.row());
    return {};
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_header;
    return {};
}

} // namespace tonquill
