#pragma once

#include "encode/FileLock.h"
#include "encode/FileSteps.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace tonquill {

// Puts the tag in front of the MP3 (open as mp3File, which the run created).
// The tagged copy is written beside it, read and written only through the
// descriptors that created the files, put on the disk, and then takes the
// MP3's name in one step, so the name never holds half a file; on success
// mp3File becomes the tagged file, which keeps the name marked as at work.
// A copy whose name others replaced meanwhile (a shared folder) never takes
// the MP3's name. On failure the MP3 is as the encoder wrote it.
// afterCreate runs once the copy exists, before anything is written to it.
[[nodiscard]] std::error_code
WriteTagInFront(const std::filesystem::path& mp3, const std::vector<char>& tag, FileLock& mp3File,
                const FileSteps& steps = {},
                const std::function<void(const std::filesystem::path&)>& afterCreate = {});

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
