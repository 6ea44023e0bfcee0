#pragma once

#include "encode/EncodeVerdict.h"
#include "encode/FileSteps.h"
#include "encode/SpawnAndWait.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tonquill {

// One encode, seen to its end by a process of its own (tonquill-encode), so
// that closing or killing Tonquill mid-encode still leaves under the output
// name the new complete MP3 or, when the encode failed, the earlier file, and
// nothing hidden. In order: a tag that came cut off stops it before anything
// is touched; what a cut-off run left is settled; the earlier file or link is
// set aside; the output file is created, which tells whether the drive takes
// its name; the encoder runs with its arguments unchanged; the tag (an ID3v2
// tag of the WAV's names) is put in front of the new MP3; the new MP3 is put
// on the disk; the result is judged and the earlier file dropped or put back.
// encoderOutput, when given, gets the end of what the encoder printed.
[[nodiscard]] EncodeVerdict GuardEncode(const std::filesystem::path& wav, const std::filesystem::path& mp3,
                                        const NativeArguments& encoder,
                                        const std::optional<std::vector<char>>& tag = std::nullopt,
                                        const FileSteps& steps = {}, std::string* encoderOutput = nullptr);

// Settles what an encode that was cut off before it could settle left beside
// the output name: the MP3 under the name stays only when it is complete,
// otherwise the earlier file goes back. Nothing is done while another encode
// is at work on the name.
void SettleLeftover(const std::filesystem::path& wav, const std::filesystem::path& mp3);

// Success is an exit code of 0, a non-empty MP3 that is not plainly shorter
// than its WAV, its tag written and the MP3 on the disk (tagError and
// storeError: the system's error number when that failed, else 0).
[[nodiscard]] EncodeVerdict JudgeEncode(const ProcessEnd& end, const std::filesystem::path& wav,
                                        const std::filesystem::path& mp3, int tagError = 0,
                                        int storeError = 0);

} // namespace tonquill
