#pragma once

#include <QString>

namespace tonquill {

// An MP3 that lies under the output name before the encoder runs. It is moved
// aside to a hidden name in the same folder (a rename: no copy, no extra
// space, also on a full disk), so the encoder never truncates it. A good run
// drops it; a failed run gets it back byte for byte, and what the failed run
// wrote goes.
class EarlierOutput {
public:
    explicit EarlierOutput(QString outputPath);
    ~EarlierOutput();
    EarlierOutput(const EarlierOutput&) = delete;
    EarlierOutput& operator=(const EarlierOutput&) = delete;

    // False when an earlier file is there and could not be moved aside; the
    // encoder must not run then.
    [[nodiscard]] bool isSafe() const { return m_safe; }
    [[nodiscard]] const QString& keptPath() const { return m_keptPath; }

    // The run succeeded: the earlier file is no longer needed.
    void dropEarlier();
    // The run failed: remove what it wrote and put the earlier file back.
    void restoreEarlier();
    // The program is ending with the encoder still at work: leave both as
    // they are, since the encoder may yet finish its file.
    void leaveAsIs() { m_settled = true; }

private:
    QString m_outputPath;
    QString m_keptPath;
    bool m_safe = true;
    bool m_settled = false;
};

} // namespace tonquill
