#include "convert/RunAndWait.h"

#include "sys/Failure.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include <memory>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RunAndWait)
};

// The helper's verdict line and the end of what the encoder printed before it.
constexpr qsizetype OutputTailBytes = 8192;
#if defined(Q_OS_WIN)
constexpr unsigned long CreateNoWindow = 0x08000000; // CREATE_NO_WINDOW
#endif

} // namespace

RunOutcome FailedStart(int number, const QString& description)
{
    RunOutcome outcome;
    outcome.result = number + StartErrorBase;
    outcome.end = RunOutcome::End::FailedToStart;
    outcome.startError = description;
    return outcome;
}

std::optional<RunOutcome> CheckStartable(const QString& program)
{
    const QFileInfo info(program);
    if (program.isEmpty() || !info.exists())
        //: Why a program could not be started; %1: the program's path.
        return FailedStart(errors::FileNotFound, Words::tr("File not found: %1").arg(program));
    if (info.isDir() || !info.isExecutable())
        //: Why a program could not be started; %1: the program's path.
        return FailedStart(errors::PermissionDenied, Words::tr("Permission denied: %1").arg(program));
    return std::nullopt;
}

int SettleWindowStyle(std::optional<int> windowStyle)
{
    if (!windowStyle || *windowStyle < 0 || *windowStyle > 6)
        return 6;
    return *windowStyle;
}

void PrepareQuietProcess([[maybe_unused]] QProcess& process)
{
#if defined(Q_OS_WIN)
    // A console program started from a window program gets a console window
    // of its own unless told to run without one.
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CreateNoWindow; });
#endif
    process.setProcessChannelMode(QProcess::MergedChannels);
}

RunOutcome EndOf(const QProcess& process, const QByteArray& printed)
{
    RunOutcome outcome;
    outcome.output = QString::fromLocal8Bit(printed.right(OutputTailBytes));
    if (process.exitStatus() == QProcess::CrashExit) {
        outcome.end = RunOutcome::End::Crashed;
#if defined(Q_OS_WIN)
        // Ended by an exception: QProcess reports its status (0xC0000005, ...).
        outcome.result = ToSignedExitCode(static_cast<quint32>(process.exitCode()));
#else
        // Killed by a signal: QProcess reports the signal as the exit code; the
        // shell's 128 + signal keeps the result non-zero and recognisable.
        outcome.result = 128 + process.exitCode();
#endif
    } else {
        outcome.result = ToSignedExitCode(static_cast<quint32>(process.exitCode()));
    }
    return outcome;
}

RunOutcome RunAndWait(const ProcessCommand& command, std::optional<int> windowStyle)
{
    // POSIX starts no console window, so the settled style has nothing to
    // hide; on Windows the helper and its encoder run with no window at all.
    [[maybe_unused]] const int style = SettleWindowStyle(windowStyle);
    if (auto refused = CheckStartable(command.program))
        return *refused;

    // Heap-owned: a QProcess destructor kills its process, and an encoder must
    // be able to outlive an early return (see Abandoned below).
    auto process = std::make_unique<QProcess>();
    process->setProgram(command.program);
    process->setArguments(command.arguments);
    // No file stands between the two programs, so none can be left behind:
    // what the program is to read goes over its standard input, and what it
    // prints comes back over a pipe. The encode helper prints only once, at
    // its end, so the window is woken once per file.
    if (command.input.isEmpty())
        process->setStandardInputFile(QProcess::nullDevice());
    PrepareQuietProcess(*process);

    QEventLoop loop;
    bool ended = false;
    bool startFailed = false;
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

    // Only the end of what it prints is kept: a failure's reason is in its last lines.
    QByteArray printed;
    QObject::connect(process.get(), &QProcess::readyReadStandardOutput, &loop, [&] {
        printed += process->readAllStandardOutput();
        if (printed.size() > 2 * OutputTailBytes)
            printed.remove(0, printed.size() - OutputTailBytes);
    });

    process->start();
    if (!command.input.isEmpty()) {
        process->write(command.input);
        process->closeWriteChannel();
    }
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
        return FailedStart(errors::PathFileAccess, process->errorString());

    printed += process->readAllStandardOutput();
    return EndOf(*process, printed);
}

} // namespace tonquill
