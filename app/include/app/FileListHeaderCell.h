#pragma once

#include <QAccessibleInterface>

class QHeaderView;

namespace tonquill {

class FileListAccessible;

// A column header of the file list as assistive technology reads it.
class FileListHeaderCell final : public QAccessibleInterface {
public:
    FileListHeaderCell(FileListAccessible& table, int column);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;

    [[nodiscard]] int column() const { return m_column; }

private:
    [[nodiscard]] QHeaderView* header() const;

    FileListAccessible& m_table;
    const int m_column;
};

} // namespace tonquill
