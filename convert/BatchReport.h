#pragma once

#include <QList>
#include <QString>

namespace tonquill {

// What one run tells the user at its end: "Done." alone only when every file
// was converted, otherwise which files were not and why.
class BatchReport {
public:
    void succeed() { ++m_attempted; }
    void fail(const QString& input, const QString& reason);

    [[nodiscard]] bool allSucceeded() const { return m_failed.isEmpty(); }
    [[nodiscard]] int attempted() const { return m_attempted; }
    [[nodiscard]] int failed() const { return static_cast<int>(m_failed.size()); }
    [[nodiscard]] QString message() const;

private:
    struct Failed {
        QString input;
        QString reason;
    };
    int m_attempted = 0;
    QList<Failed> m_failed;
};

} // namespace tonquill
