#include "encode/FileLock.h"

#include <cerrno>
#include <utility>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tonquill {

namespace {

std::error_code lastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

} // namespace

#if defined(_WIN32)

namespace {

// The volume and the file's index: what tells one file from another.
bool identify(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info)
{
    return handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info);
}

bool seekTo(int descriptor, long long offset, int whence)
{
    return _lseeki64(descriptor, offset, whence) >= 0;
}

long long writeSome(int descriptor, const char* bytes, std::size_t count)
{
    return _write(descriptor, bytes, count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count));
}

// The C library's error number for a system error, as its own open() gives it.
int errnoOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILENAME_EXCED_RANGE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_CANNOT_MAKE:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EINVAL;
    }
}

int descriptorOf(HANDLE handle, int flags)
{
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (descriptor < 0)
        CloseHandle(handle);
    return descriptor;
}

} // namespace

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        _close(m_descriptor);
}

// Shared with no one: no other handle is open on it, and none can be while
// this one is. With the right to remove it by its handle.
FileLock FileLock::OnExisting(const std::filesystem::path& path)
{
    return FileLock(descriptorOf(CreateFileW(path.c_str(), GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                             FILE_FLAG_OPEN_REPARSE_POINT, nullptr),
                                 _O_RDONLY));
}

// Open, it keeps others from taking it alone (so no clearing run removes it),
// while the encoder may still open it by name to write, and it can take the
// MP3's name while this run holds it open.
FileLock FileLock::OnNew(const std::filesystem::path& path, int& error)
{
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    error = handle == INVALID_HANDLE_VALUE ? errnoOf(GetLastError()) : 0;
    const int descriptor = descriptorOf(handle, _O_RDWR);
    if (descriptor < 0 && error == 0)
        error = EMFILE;
    return FileLock(descriptor);
}

bool FileLock::IsHeldElsewhere(const std::filesystem::path&)
{
    return false;
}

std::error_code FileLock::remove(const std::filesystem::path& path) const
{
    // A file held alone goes through its handle; one that this run created
    // (shared, and so open without the right to remove) by its name, which
    // its sharing allows; either goes once the last handle closes.
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (!SetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(m_descriptor)),
                                    FileDispositionInfo, &disposition, sizeof disposition) &&
        !DeleteFileW(path.c_str()))
        return {int(GetLastError()), std::system_category()};
    return {};
}

