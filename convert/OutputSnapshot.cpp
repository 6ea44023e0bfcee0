/*
 * Reads the output file's existence, size and modification time when it is built, before the
 * encoder runs. Each later check takes a fresh reading and compares it. The file is removed only
 * when the two differ.
 */
#include "convert/OutputSnapshot.h"

#include "sys/PathHelpers.h"

namespace tonquill {

OutputSnapshot::OutputSnapshot(const QString& path)
    : m_path(ToFilesystemPath(path))
    , m_before(read())
{
}

OutputSnapshot::State OutputSnapshot::read() const
{
    std::error_code error;
    State state;
    // A file that cannot be examined reads as absent, since is_regular_file gives false on error.
    state.exists = std::filesystem::is_regular_file(m_path, error);
    if (state.exists) {
        state.size = std::filesystem::file_size(m_path, error);
        state.modified = std::filesystem::last_write_time(m_path, error);
    }
    return state;
}

bool OutputSnapshot::changed() const
{
    return !(read() == m_before);
}

void OutputSnapshot::discardWhatWasWritten() const
{
    if (!changed())
        return;
    std::error_code error;
    if (std::filesystem::is_regular_file(m_path, error))
        std::filesystem::remove(m_path, error);
}

} // namespace tonquill
