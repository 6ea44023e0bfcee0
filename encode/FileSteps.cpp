#include "encode/FileSteps.h"

#if !defined(_WIN32)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace tonquill {

void FileSteps::record(std::string_view step, const fs::path& path) const
{
    if (m_record)
        m_record(step, path);
}

std::error_code FileSteps::flush(const FileLock& file, const fs::path& path) const
{
    record("flush", path);
    return file.flush();
}

std::error_code FileSteps::rename(const fs::path& from, const fs::path& to) const
{
    record("rename", from);
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

std::error_code FileSteps::remove(const fs::path& path) const
{
    record("remove", path);
    std::error_code error;
    fs::remove(path, error);
    return error;
}

std::error_code FileSteps::flushFolderOf(const fs::path& file) const
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    record("flush folder", folder);
#if defined(_WIN32)
    return {};
#else
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    const int flushed = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    // Some file systems cannot flush a folder and say so; their entries are
    // then as safe as they can make them.
    if (flushed != 0 && error != EINVAL && error != EROFS)
        return {error, std::generic_category()};
    return {};
#endif
}

} // namespace tonquill
