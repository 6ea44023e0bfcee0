#pragma once

#include "encode/FileLock.h"
#include "encode/FileSteps.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace tonquill {

// What lies under the output name before the encoder runs. A file or a link
// is moved aside to a hidden name in the same folder (a rename: no copy, no
// space needed, also on a full disk; a link is moved, not followed), so the
// encoder never writes into it or through it. A good run drops it; a failed
// run gets it back, and what the failed run wrote goes.
//
// The hidden name follows from the output name alone and fits every file
// system's name limit, so a run that was cut off before it could settle (a
// power loss) leaves a file that the next run of the same name finds.
class EarlierOutput {
public:
    // steps must outlive it.
    explicit EarlierOutput(std::filesystem::path output, const FileSteps& steps = PlainSteps);

    [[nodiscard]] static std::filesystem::path HiddenPathFor(const std::filesystem::path& output);

    // A hidden file from an earlier run lies beside the output name.
    [[nodiscard]] bool hasLeftover() const;
    // Another copy of Tonquill is encoding into this name right now.
    [[nodiscard]] bool isBusy() const;

    // What lies under the name when it is neither a file nor a link (a
    // folder, a FIFO, a socket, a device): nothing may be written there.
    [[nodiscard]] std::optional<std::filesystem::file_type> obstacle() const;
    // The file under the name is read-only (Windows' mark, or no write
    // permission for anyone, or none for this user): the user's protection,
    // so it is neither set aside nor replaced. The same of the kept file,
    // which may have been marked so while the encoder ran.
    [[nodiscard]] bool isReadOnly() const;
    [[nodiscard]] bool keptIsReadOnly() const;
    // Moves a file or a link under the name aside; an obstacle stays where it is.
    [[nodiscard]] std::error_code setAside();

    // The new MP3 stands, and is on the disk: the hidden file is no longer needed.
    void drop();
    // The new MP3 failed: the hidden file goes back under the name, replacing
    // what the run wrote; with nothing hidden, what the run wrote is removed.
    void restore();

private:
    static const FileSteps PlainSteps;

    const FileSteps* m_steps;
    std::filesystem::path m_output;
    std::filesystem::path m_hidden;
    FileLock m_keptLock;
};

} // namespace tonquill
