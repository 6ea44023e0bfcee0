#pragma once

#include <QAccessibleWidget>

#include <map>

namespace tonquill {

class FileListView;

// What assistive technology sees of the file list: the column header first,
// then one cell per item and column, numbered as the view numbers them in its
// focus and selection events. A cell is made the first time it is asked for
// and kept until its row goes, so a client that walks the list again and
// again meets the same cells instead of a new set each time.
class FileListAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit FileListAccessible(FileListView* view);
    ~FileListAccessible() override;

    // For QAccessible::installFactory: the list's own interface, none for
    // anything else.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    [[nodiscard]] FileListView* view() const;
    // The child number of the cell in row and column (both 0-based).
    [[nodiscard]] int childNumber(int row, int column) const;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    // The list selects whole items, never a column.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    // Rows from fromRow on move by the given number of rows.
    void moveRows(int fromRow, int by);
    void forgetRows(int first, int last);
    void forgetAllCells();

    // Cells and header cells made so far, by child number; the accessibility
    // cache owns them, and a client may hold their ids.
    mutable std::map<int, QAccessible::Id> m_cells;
};

} // namespace tonquill
