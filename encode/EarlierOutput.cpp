/*
 * Handles an MP3 already standing at the output path and the hidden copy kept beside it, whose
 * name is derived from the output's file name. obstacle and isReadOnly tell whether the name may
 * be written at all. settleKept resolves a kept copy found there: it deletes the copy once the MP3
 * under the name is complete for its WAV and flushed, or else moves the copy back over the name.
 * The given file steps do all removing, renaming and flushing.
 */
#include "encode/EarlierOutput.h"

#include "encode/FileLock.h"
#include "encode/HiddenNames.h"
#include "encode/SoundLength.h"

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

std::uint64_t fnv1a(const fs::path::string_type& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto unit : text) {
        hash ^= std::uint64_t(unit);
        hash *= 1099511628211ull;
    }
    return hash;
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

// A regular file (a link under the name is replaced, never written through)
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

// m_hidden is computed from m_output in this list, so m_output must stay declared before m_hidden.
EarlierOutput::EarlierOutput(fs::path output, const FileSteps& steps)
    : m_steps(&steps)
    , m_output(std::move(output))
    , m_hidden(HiddenPathFor(m_output))
{
}

// HiddenNameStem of the output, then ".tonquill-kept-", then the 64-bit FNV-1a hash as 16
// lowercase hex digits; the buffer holds those plus the NUL.
fs::path EarlierOutput::HiddenPathFor(const fs::path& output)
{
    char tag[17];
    std::snprintf(tag, sizeof tag, "%016llx",
                  static_cast<unsigned long long>(fnv1a(output.filename().native())));
    fs::path hidden = output.parent_path() / HiddenNameStem(output);
    hidden += ".tonquill-kept-";
    hidden += tag;
    return hidden;
}

bool EarlierOutput::isReadOnly() const
{
    return isReadOnlyFile(m_output);
}

// symlink_status does not follow links, so a link, even one to a folder, is no obstacle; a folder,
// FIFO or device is returned.
std::optional<fs::file_type> EarlierOutput::obstacle() const
{
    const fs::file_type type = typeAt(m_output);
    if (type == fs::file_type::not_found || type == fs::file_type::none || isFileOrLink(type))
        return std::nullopt;
    return type;
}

void EarlierOutput::settleKept(const fs::path& wav)
{
    fs::path tagged = m_hidden;
    tagged += ".tagged";
    if (typeAt(tagged) == fs::file_type::regular && !FileLock::IsHeldElsewhere(tagged))
        (void)m_steps->remove(tagged);
    // Nothing is settled without a kept copy, or while another process holds either file.
    if (!isFileOrLink(typeAt(m_hidden)) || FileLock::IsHeldElsewhere(m_output) ||
        FileLock::IsHeldElsewhere(m_hidden))
        return;
    if (IsComplete(wav, m_output) && !isReadOnlyFile(m_hidden)) {
        // The MP3 under the name is the only copy once the kept one goes.
        int error = 0;
        const FileLock mp3 = FileLock::OpenRegular(m_output, false, error, true);
        // The kept copy is removed only if the MP3 opened and neither flush returned a truthy
        // result; otherwise it stays for a later call.
        if (mp3.isOpen() && !m_steps->flush(mp3, m_output) && !m_steps->flushFolderOf(m_output))
            (void)m_steps->remove(m_hidden);
        return;
    }
    // Unhidden and renamed back over the name; the folder is flushed only when rename returned a
    // falsy result.
    SetHiddenMark(m_hidden, false);
    if (!m_steps->rename(m_hidden, m_output))
        (void)m_steps->flushFolderOf(m_output);
}

} // namespace tonquill
