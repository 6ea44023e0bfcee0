#include "encode/EarlierOutput.h"

#include <cstdint>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace tonquill {

namespace {

// Enough of the name to recognise it; a file system's limit is 255 bytes or
// 255 UTF-16 units, far above the hidden name's length.
constexpr std::size_t NameUnitsKept = 64;

std::uint64_t fnv1a(const fs::path::string_type& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto unit : text) {
        hash ^= std::uint64_t(unit);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The name's beginning, not cut inside a UTF-8 sequence or a UTF-16 pair.
fs::path::string_type shortened(fs::path::string_type name)
{
    if (name.size() <= NameUnitsKept)
        return name;
    std::size_t end = NameUnitsKept;
    if constexpr (sizeof(name[0]) == 1) {
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            --end;
    } else if ((name[end] & 0xFC00) == 0xDC00) {
        --end;
    }
    name.resize(end);
    return name;
}

bool isFileOrLink(fs::file_type type)
{
    return type == fs::file_type::regular || type == fs::file_type::symlink;
}

fs::file_type typeAt(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type();
}

// A leading dot hides a file on POSIX; Explorer needs Windows' own mark, which
// must go again before the file takes its name back.
void setHidden([[maybe_unused]] const fs::path& path, [[maybe_unused]] bool hidden)
{
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(path.c_str(), hidden ? attributes | FILE_ATTRIBUTE_HIDDEN
                                                : attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
#endif
}

// A regular file (a link under the name is moved, never written through)
// that the user protected: Windows' read-only mark; on POSIX no write
// permission for anyone, which root too takes as the user's word, or none
// for this user.
bool isReadOnlyFile(const fs::path& path)
{
    if (typeAt(path) != fs::file_type::regular)
        return false;
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
#else
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
#endif
}

} // namespace

const FileSteps EarlierOutput::PlainSteps;

EarlierOutput::EarlierOutput(fs::path output, const FileSteps& steps)
    : m_steps(&steps)
    , m_output(std::move(output))
    , m_hidden(HiddenPathFor(m_output))
{
}

fs::path EarlierOutput::HiddenPathFor(const fs::path& output)
{
    const fs::path::string_type name = output.filename().native();
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(fnv1a(name)));
    fs::path hidden = output.parent_path() / fs::path(".");
    hidden += shortened(name);
    hidden += ".tonquill-kept-";
    hidden += tag;
    return hidden;
}

bool EarlierOutput::isReadOnly() const
{
    return isReadOnlyFile(m_output);
}

bool EarlierOutput::keptIsReadOnly() const
{
    return isReadOnlyFile(m_hidden);
}

bool EarlierOutput::hasLeftover() const
{
    return isFileOrLink(typeAt(m_hidden));
}

bool EarlierOutput::isBusy() const
{
    return FileLock::IsHeldElsewhere(m_output) || FileLock::IsHeldElsewhere(m_hidden);
}

std::optional<fs::file_type> EarlierOutput::obstacle() const
{
    const fs::file_type type = typeAt(m_output);
    if (type == fs::file_type::not_found || type == fs::file_type::none || isFileOrLink(type))
        return std::nullopt;
    return type;
}

std::error_code EarlierOutput::setAside()
{
    if (!isFileOrLink(typeAt(m_output)))
        return {};
    // The lock moves with the file, so the hidden file counts as live at once.
    FileLock lock = FileLock::OnExisting(m_output);
    if (const std::error_code error = m_steps->rename(m_output, m_hidden))
        return error;
    m_keptLock = std::move(lock);
    setHidden(m_hidden, true);
    return {};
}

void EarlierOutput::drop()
{
    if (hasLeftover())
        (void)m_steps->remove(m_hidden);
    m_keptLock = {};
}

void EarlierOutput::restore()
{
    if (hasLeftover()) {
        setHidden(m_hidden, false);
        // Replaces what the run wrote in one step, and lasts once the folder is on the disk.
        if (!m_steps->rename(m_hidden, m_output))
            (void)m_steps->flushFolderOf(m_output);
    } else if (typeAt(m_output) == fs::file_type::regular) {
        (void)m_steps->remove(m_output);
    }
    m_keptLock = {};
}

} // namespace tonquill
