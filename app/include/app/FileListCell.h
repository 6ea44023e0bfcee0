#pragma once

#include "app/FileListLeaf.h"

class QModelIndex;

namespace tonquill {

// One item of the file list as assistive technology reads it: its text, its
// place, whether it is selected or current, and a toggle of its selection.
// The list's interface moves it when rows above it come or go.
class FileListCell final : public FileListLeaf,
                           public QAccessibleTableCellInterface,
                           public QAccessibleActionInterface {
public:
    FileListCell(FileListAccessible& table, int row, int column);

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] int column() const { return m_column; }
    void moveToRow(int row) { m_row = row; }

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override;
    int rowIndex() const override;
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] QModelIndex modelIndex() const;

    int m_row;
    const int m_column;
};

} // namespace tonquill
