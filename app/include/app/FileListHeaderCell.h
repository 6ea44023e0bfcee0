#pragma once

#include "app/FileListLeaf.h"

class QHeaderView;

namespace tonquill {

// A column header of the file list as assistive technology reads it.
class FileListHeaderCell final : public FileListLeaf {
public:
    FileListHeaderCell(FileListAccessible& table, int column);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;

    [[nodiscard]] int column() const { return m_column; }

private:
    [[nodiscard]] QHeaderView* header() const;

    const int m_column;
};

} // namespace tonquill
