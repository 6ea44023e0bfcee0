#pragma once

#include "convert/EncoderCommand.h"
#include "convert/RunAndWait.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

    // The file after the one at work, readied while its encoder runs and
    // handed to the helper the moment the answer comes: the next encoder then
    // starts without waiting for the window's turn.
    class FollowUp {
    public:
        virtual ~FollowUp() = default;
        virtual void prepare() = 0;
        // The next run's command, or nothing when it cannot go yet. A command
        // given here must be the next run's.
        [[nodiscard]] virtual std::optional<ProcessCommand> next(std::string_view answer) = 0;
    };

    // One helper run with these arguments and standard input, waited for in
    // a nested event loop as RunAndWait waits; its outcome is what that run
    // would give. A helper that ended without its answer is started anew
    // for the next file.
    [[nodiscard]] RunOutcome run(const ProcessCommand& guarded, FollowUp* followUp = nullptr);

private:
    [[nodiscard]] std::optional<RunOutcome> start();
    void send(const ProcessCommand& guarded);
    void abandon();

    QString m_guardPath;
    std::unique_ptr<QProcess> m_process;
    // What the helper printed past the last answer taken.
    std::string m_received;
    // The next run's job went with the last answer.
    bool m_handedOver = false;
};

} // namespace tonquill
