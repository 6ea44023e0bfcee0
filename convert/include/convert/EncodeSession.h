#pragma once

#include "convert/EncoderCommand.h"
#include "convert/RunAndWait.h"

#include <QString>

#include <memory>
#include <string>

class QProcess;

namespace tonquill {

// The encode helper of one run, started once ("tonquill-encode --serve") and
// handed the files one at a time, so that a file costs no process start but
// the encoder's. Each file is seen to its end by the helper, also when
// Tonquill goes meanwhile; once its input closes (the run's end, or
// Tonquill's) it finishes the file at hand and ends.
class EncodeSession {
public:
    explicit EncodeSession(QString guardPath);
    ~EncodeSession();
    EncodeSession(const EncodeSession&) = delete;
    EncodeSession& operator=(const EncodeSession&) = delete;

    // One helper run with these arguments and standard input, waited for in
    // a nested event loop as RunAndWait waits; its outcome is what that run
    // would give. A helper that ended without its answer is started anew
    // for the next file.
    [[nodiscard]] RunOutcome run(const ProcessCommand& guarded);

private:
    [[nodiscard]] std::optional<RunOutcome> start();
    void abandon();

    QString m_guardPath;
    std::unique_ptr<QProcess> m_process;
};

} // namespace tonquill
