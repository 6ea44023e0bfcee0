#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tonquill {

// How one guarded encode ended, as the guard tells Tonquill in the last line
// of the encoder's log.
struct EncodeVerdict {
    enum class Kind {
        Converted,
        EncoderFailed,    // code: the encoder's exit code
        EncoderCrashed,   // code: the signal
        EncoderUnstarted, // code: the system's error number
        NoOutput,         // the encoder exited 0 and wrote nothing
        CutShort,         // the encoder exited 0 and its MP3 ends early
        NameRefused,      // the output drive does not take the name
        NameTooLong,      // the output drive takes no name this long
        CannotCreate,     // code: the system's error number
        NotAFile,         // code: the std::filesystem::file_type in the way
        NotReplaced,      // code: the system's error number when the new MP3 could not take the name
        TagNotWritten,    // code: the system's error number
        TagNotReceived,   // the tag came cut off, so nothing was encoded
        NotStored,        // code: the system's error number when the MP3 could not be put on the disk
        ReadOnly,         // the earlier MP3 is read-only: the user's protection, so it was left alone
    };
    Kind kind = Kind::Converted;
    int code = 0;
    // For a failed run, the free space in the output folder's file system,
    // read before anything the run wrote was removed.
    std::optional<std::uint64_t> freeBytes;

    bool operator==(const EncodeVerdict&) const = default;
};

[[nodiscard]] std::string FormatVerdictLine(const EncodeVerdict& verdict);

struct ParsedLog {
    std::optional<EncodeVerdict> verdict;
    std::string_view encoderText; // the log without the verdict line
};
[[nodiscard]] ParsedLog ParseGuardLog(std::string_view log);

} // namespace tonquill
