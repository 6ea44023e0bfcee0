#pragma once

#include "encode/FileSteps.h"

#include <filesystem>
#include <optional>

namespace tonquill {

// What lies under the output name before the encoder runs, which the run
// never moves or writes: the new MP3 takes the name in one rename at the end.
// Versions of Tonquill before that set the earlier MP3 aside under a hidden
// name while the encoder wrote under the real one; what such a run left when
// it was cut off is settled here, so that an upgrade loses nothing.
class EarlierOutput {
public:
    // steps must outlive it.
    explicit EarlierOutput(std::filesystem::path output, const FileSteps& steps = PlainSteps);

    // Where those versions kept the earlier MP3; its tagged copy was this
    // name with ".tagged" added.
    [[nodiscard]] static std::filesystem::path HiddenPathFor(const std::filesystem::path& output);

    // What lies under the name when it is neither a file nor a link (a
    // folder, a FIFO, a socket, a device): nothing may be written there.
    [[nodiscard]] std::optional<std::filesystem::file_type> obstacle() const;
    // The file under the name is read-only (Windows' mark, or no write
    // permission for anyone, or none for this user): the user's protection,
    // so it is not replaced.
    [[nodiscard]] bool isReadOnly() const;

    // Settles an earlier MP3 that a cut-off run of an older version left
    // hidden: the MP3 under the name stays only when it is whole for the WAV
    // (and is put on the disk before the kept file goes), otherwise the kept
    // file takes its name back. Nothing is done while that run still lives.
    void settleKept(const std::filesystem::path& wav);

private:
    static const FileSteps PlainSteps;

    const FileSteps* m_steps;
    std::filesystem::path m_output;
    std::filesystem::path m_hidden;
};

} // namespace tonquill