// Windows keeps no FIFOs or devices among a folder's files, and opens no link
// of the user's kind (a symbolic link needs a privilege to make) unasked.
FileLock FileLock::OpenRegular(const std::filesystem::path& path, bool, int& error, bool writable)
{
    const int descriptor = _wopen(path.c_str(), (writable ? _O_RDWR : _O_RDONLY) | _O_BINARY | _O_NOINHERIT);
    error = descriptor < 0 ? errno : 0;
    FileLock file(descriptor);
    struct _stat64 info {};
    if (descriptor >= 0 && (_fstat64(descriptor, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG)) {
        error = ENODEV;
        return {};
    }
    return file;
}

std::optional<unsigned long long> FileLock::size() const
{
    struct _stat64 info {};
    if (_fstat64(m_descriptor, &info) != 0)
        return std::nullopt;
    return static_cast<unsigned long long>(info.st_size);
}

long long FileLock::read(unsigned long long offset, char* bytes, std::size_t count) const
{
    if (_lseeki64(m_descriptor, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    return _read(m_descriptor, bytes, count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count));
}

std::error_code FileLock::flush() const
{
    errno = 0;
    return _commit(m_descriptor) == 0 ? std::error_code() : lastError();
}

bool FileLock::isAt(const std::filesystem::path& path) const
{
    BY_HANDLE_FILE_INFORMATION own{}, named{};
    HANDLE other =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool known =
        identify(reinterpret_cast<HANDLE>(_get_osfhandle(m_descriptor)), own) && identify(other, named);
    if (other != INVALID_HANDLE_VALUE)
        CloseHandle(other);
    return known && own.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           own.nFileIndexHigh == named.nFileIndexHigh && own.nFileIndexLow == named.nFileIndexLow;
}

#else

namespace {

// O_NONBLOCK: a FIFO that slipped in under the name must not stop the guard.
int openForLocking(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

bool seekTo(int descriptor, long long offset, int whence)
{
    return ::lseek(descriptor, static_cast<off_t>(offset), whence) >= 0;
}

long long writeSome(int descriptor, const char* bytes, std::size_t count)
{
    ssize_t written = 0;
    do
        written = ::write(descriptor, bytes, count);
    while (written < 0 && errno == EINTR);
    return written;
}

} // namespace

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FileLock FileLock::OnExisting(const std::filesystem::path& path)
{
    const int descriptor = openForLocking(path);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return {};
    }
    return FileLock(descriptor);
}

FileLock FileLock::OnNew(const std::filesystem::path& path, int& error)
{
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    error = descriptor < 0 ? errno : 0;
    // Between the creation and the lock, a run that clears what cut-off runs
    // left may have taken the file for such a leftover: it is not this one's.
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        error = EWOULDBLOCK;
        ::close(descriptor);
        return {};
    }
    return FileLock(descriptor);
}

std::error_code FileLock::remove(const std::filesystem::path& path) const
{
    return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
}

bool FileLock::IsHeldElsewhere(const std::filesystem::path& path)
{
    const int descriptor = openForLocking(path);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

FileLock FileLock::OpenRegular(const std::filesystem::path& path, bool followLinks, int& error, bool writable)
{
    const int descriptor = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC |
                                                    (followLinks ? 0 : O_NOFOLLOW));
    // A link under a name that must not be followed: Linux says ELOOP.
    error = descriptor >= 0 ? 0 : errno == ELOOP && !followLinks ? ENODEV : errno;
    FileLock file(descriptor);
    struct stat info {};
    if (descriptor >= 0 && (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))) {
        error = ENODEV;
        return {};
    }
    return file;
}

std::optional<unsigned long long> FileLock::size() const
{
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return std::nullopt;
    return static_cast<unsigned long long>(info.st_size);
}

long long FileLock::read(unsigned long long offset, char* bytes, std::size_t count) const
{
    ssize_t got = 0;
    do
        got = ::pread(m_descriptor, bytes, count, static_cast<off_t>(offset));
    while (got < 0 && errno == EINTR);
    return got;
}

std::error_code FileLock::flush() const
{
    errno = 0;
    return ::fsync(m_descriptor) == 0 ? std::error_code() : lastError();
}

bool FileLock::isAt(const std::filesystem::path& path) const
{
    struct stat own {
    }, named{};
    return ::fstat(m_descriptor, &own) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           own.st_dev == named.st_dev && own.st_ino == named.st_ino;
}

#endif

std::error_code FileLock::write(const char* bytes, std::size_t count)
{
    errno = 0;
    if (!seekTo(m_descriptor, 0, SEEK_END))
        return lastError();
    return writeHere(bytes, count);
}

std::error_code FileLock::writeAt(unsigned long long offset, const char* bytes, std::size_t count)
{
    errno = 0;
    if (!seekTo(m_descriptor, static_cast<long long>(offset), SEEK_SET))
        return lastError();
    return writeHere(bytes, count);
}

long long FileLock::readFully(unsigned long long offset, char* bytes, std::size_t count) const
{
    std::size_t got = 0;
    while (got < count) {
        const long long some = read(offset + got, bytes + got, count - got);
        if (some < 0)
            return -1;
        if (some == 0)
            break;
        got += std::size_t(some);
    }
    return static_cast<long long>(got);
}

std::error_code FileLock::writeHere(const char* bytes, std::size_t count)
{
    while (count > 0) {
        const long long written = writeSome(m_descriptor, bytes, count);
        if (written <= 0)
            return lastError();
        bytes += written;
        count -= std::size_t(written);
    }
    return {};
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

} // namespace tonquill
