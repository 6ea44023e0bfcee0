#pragma once

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace tonquill {

// A file that a running encode has open and holds an advisory lock on, so
// that another copy of Tonquill can tell a live encode from what one that
// was cut off left behind. Where the system has no such locks, nothing is
// held and nothing counts as held. A file it created is also read, written
// and flushed through it, never again by its name, which others may change
// in a folder they can write to.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks an existing regular file; holds nothing when that fails.
    [[nodiscard]] static FileLock OnExisting(const std::filesystem::path& path);
    // Creates the file, which must not exist yet, and locks it. error is the
    // system's error number when the file could not be created, else 0.
    [[nodiscard]] static FileLock OnNew(const std::filesystem::path& path, int& error);
    // True when another open file holds a lock on the file at path.
    [[nodiscard]] static bool IsHeldElsewhere(const std::filesystem::path& path);

    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }
    // Of a file it created: appends the bytes; reads from offset, returning
    // how many bytes came (0 at the end, -1 on an error).
    [[nodiscard]] std::error_code write(const char* bytes, std::size_t count);
    [[nodiscard]] long long read(unsigned long long offset, char* bytes, std::size_t count) const;
    // Puts what was written to the file on the disk, past every cache.
    [[nodiscard]] std::error_code flush() const;
    // True when path names this very file, not another one or a link.
    [[nodiscard]] bool isAt(const std::filesystem::path& path) const;

private:
    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

} // namespace tonquill
