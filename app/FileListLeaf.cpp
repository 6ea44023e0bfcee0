/*
 * Serves as the common base of the file list's accessible cells: it holds the owning table by
 * reference and reports it as their parent.
 */
#include "app/FileListLeaf.h"

#include "app/FileListAccessible.h"

namespace tonquill {

FileListLeaf::FileListLeaf(FileListAccessible& table)
    : m_table(table)
{
}

QAccessibleInterface* FileListLeaf::parent() const
{
    return &m_table;
}

} // namespace tonquill
