#pragma once

#include <filesystem>

namespace tonquill {

// An advisory lock that a running encode holds on the files it works with,
// so that another copy of Tonquill can tell a live encode from what one that
// was cut off left behind. Where the system has no such locks, nothing is
// held and nothing counts as held.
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

private:
    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

} // namespace tonquill
