#include "convert/RunAndWait.h"

#include "sys/Failure.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

constexpr qsizetype OutputTailBytes = 4096;

RunOutcome failedStart(int number, const QString& description)
{
    RunOutcome outcome;
    outcome.result = number + StartErrorBase;
    outcome.end = RunOutcome::End::FailedToStart;
    outcome.startError = description;
    return outcome;
}

// Refuse before forking what cannot run, so the answer comes at once and
// says why.
std::optional<RunOutcome> checkStartable(const QString& program)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.exists())
        return failedStart(errors::FileNotFound, u"File not found: %1"_s.arg(program));
    if (info.isDir() || !info.isExecutable())
        return failedStart(errors::PermissionDenied, u"Permission denied: %1"_s.arg(program));
    return std::nullopt;
}

} // namespace

int SettleWindowStyle(std::optional<int> windowStyle)
{
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return 6;
    return *windowStyle;
}

RunOutcome RunAndWait(const ProcessCommand& command, std::optional<int> windowStyle)
{
    // POSIX starts no console window, so the settled style has nothing to hide.
    [[maybe_unused]] const int style = SettleWindowStyle(windowStyle);
    if (auto refused = checkStartable(command.program))
        return *refused;

    // Heap-owned: a QProcess destructor kills its process, and an encoder must
    // be able to outlive an early return (see Abandoned below).
    auto process = std::make_unique<QProcess>();
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
#if defined(Q_OS_UNIX)
    // If the window is closed mid-run this program ends and nobody reads the
    // pipe any more; the encoder must not die of SIGPIPE before its file is done.
    process->setChildProcessModifier([] { ::signal(SIGPIPE, SIG_IGN); });
#endif

    QByteArray tail;
    QEventLoop loop;
    bool ended = false;
    bool startFailed = false;
    QObject::connect(process.get(), &QProcess::readyReadStandardOutput, process.get(), [&] {
        tail += process->readAllStandardOutput();
        if (tail.size() > OutputTailBytes)
            tail.remove(0, tail.size() - OutputTailBytes);
    });
    QObject::connect(process.get(), &QProcess::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QObject::connect(process.get(), &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ended = startFailed = true;
            loop.quit();
        }
    });

    process->start();
    if (!ended)
        loop.exec();

    if (!ended) {
        // The loop was ended from outside (the application is quitting): leave
        // the encoder running to finish its file instead of killing it.
        process->disconnect();
        (void)process.release();
        RunOutcome outcome;
        outcome.end = RunOutcome::End::Abandoned;
        return outcome;
    }

    if (startFailed)
        return failedStart(errors::PathFileAccess, process->errorString());

    tail += process->readAllStandardOutput();
    RunOutcome outcome;
    outcome.output = QString::fromLocal8Bit(tail.right(OutputTailBytes));
    if (process->exitStatus() == QProcess::CrashExit) {
        // Killed by a signal: QProcess reports the signal as the exit code; the
        // shell's 128 + signal keeps the result non-zero and recognisable.
        outcome.end = RunOutcome::End::Crashed;
        outcome.result = 128 + process->exitCode();
    } else {
        outcome.result = ToSignedExitCode(static_cast<quint32>(process->exitCode()));
    }
    return outcome;
}

} // namespace tonquill
