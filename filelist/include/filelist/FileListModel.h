#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace tonquill {

// The input files of the next conversion: texts only, in the order added,
// duplicates allowed, nothing checked. Positions in the API are 1-based.
class FileListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void AddFileToList(const QString& path);
    // The same as adding each in turn, told to the views as one insertion.
    void AddFilesToList(const QStringList& paths);
    [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
    // Throws a Failure when position is not between 1 and count().
    [[nodiscard]] QString itemText(int position) const;
    void removeAt(int position);
    void clear();

    void setColumnHeader(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_items;
    QString m_header;
};

} // namespace tonquill
