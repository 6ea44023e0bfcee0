#pragma once

#include "convert/EncoderCommand.h"

#include <QString>

class QProcess;

#include <optional>

namespace tonquill {

// A failed start returns its error number plus this (0x80040000 as int32).
inline constexpr qint32 StartErrorBase = -2147221504;

struct RunOutcome {
    enum class End { Exited, Crashed, FailedToStart, Abandoned };

    // The exit code, 128 + signal for a crash, or the start error number plus
    // StartErrorBase when the program could not be started.
    qint32 result = 0;
    End end = End::Exited;
    QString startError;
    // The end of what the program printed, for a failure's reason.
    QString output;
};

// What a start that failed with this error number says.
[[nodiscard]] RunOutcome FailedStart(int number, const QString& description);
// Refuses before forking what cannot run, so the answer comes at once and
// says why.
[[nodiscard]] std::optional<RunOutcome> CheckStartable(const QString& program);
// No console window on Windows; what the program prints on either channel
// comes back as one.
void PrepareQuietProcess(QProcess& process);
// How a finished process ended, with the end of what it printed.
[[nodiscard]] RunOutcome EndOf(const QProcess& process, const QByteArray& printed);

// Absent, below 0 or above 6 gives 6 (shown minimised).
[[nodiscard]] int SettleWindowStyle(std::optional<int> windowStyle);

// Exit codes are unsigned on Windows; they are kept bit for bit as int32.
[[nodiscard]] constexpr qint32 ToSignedExitCode(quint32 code)
{
    return static_cast<qint32>(code);
}

// Starts the program and waits for its end in a nested event loop, so the
// window stays usable and other handlers can run meanwhile. The end is noticed
// as soon as the process finishes; nothing is polled.
[[nodiscard]] RunOutcome RunAndWait(const ProcessCommand& command,
                                    std::optional<int> windowStyle = std::nullopt);

} // namespace tonquill
