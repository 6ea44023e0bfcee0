#pragma once

#include "encode/FileLock.h"

#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tonquill {

// Puts the tag in front of the MP3. The tagged file is written beside it and
// then takes its name in one step, so the name never holds half a file; on
// success the lock moves to the tagged file, which keeps the name marked as
// at work. On failure the MP3 is as the encoder wrote it.
[[nodiscard]] std::error_code WriteTagInFront(const std::filesystem::path& mp3, const std::vector<char>& tag,
                                              FileLock& lock);

// The bytes of the ID3v2 tag whose 10-byte header is given, header and
// footer included; 0 when the header is no ID3v2 tag's.
[[nodiscard]] std::size_t Id3TagBytes(const unsigned char* header);

// True when the bytes are one whole ID3v2 tag, as its header counts it: a
// tag cut off on its way (its sender ended) would hide the audio's start.
[[nodiscard]] bool IsWholeId3Tag(const std::vector<char>& tag);

// Where the tagged file is written: hidden beside the MP3, so that what a run
// cut off while tagging left is found and removed by the next one.
[[nodiscard]] std::filesystem::path TaggingPathFor(const std::filesystem::path& mp3);

} // namespace tonquill
