#pragma once

#include <QFile>
#include <QString>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <csignal>
#include <sys/stat.h>
#endif

namespace tonquill::test {

// Ends a process at once, as a kill -9 or the Task Manager's "End task" does.
inline bool KillProcess(qint64 pid)
{
#if defined(Q_OS_WIN)
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    const bool ended = process && TerminateProcess(process, 1);
    if (process)
        CloseHandle(process);
    return ended;
#else
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
#endif
}

// A named pipe in the file system; Windows has none, so tests of one skip there.
inline bool MakeFifo(const QString& path)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
}

inline constexpr bool HasFifos =
#if defined(Q_OS_WIN)
    false;
#else
    true;
#endif

} // namespace tonquill::test
