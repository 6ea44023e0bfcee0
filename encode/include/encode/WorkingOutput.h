#pragma once

#include "encode/FileLock.h"
#include "encode/FileSteps.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace tonquill {

// The new MP3 while it is being made: a hidden file beside the MP3, in the
// same folder and so on the same drive, created by this run alone under a
// name no other run picks, and held open (locked, where the system has
// locks) from its creation until it takes the MP3's name in one rename. The
// earlier MP3 never leaves its name: a run that fails, or is killed, leaves
// it as it was, and two runs on one name each write their own file.
class WorkingOutput {
public:
    WorkingOutput() = default;

    // Creates the working file for mp3. error is the system's error number
    // when the folder took no file of that name, else 0.
    [[nodiscard]] static WorkingOutput Create(const std::filesystem::path& mp3, const FileSteps& steps,
                                              int& error);
    // Removes the working files that runs which were cut off left (a crash,
    // a kill, a power cut): only those no live run holds. Those of mp3's
    // name, or with wholeFolder those of every name in its folder.
    static void RemoveLeftovers(const std::filesystem::path& mp3, const FileSteps& steps,
                                bool wholeFolder = false);
    // What every working file of mp3's name begins with.
    [[nodiscard]] static std::filesystem::path::string_type NamePrefixFor(const std::filesystem::path& mp3);

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] FileLock& file() { return m_file; }
    [[nodiscard]] bool exists() const { return m_file.isOpen(); }

    // Which step of replace failed, and how.
    struct Failure {
        enum class Step { None, Flush, Rename, FlushFolder } step = Step::None;
        std::error_code error;
    };
    // Puts the file on the disk and gives it the MP3's name, replacing the
    // earlier MP3 in one step, then puts the folder's entries on the disk.
    // The rename is refused with file_exists when the working name no longer
    // holds this run's file (another user of the folder replaced it).
    [[nodiscard]] Failure replace(const std::filesystem::path& mp3, const FileSteps& steps);
    // Removes the working file, when its name still holds it.
    void discard(const FileSteps& steps);

private:
    std::filesystem::path m_path;
    FileLock m_file;
};

// The folders whose leftovers a helper that serves a whole run has removed:
// each folder is listed once a run, not once a file, so that a folder of
// thousands of MP3s costs no more a file than an empty one.
class LeftoverSweep {
public:
    // Removes the folder's leftovers unless this run did so already.
    void sweepFolderOf(const std::filesystem::path& mp3, const FileSteps& steps);

private:
    std::set<std::filesystem::path> m_swept;
};

} // namespace tonquill
