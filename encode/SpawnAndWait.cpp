#include "encode/SpawnAndWait.h"

#include <cerrno>

#if defined(_WIN32)
#include <string>
#include <windows.h>
#else
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <unistd.h>
extern char** environ;
#endif

namespace tonquill {

namespace {

// Keeps the end of what a program prints: a failure's reason is in its last lines.
void keepTail(std::string* tail, const char* bytes, std::size_t count)
{
    if (!tail)
        return;
    tail->append(bytes, count);
    if (tail->size() > 2 * OutputTailBytes)
        tail->erase(0, tail->size() - OutputTailBytes);
}

void trimTail(std::string* tail)
{
    if (tail && tail->size() > OutputTailBytes)
        tail->erase(0, tail->size() - OutputTailBytes);
}

} // namespace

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

ProcessEnd SpawnAndWait(const NativeArguments& arguments, std::string* output)
{
    std::wstring commandLine;
    for (const std::wstring& argument : arguments)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoteArgument(argument);

    // No console window opens for the encoder: it writes into a pipe that
    // this process reads, and reads nothing.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
        readEnd = writeEnd = nullptr;
    } else {
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(arguments.front().c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    const DWORD startError = GetLastError();
    if (nothing != INVALID_HANDLE_VALUE)
        CloseHandle(nothing);
    // Only the child holds the write end now: reading ends when it ends.
    if (writeEnd)
        CloseHandle(writeEnd);
    if (!started) {
        if (readEnd)
            CloseHandle(readEnd);
        return {ProcessEnd::How::Unstarted, startError == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES};
    }
    CloseHandle(process.hThread);
    if (readEnd) {
        char block[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, block, sizeof block, &got, nullptr) && got > 0)
            keepTail(output, block, got);
        CloseHandle(readEnd);
        trimTail(output);
    }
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

// A file in memory for what the program prints: it writes its progress lines
// without waking this process each time (on one processor, each wake-up took
// the encoder's place), and the end is read once, after it has ended. None
// where the system has no such files; a pipe is read as it comes then.
int memoryFile()
{
#if defined(__linux__)
    return ::memfd_create("encoder output", MFD_CLOEXEC);
#else
    return -1;
#endif
}

void readTail(int file, std::string* output)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return;
    char block[OutputTailBytes];
    const off_t from = std::max<off_t>(0, status.st_size - off_t(sizeof block));
    const ssize_t got = ::pread(file, block, sizeof block, from);
    if (got > 0)
        keepTail(output, block, std::size_t(got));
}

} // namespace

ProcessEnd SpawnAndWait(const NativeArguments& arguments, std::string* output)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const int memory = output ? memoryFile() : -1;
    int pipeEnds[2] = {-1, -1};
    if (output && memory < 0 && ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        pipeEnds[0] = pipeEnds[1] = -1;
    const int printsTo = memory >= 0 ? memory : pipeEnds[1];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (printsTo >= 0)
        posix_spawn_file_actions_adddup2(&actions, printsTo, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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
    // Only the child holds the write end now: reading ends when it ends.
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    if (started != 0) {
        if (pipeEnds[0] >= 0)
            ::close(pipeEnds[0]);
        if (memory >= 0)
            ::close(memory);
        return {ProcessEnd::How::Unstarted, started};
    }
    if (pipeEnds[0] >= 0) {
        char block[4096];
        for (;;) {
            const ssize_t got = ::read(pipeEnds[0], block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            keepTail(output, block, std::size_t(got));
        }
        ::close(pipeEnds[0]);
        trimTail(output);
    }

    int status = 0;
    pid_t waited = 0;
    do
        waited = waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    const int waitError = waited < 0 ? errno : 0;
    if (memory >= 0) {
        readTail(memory, output);
        ::close(memory);
    }
    if (waited < 0)
        return {ProcessEnd::How::Unstarted, waitError};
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
