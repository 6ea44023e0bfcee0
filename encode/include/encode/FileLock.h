#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tonquill {

// A file that a running encode has open and holds, so that another copy of
// Tonquill can tell a live encode from what one that was cut off left
// behind: an advisory lock on POSIX; on Windows, which has none, the open
// file itself, since no one can open a file alone while another has it open.
// A file it created is also read, written and flushed through it, never
// again by its name, which others may change in a folder they can write to.
// It also opens a file only to read it.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks an existing file (on Windows: opens it shared with no one);
    // holds nothing when that fails.
    [[nodiscard]] static FileLock OnExisting(const std::filesystem::path& path);

    // Creates the file, which must not exist yet, and locks it. error is the
    // system's error number when the file could not be created, EWOULDBLOCK
    // when another process locked it first, else 0.
    [[nodiscard]] static FileLock OnNew(const std::filesystem::path& path, int& error);
    // True when another open file holds a lock on the file at path.
    [[nodiscard]] static bool IsHeldElsewhere(const std::filesystem::path& path);
    // Opens a regular file to read it, never waiting on what a FIFO or a
    // device would make a reader wait for; with followLinks false, a link
    // under the name is not opened either. Nothing is locked. error is the
    // system's error number, ENODEV when the name holds no regular file.
    // writable: also to write it, or to put it on the disk, which Windows
    // allows only to a writer.
    [[nodiscard]] static FileLock OpenRegular(const std::filesystem::path& path, bool followLinks, int& error,
                                              bool writable = false);

    [[nodiscard]] bool isOpen() const { return m_descriptor >= 0; }
    // Of a file it created: appends the bytes; reads from offset, returning
    // how many bytes came (0 at the end, -1 on an error).
    [[nodiscard]] std::error_code write(const char* bytes, std::size_t count);
    [[nodiscard]] std::error_code writeAt(unsigned long long offset, const char* bytes, std::size_t count);
    [[nodiscard]] long long read(unsigned long long offset, char* bytes, std::size_t count) const;
    // Reads until count bytes came or the file ends; how many came, or -1 on an error.
    [[nodiscard]] long long readFully(unsigned long long offset, char* bytes, std::size_t count) const;
    // The file's size in bytes; nothing when the system cannot tell.
    [[nodiscard]] std::optional<unsigned long long> size() const;
    // Puts what was written to the file on the disk, past every cache.
    [[nodiscard]] std::error_code flush() const;
    // Removes the file it has open, which lies under path; Windows removes a
    // file that one handle holds alone only through that handle.
    [[nodiscard]] std::error_code remove(const std::filesystem::path& path) const;
    // True when path names this very file, not another one or a link.
    [[nodiscard]] bool isAt(const std::filesystem::path& path) const;

private:
    [[nodiscard]] std::error_code writeHere(const char* bytes, std::size_t count);

    explicit FileLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }

    int m_descriptor = -1;
};

} // namespace tonquill
