#include "encode/FileLock.h"

#include <cerrno>
#include <utility>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tonquill {

#if defined(_WIN32)

FileLock::~FileLock()
{
    if (m_descriptor >= 0)
        _close(m_descriptor);
}

FileLock FileLock::OnExisting(const std::filesystem::path&)
{
    return {};
}

FileLock FileLock::OnNew(const std::filesystem::path& path, int& error)
{
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    error = descriptor < 0 ? errno : 0;
    return FileLock(descriptor);
}

bool FileLock::IsHeldElsewhere(const std::filesystem::path&)
{
    return false;
}

#else

namespace {

// O_NONBLOCK: a FIFO that slipped in under the name must not stop the guard.
int openForLocking(const std::filesystem::path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    error = descriptor < 0 ? errno : 0;
    if (descriptor >= 0)
        (void)::flock(descriptor, LOCK_EX | LOCK_NB);
    return FileLock(descriptor);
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

#endif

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
