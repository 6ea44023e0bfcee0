#pragma once

#include "encode/FileLock.h"

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace tonquill {

// The steps by which an encode's files take their places: a file created, a
// file's data put on the disk, a rename, a removal, a folder's entries put on
// the disk. They are taken here, in one place, so that their order can be
// checked, and held at will: the new MP3 is on the disk before it takes its
// name in one rename, so that no power cut or kill leaves the name without
// a whole MP3.
class FileSteps {
public:
    // Told of every step before it is taken: its name ("create", "flush",
    // "rename", "remove", "flush folder") and the path it is taken on.
    using Record = std::function<void(std::string_view step, const std::filesystem::path& path)>;

    FileSteps() = default;
    explicit FileSteps(Record record)
        : m_record(std::move(record))
    {
    }

    // Creates a file that must not exist yet, as FileLock::OnNew.
    [[nodiscard]] FileLock create(const std::filesystem::path& path, int& error) const;
    [[nodiscard]] std::error_code flush(const FileLock& file, const std::filesystem::path& path) const;
    // Replaces what lies under to, in one step.
    [[nodiscard]] std::error_code rename(const std::filesystem::path& from,
                                         const std::filesystem::path& to) const;
    [[nodiscard]] std::error_code remove(const std::filesystem::path& path) const;
    // Removes the file that held has open, under path.
    [[nodiscard]] std::error_code remove(const FileLock& held, const std::filesystem::path& path) const;
    // A rename or a new file lasts only once its folder's entries are on the
    // disk; Windows' file systems keep their entries safe themselves.
    [[nodiscard]] std::error_code flushFolderOf(const std::filesystem::path& file) const;

private:
    void record(std::string_view step, const std::filesystem::path& path) const;

    Record m_record;
};

// The folder a file lies in; "." for a bare name.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& file);

} // namespace tonquill
