/*
 * Frames encode jobs and their answers on one byte stream, each field being a decimal length line
 * followed by that many raw bytes. A job is its argument count on a line, one field per argument
 * in native path code units, then one field for standard input; FormatEncodeJob writes it and
 * ReadEncodeJob reads it back, as FrameAnswer and TakeAnswer do for one answer. Input ending
 * before a job's first byte is a clean end; anything cut short later is malformed.
 */
#include "encode/EncodeJobs.h"

#include <charconv>
#include <cstring>

namespace tonquill {

namespace {

using Unit = std::filesystem::path::value_type;

// More than any path, argument list or tag a job carries: the rest is no job.
constexpr std::size_t MostFieldBytes = std::size_t(1) << 30;
constexpr std::size_t MostArguments = 4096;

void appendField(std::string& out, const void* bytes, std::size_t count)
{
    out += std::to_string(count);
    out += '\n';
    out.append(static_cast<const char*>(bytes), count);
}

// A length line; nothing at the end of the input before its first byte.
std::optional<std::size_t> readLength(std::FILE* in, bool& malformed)
{
    std::size_t length = 0;
    int digits = 0;
    for (int c = std::fgetc(in);; c = std::fgetc(in)) {
        if (c == '\n' && digits > 0)
            return length;
        if (c == EOF && digits == 0)
            return std::nullopt;
        // At most 10 digits; an empty line, any other character, or end of input after a digit
        // makes the stream malformed.
        if (c < '0' || c > '9' || ++digits > 10) {
            malformed = true;
            return std::nullopt;
        }
        length = length * 10 + std::size_t(c - '0');
    }
}

bool readBytes(std::FILE* in, void* bytes, std::size_t count)
{
    return std::fread(bytes, 1, count, in) == count;
}

} // namespace

// On POSIX, arguments {"a", "bc"} with input "xy" give "2\n1\na2\nbc2\nxy"; on Windows each
// argument counts two bytes per wchar_t.
std::string FormatEncodeJob(const NativeArguments& arguments, std::string_view input)
{
    std::string job = std::to_string(arguments.size()) + '\n';
    for (const auto& argument : arguments)
        appendField(job, argument.data(), argument.size() * sizeof(Unit));
    appendField(job, input.data(), input.size());
    return job;
}

std::optional<EncodeJob> ReadEncodeJob(std::FILE* in, bool& malformed)
{
    malformed = false;
    const std::optional<std::size_t> count = readLength(in, malformed);
    if (!count)
        return std::nullopt;
    EncodeJob job;
    const auto fail = [&] {
        malformed = true;
        return std::nullopt;
    };
    if (*count > MostArguments)
        return fail();
    for (std::size_t i = 0; i < *count; ++i) {
        const std::optional<std::size_t> bytes = readLength(in, malformed);
        // A length that is no whole number of code units, or above 1 GiB, is refused before memory
        // is reserved.
        if (!bytes || *bytes > MostFieldBytes || *bytes % sizeof(Unit) != 0)
            return fail();
        std::filesystem::path::string_type argument(*bytes / sizeof(Unit), Unit());
        if (!readBytes(in, argument.data(), *bytes))
            return fail();
        job.arguments.push_back(std::move(argument));
    }
    const std::optional<std::size_t> inputBytes = readLength(in, malformed);
    if (!inputBytes || *inputBytes > MostFieldBytes)
        return fail();
    job.input.resize(*inputBytes);
    if (!readBytes(in, job.input.data(), *inputBytes))
        return fail();
    return job;
}

std::string FrameAnswer(std::string_view answer)
{
    std::string framed;
    appendField(framed, answer.data(), answer.size());
    return framed;
}

// While the length line or its bytes are incomplete, received stays as it is. For "5\nhello3\nab"
// this returns "hello" and leaves "3\nab", which gives nothing until one more byte arrives.
std::optional<std::string> TakeAnswer(std::string& received)
{
    const std::size_t end = received.find('\n');
    if (end == std::string::npos)
        return std::nullopt;
    std::size_t length = 0;
    const auto [stop, error] = std::from_chars(received.data(), received.data() + end, length);
    if (error != std::errc() || stop != received.data() + end || received.size() - end - 1 < length)
        return std::nullopt;
    std::string answer = received.substr(end + 1, length);
    received.erase(0, end + 1 + length);
    return answer;
}

} // namespace tonquill
