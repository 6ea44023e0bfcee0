#pragma once

#include <QList>
#include <QString>

namespace tonquill {

// What one run tells the user at its end: "Done." alone only when every file
// was converted under its own name, otherwise which files got another name
// and which could not be converted, and why.
class BatchReport {
public:
    void succeed() { ++m_attempted; }
    void fail(const QString& input, const QString& reason);
    // Why a file was written under another name than its own.
    enum class Renamed {
        RefusedByDrive, // the output drive cannot hold its name
        TakenInThisRun, // another file of the run was written under it
    };
    // The input was converted, but written as writtenAs.
    void rename(const QString& input, const QString& writtenAs, Renamed why = Renamed::RefusedByDrive);

    [[nodiscard]] bool allSucceeded() const { return m_failed.isEmpty(); }
    [[nodiscard]] bool anyRenamed() const { return !m_renamed.isEmpty(); }
    // "Done." and, when some file failed or was renamed, the first of them
    // with their reasons.
    [[nodiscard]] QString message() const;
    // Every failed and renamed file, one a line as "path: reason", for the
    // user to read and copy in full; empty when all went well.
    [[nodiscard]] QString details() const;

private:
    [[nodiscard]] QString renamedHeading() const;
    [[nodiscard]] QString failedHeading() const;

    struct Entry {
        QString input;
        QString text;
    };
    [[nodiscard]] bool renamedFor(Renamed why) const;
    [[nodiscard]] QList<Entry> renamedEntries() const;

    int m_attempted = 0;
    QList<Renamed> m_renamedFor;
    QList<Entry> m_renamed;
    QList<Entry> m_failed;
};

} // namespace tonquill
