#include "encode/SpawnAndWait.h"

#include <cerrno>

#if defined(_WIN32)
#include <string>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace tonquill {

#if defined(_WIN32)

namespace {

// CreateProcessW takes one command line that the child's C runtime splits
// again, so each argument is quoted the way that runtime reads quotes.
std::wstring quoteArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L'"';
}

// Exit codes from 0xC0000000 on are the system's exception statuses: the
// program crashed (an access violation, a stack overflow, ...).
constexpr DWORD FirstExceptionStatus = 0xC0000000;

} // namespace

ProcessEnd SpawnAndWait(const NativeArguments& arguments)
{
    std::wstring commandLine;
    for (const std::wstring& argument : arguments)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoteArgument(argument);

    // No console window opens for the encoder: it writes to this process's
    // output (the log), and reads nothing.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_OUTPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(arguments.front().c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    const DWORD startError = GetLastError();
    if (nothing != INVALID_HANDLE_VALUE)
        CloseHandle(nothing);
    if (!started)
        return {ProcessEnd::How::Unstarted, startError == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES};
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    if (code >= FirstExceptionStatus)
        return {ProcessEnd::How::Signalled, static_cast<int>(code)};
    return {ProcessEnd::How::Exited, static_cast<int>(code)};
}

void IgnoreGroupSignals() {}

#else

namespace {
constexpr int GroupSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
}

ProcessEnd SpawnAndWait(const NativeArguments& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : GroupSignals)
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return {ProcessEnd::How::Unstarted, started};

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return {ProcessEnd::How::Unstarted, errno};
    }
    if (WIFSIGNALED(status))
        return {ProcessEnd::How::Signalled, WTERMSIG(status)};
    return {ProcessEnd::How::Exited, WEXITSTATUS(status)};
}

void IgnoreGroupSignals()
{
    for (const int signal : GroupSignals)
        std::signal(signal, SIG_IGN);
}

#endif

} // namespace tonquill
