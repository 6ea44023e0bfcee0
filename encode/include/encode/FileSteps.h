#pragma once

#include "encode/FileLock.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace tonquill {

// The steps by which an encode's files take their places: a file's data put
// on the disk, a rename, a removal, a folder's entries put on the disk. They
// are taken here, in one place, so that their order can be checked: the new
// MP3 is on the disk before it takes its name and before the earlier MP3 is
// removed, so that no power cut loses both.
class FileSteps {
public:
    // Told of every step taken: its name ("flush", "rename", "remove",
    // "flush folder") and the path it was taken on.
    using Record = std::function<void(std::string_view step, const std::filesystem::path& path)>;

    FileSteps() = default;
    explicit FileSteps(Record record)
        : m_record(std::move(record))
    {
    }

    [[nodiscard]] std::error_code flush(const FileLock& file, const std::filesystem::path& path) const;
    [[nodiscard]] std::error_code rename(const std::filesystem::path& from,
                                         const std::filesystem::path& to) const;
    [[nodiscard]] std::error_code remove(const std::filesystem::path& path) const;
    // A rename or a new file lasts only once its folder's entries are on the
    // disk; Windows' file systems keep their entries safe themselves.
    [[nodiscard]] std::error_code flushFolderOf(const std::filesystem::path& file) const;

private:
    void record(std::string_view step, const std::filesystem::path& path) const;

    Record m_record;
};

} // namespace tonquill
