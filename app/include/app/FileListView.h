#pragma once

#include <QTreeView>

namespace tonquill {

class FileListModel;

// The one-column report list of input files. It passes on every key press and
// every double-click, wherever it lands, and knows its current item.
class FileListView final : public QTreeView {
    Q_OBJECT
public:
    explicit FileListView(FileListModel& model, QWidget* parent = nullptr);

    // The highlighted item goes; the next one becomes current and highlighted,
    // so Delete can go on down the list. Nothing happens without a current item.
    void RemoveCurrentItem();
    // 1-based; 0 when there is no current item.
    [[nodiscard]] int currentPosition() const;

Q_SIGNALS:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void dblClick();
    // Sent after the drop event has returned, so the program the files came
    // from is not kept waiting while folders are read.
    void oleDragDrop(const QStringList& paths);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    FileListModel& m_model;
};

} // namespace tonquill
