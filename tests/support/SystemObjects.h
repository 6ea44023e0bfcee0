#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A symbolic link. Windows makes one only in developer mode or for an
// administrator, and Wine not at all, so the cases of links skip there.
inline bool MakeLink(const QString& target, const QString& link)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(target);
    Q_UNUSED(link);
    return false;
#else
    return QFile::link(target, link);
#endif
}

// What a file manager hides: Windows marks the entry, POSIX needs the
// leading dot the name already has.
inline bool MarkHidden(const QString& path)
{
#if defined(Q_OS_WIN)
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
#else
    return QFileInfo(path).fileName().startsWith(u'.');
#endif
}

// What a user does to protect a file: Windows' read-only mark, or no write
// permission for anyone on POSIX; and whether the file still has it.
inline bool MarkReadOnly(const QString& path, bool readOnly = true)
{
#if defined(Q_OS_WIN)
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           SetFileAttributesW(native.c_str(), readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                                       : attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
#else
    return ::chmod(QFile::encodeName(path).constData(), readOnly ? 0444 : 0644) == 0;
#endif
}

inline bool IsMarkedReadOnly(const QString& path)
{
#if defined(Q_OS_WIN)
    const DWORD attributes = GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
#else
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & 0222) == 0;
#endif
}

// The root of a drive of the test's own, as a stick's: the drive letter the
// test runner mapped and named in the environment variable (Wine takes its
// letters from its prefix). Empty where none was mapped; what the test wrote
// there goes at the end.
class TestDrive {
public:
    explicit TestDrive(const char* variable)
        : m_root(qEnvironmentVariableIsEmpty(variable) ? QString() : qEnvironmentVariable(variable) + u'\\')
    {
    }
    ~TestDrive()
    {
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QString& entry : m_root.isEmpty() ? QStringList() : QDir(m_root).entryList(all)) {
            if (!QFile::remove(m_root + entry))
                QDir(m_root + entry).removeRecursively();
        }
    }
    TestDrive(const TestDrive&) = delete;
    TestDrive& operator=(const TestDrive&) = delete;

    // "Q:\\", or empty.
    [[nodiscard]] QString root() const { return m_root; }

private:
    QString m_root;
};

inline constexpr bool HasPosixFiles =
#if defined(Q_OS_WIN)
    false;
#else
    true;
#endif

// Links, FIFOs, and names kept as bytes that need not be UTF-8.
inline constexpr bool HasLinks = HasPosixFiles;
inline constexpr bool HasFifos = HasPosixFiles;
inline constexpr bool HasByteNames = HasPosixFiles;

} // namespace tonquill::test
