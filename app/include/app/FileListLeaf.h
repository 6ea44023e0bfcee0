#pragma once

#include <QAccessibleInterface>

namespace tonquill {

class FileListAccessible;

// What the file list's header cells and item cells share: they belong to the
// list's interface, are no widget of their own, have no children and are not
// edited in place.
class FileListLeaf : public QAccessibleInterface {
public:
    explicit FileListLeaf(FileListAccessible& table);

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    FileListAccessible& m_table;
};

} // namespace tonquill
