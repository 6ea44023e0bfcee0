#pragma once

#include "encode/WavHeader.h"

#include <filesystem>
#include <vector>

namespace tonquill {

// The names a recording carries in its WAV (title, artist, album, year,
// track, genre, comment, cover), made into the ID3v2.3 tag that goes in front
// of its MP3. An "id3 " chunk's frames come whole; the INFO chunk fills in
// what it leaves out, and a broadcast WAV's description and date what both
// leave out. A damaged chunk gives nothing; the others still count. Read in
// Tonquill itself, which loads TagLib once, not in the helper for each file.
class CarriedTags {
public:
    [[nodiscard]] static CarriedTags Read(const std::filesystem::path& wav, const WavTagChunks& chunks);

    [[nodiscard]] bool empty() const { return m_tag.empty(); }
    // The whole tag: header, frames and padding.
    [[nodiscard]] const std::vector<char>& bytes() const { return m_tag; }

private:
    std::vector<char> m_tag;
};

} // namespace tonquill
