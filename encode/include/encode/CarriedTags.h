#pragma once

#include "encode/FileLock.h"
#include "encode/WavHeader.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace tonquill {

// The names a recording carries in its WAV (title, artist, album, year,
// track, genre, comment, cover), made into the ID3v2.3 tag that goes in front
// of its MP3. An "id3 " chunk's frames come whole; the INFO chunk fills in
// what it leaves out, and a broadcast WAV's description and date what both
// leave out. A damaged chunk gives nothing; the others still count.
class CarriedTags {
public:
    [[nodiscard]] static CarriedTags Read(const std::filesystem::path& wav, const WavTagChunks& chunks);

    [[nodiscard]] bool empty() const { return m_tag.empty(); }
    // The whole tag: header, frames and padding.
    [[nodiscard]] const std::vector<char>& bytes() const { return m_tag; }

private:
    std::vector<char> m_tag;
};

// Puts the tag in front of the MP3. The tagged file is written beside it and
// then takes its name in one step, so the name never holds half a file; on
// success the lock moves to the tagged file, which keeps the name marked as
// at work. On failure the MP3 is as the encoder wrote it.
[[nodiscard]] std::error_code WriteTagInFront(const std::filesystem::path& mp3, const std::vector<char>& tag,
                                              FileLock& lock);

// Where the tagged file is written: hidden beside the MP3, so that what a run
// cut off while tagging left is found and removed by the next one.
[[nodiscard]] std::filesystem::path TaggingPathFor(const std::filesystem::path& mp3);

} // namespace tonquill
