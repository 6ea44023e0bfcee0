#pragma once

#include "encode/EncodeVerdict.h"
#include "encode/FileLock.h"
#include "encode/FileSteps.h"
#include "encode/SpawnAndWait.h"
#include "encode/WorkingOutput.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tonquill {

// One encode, seen to its end by a process of its own (tonquill-encode), so
// that closing or killing Tonquill mid-encode still leaves under the output
// name a whole MP3: the earlier one, or the new one. In order: a tag that
// came cut off stops it before anything is touched; what cut-off runs left
// beside the name is settled; the encoder writes the new MP3 into a working
// file of this run's own beside the name (its arguments unchanged but for the
// MP3's path); the result is judged; the tag (an ID3v2 tag of the WAV's
// names) is put in front; and the new MP3, on the disk, takes the name in one
// rename. The earlier MP3 is never moved or written: a failed run only
// removes its working file. encoderOutput, when given, gets the end of what
// the encoder printed. sweep, when given, is the run's: each folder's
// leftovers are removed once, for every name, instead of for each file's.
[[nodiscard]] EncodeVerdict GuardEncode(const std::filesystem::path& wav, const std::filesystem::path& mp3,
                                        const NativeArguments& encoder,
                                        const std::optional<std::vector<char>>& tag = std::nullopt,
                                        const FileSteps& steps = {}, std::string* encoderOutput = nullptr,
                                        LeftoverSweep* sweep = nullptr);

// Settles what encodes that were cut off before their end left beside the
// output name: working files no live run holds go, and an earlier MP3 that
// an older version kept hidden stays or takes its name back.
void SettleLeftover(const std::filesystem::path& wav, const std::filesystem::path& mp3);

// Success is an exit code of 0 and a non-empty MP3 (read through the run's
// own descriptor) that is not plainly shorter than its WAV.
[[nodiscard]] EncodeVerdict JudgeEncode(const ProcessEnd& end, const std::filesystem::path& wav,
                                        const FileLock& mp3);

} // namespace tonquill
