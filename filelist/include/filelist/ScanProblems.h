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

    // "These folders could not be read ...": the first ten and a count.
    [[nodiscard]] QString describeUnreadable() const;
    // "N names ... were skipped in: ...".
    [[nodiscard]] QString describeUndecodable() const;
    // Both, for one message after a drop.
    [[nodiscard]] QString describe() const;

private:
    QSet<QString> m_unreadableFolders;
    QStringList m_unreadable;
    QStringList m_undecodableFolders;
    int m_undecodable = 0;
};

} // namespace tonquill
