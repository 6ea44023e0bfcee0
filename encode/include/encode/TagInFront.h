#pragma once

#include "encode/FileLock.h"

#include <cstddef>
#include <system_error>
#include <vector>

namespace tonquill {

// Puts the tag in front of the MP3 that the run created and holds open as
// mp3, through that descriptor alone: never by its name, which others may
// change in a folder they can write to. The MP3 is still the run's working
// file, which takes the MP3's name only once it is whole, so a tag cut off
// halfway (a full disk, a kill) never reaches the name.
[[nodiscard]] std::error_code WriteTagInFront(FileLock& mp3, const std::vector<char>& tag);

// The bytes of the ID3v2 tag whose 10-byte header is given, header and
// footer included; 0 when the header is no ID3v2 tag's.
[[nodiscard]] std::size_t Id3TagBytes(const unsigned char* header);

// True when the bytes are one whole ID3v2 tag, as its header counts it: a
// tag cut off on its way (its sender ended) would hide the audio's start.
[[nodiscard]] bool IsWholeId3Tag(const std::vector<char>& tag);

} // namespace tonquill
