#include "encode/FileSteps.h"

#include <cerrno>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace tonquill {

fs::path FolderOf(const fs::path& file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

void FileSteps::record(std::string_view step, const fs::path& path) const
{
    if (m_record)
        m_record(step, path);
}

FileLock FileSteps::create(const fs::path& path, int& error) const
{
    record("create", path);
    return FileLock::OnNew(path, error);
}

std::error_code FileSteps::flush(const FileLock& file, const fs::path& path) const
{
    record("flush", path);
    return file.flush();
}

std::error_code FileSteps::rename(const fs::path& from, const fs::path& to) const
{
    record("rename", from);
#if defined(_WIN32)
    // Replaces the file under the name in one step, and returns only once
    // the move is on the disk.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {int(GetLastError()), std::system_category()};
    return {};
#else
    std::error_code error;
    fs::rename(from, to, error);
    return error;
#endif
}

std::error_code FileSteps::remove(const fs::path& path) const
{
    record("remove", path);
    std::error_code error;
    fs::remove(path, error);
    return error;
}

std::error_code FileSteps::remove(const FileLock& held, const fs::path& path) const
{
    record("remove", path);
    return held.remove(path);
}

std::error_code FileSteps::flushFolderOf(const fs::path& file) const
{
    const fs::path folder = FolderOf(file);
    record("flush folder", folder);
#if defined(_WIN32)
    return {};
#else
    // A folder its user may write but not read (a drop box) cannot be opened
    // to be flushed; like a file system that cannot flush a folder and says
    // so, its entries are then as safe as the system makes them.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM ? std::error_code()
                                                 : std::error_code(errno, std::generic_category());
    const int flushed = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (flushed != 0 && error != EINVAL && error != EROFS)
        return {error, std::generic_category()};
    return {};
#endif
}

} // namespace tonquill
