#include "encode/WorkingOutput.h"

#include "encode/HiddenNames.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace tonquill {

namespace {

constexpr std::size_t MarkDigits = 16;
// Tries at a name before giving up: each is a fresh random name, so more
// than one is only needed when a clearing run took the first for a leftover.
constexpr int Tries = 8;

// A mark no other run picks: random, with the time and the process mixed in
// where the system's source of randomness is weak.
std::uint64_t freshMark()
{
    static std::mt19937_64 generator([] {
        std::random_device device;
        const auto now = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
#if defined(_WIN32)
        const auto process = std::uint64_t(_getpid());
#else
        const auto process = std::uint64_t(::getpid());
#endif
        return (std::uint64_t(device()) << 32 ^ device()) ^ now ^ process << 48;
    }());
    return generator();
}

// The MP3's folder as its path spells it, separator included, so that the
// working file's path reads as the MP3's does wherever it is shown.
fs::path::string_type folderTextOf(const fs::path& mp3)
{
    const fs::path::string_type& text = mp3.native();
#if defined(_WIN32)
    const std::size_t cut = text.find_last_of(L"\\/");
#else
    const std::size_t cut = text.find_last_of('/');
#endif
    return cut == fs::path::string_type::npos ? fs::path::string_type() : text.substr(0, cut + 1);
}

bool isMark(const fs::path::string_type& text)
{
    if (text.size() != MarkDigits)
        return false;
    for (const auto unit : text) {
        if (!((unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f')))
            return false;
    }
    return true;
}

} // namespace

fs::path::string_type WorkingOutput::NamePrefixFor(const fs::path& mp3)
{
    return HiddenNameStem(mp3) + fs::path(".tonquill-new-").native();
}

WorkingOutput WorkingOutput::Create(const fs::path& mp3, const FileSteps& steps, int& error)
{
    WorkingOutput working;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        char mark[MarkDigits + 1];
        std::snprintf(mark, sizeof mark, "%016llx", static_cast<unsigned long long>(freshMark()));
        working.m_path = folderTextOf(mp3) + NamePrefixFor(mp3) + fs::path(mark).native();
        working.m_file = steps.create(working.m_path, error);
        if (error == EEXIST || error == EWOULDBLOCK)
            continue;
        if (error != 0)
            return {};
        // A clearing run that took it for a leftover may have removed it before
        // this run's lock: then the name is no longer this file's.
        if (!working.m_file.isAt(working.m_path)) {
            error = EEXIST;
            continue;
        }
        SetHiddenMark(working.m_path, true);
        return working;
    }
    return {};
}

void WorkingOutput::RemoveLeftovers(const fs::path& mp3, const FileSteps& steps, bool wholeFolder)
{
    const fs::path::string_type prefix = NamePrefixFor(mp3);
    const fs::path::string_type word = fs::path(".tonquill-new-").native();
    std::error_code error;
    // A folder that cannot be listed (a drop box) keeps what it holds.
    fs::directory_iterator entries(FolderOf(mp3), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::path& path = entries->path();
        const fs::path::string_type name = path.filename().native();
        const bool named =
            wholeFolder
                ? name.size() > word.size() + MarkDigits && name.front() == '.' &&
                      name.compare(name.size() - MarkDigits - word.size(), word.size(), word) == 0
                : name.size() == prefix.size() + MarkDigits && name.compare(0, prefix.size(), prefix) == 0;
        if (!named || !isMark(name.substr(name.size() - std::min(name.size(), MarkDigits))))
            continue;
        // Held while it goes, so that no run can take it up meanwhile; a live
        // run's file is held by that run, and so stays.
        const FileLock held = FileLock::OnExisting(path);
        if (held.isOpen() && held.isAt(path))
            (void)steps.remove(held, path);
    }
}

void LeftoverSweep::sweepFolderOf(const fs::path& mp3, const FileSteps& steps)
{
    if (m_swept.insert(FolderOf(mp3)).second)
        WorkingOutput::RemoveLeftovers(mp3, steps, true);
}

WorkingOutput::Failure WorkingOutput::replace(const fs::path& mp3, const FileSteps& steps)
{
    using Step = Failure::Step;
    if (const std::error_code error = steps.flush(m_file, m_path))
        return {Step::Flush, error};
    if (!m_file.isAt(m_path))
        return {Step::Rename, std::make_error_code(std::errc::file_exists)};
    // A mark the user gave the earlier MP3 stays with the name.
    SetHiddenMark(m_path, HasHiddenMark(mp3));
    // Held open up to and through the rename, so that no clearing run takes it.
    if (const std::error_code error = steps.rename(m_path, mp3)) {
        SetHiddenMark(m_path, true);
        return {Step::Rename, error};
    }
    m_file = {};
    m_path.clear();
    if (const std::error_code error = steps.flushFolderOf(mp3))
        return {Step::FlushFolder, error};
    return {};
}

void WorkingOutput::discard(const FileSteps& steps)
{
    if (m_path.empty())
        return;
    // What another user of the folder put under the name is theirs.
    if (m_file.isOpen() && m_file.isAt(m_path))
        (void)steps.remove(m_file, m_path);
    m_file = {};
    m_path.clear();
}

} // namespace tonquill
