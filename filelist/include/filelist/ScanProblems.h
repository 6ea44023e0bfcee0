#pragma once

#include <QSet>
#include <QStringList>

namespace tonquill {

// What a folder scan could not take in, told once after the scan.
class ScanProblems {
public:
    void addUnreadable(const QString& folder, const QString& reason);
    void addUndecodable(const QString& folder, int count);

    [[nodiscard]] bool isUnreadable(const QString& folder) const;
    [[nodiscard]] bool hasUnreadable() const { return !m_unreadable.isEmpty(); }
    [[nodiscard]] bool hasUndecodable() const { return m_undecodable > 0; }
    [[nodiscard]] bool any() const { return hasUnreadable() || hasUndecodable(); }

    // Which problems a message tells: the folder button tells the unreadable
    // folders at once and the rest at its end; a drop tells all at its end.
    enum class Part { Unreadable, Undecodable, All };
    // Each heading with its first ten folders and how many more there are.
    [[nodiscard]] QString describe(Part part = Part::All) const;
    // Each heading with every folder, for the box's "Show Details...".
    [[nodiscard]] QString details(Part part = Part::All) const;

private:
    [[nodiscard]] QString report(Part part, qsizetype foldersEach) const;

    QSet<QString> m_unreadableFolders;
    QStringList m_unreadable;
    QStringList m_undecodableFolders;
    int m_undecodable = 0;
};

} // namespace tonquill
