#pragma once

#include <filesystem>

namespace tonquill {

// The hidden files an encode keeps beside an MP3 are named after it: a dot,
// the MP3's name (its beginning, when long, so that every file system takes
// the whole), a word that tells what the file is, and a mark of its own.
[[nodiscard]] std::filesystem::path::string_type HiddenNameStem(const std::filesystem::path& output);

// A leading dot hides a file on POSIX; Explorer needs Windows' own mark,
// which must go again before the file takes a name the user sees (unless
// the file it replaces wore it).
void SetHiddenMark(const std::filesystem::path& path, bool hidden);
// Windows' Hidden mark; POSIX has none beyond the leading dot.
[[nodiscard]] bool HasHiddenMark(const std::filesystem::path& path);

} // namespace tonquill
