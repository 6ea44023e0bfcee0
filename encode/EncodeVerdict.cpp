/*
 * Writes and reads the line that carries an encode's verdict at the end of what the guard prints:
 * the prefix, the kind's word from Words, the code, and the free bytes or "-". ParseGuardLog finds
 * the last such line and hands back the text before it.
 */
#include "encode/EncodeVerdict.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tonquill {

namespace {

// The leading newline puts the verdict on its own line even after output that lacks a final
// newline.
constexpr std::string_view Prefix = "\ntonquill-encode: ";

using Kind = EncodeVerdict::Kind;
constexpr std::array<std::pair<Kind, std::string_view>, 15> Words{{
    {Kind::Converted, "converted"},
    {Kind::EncoderFailed, "encoder-failed"},
    {Kind::EncoderCrashed, "encoder-crashed"},
    {Kind::EncoderUnstarted, "encoder-unstarted"},
    {Kind::NoOutput, "no-output"},
    {Kind::CutShort, "cut-short"},
    {Kind::NameRefused, "name-refused"},
    {Kind::NameTooLong, "name-too-long"},
    {Kind::CannotCreate, "cannot-create"},
    {Kind::NotAFile, "not-a-file"},
    {Kind::NotReplaced, "not-replaced"},
    {Kind::TagNotWritten, "tag-not-written"},
    {Kind::TagNotReceived, "tag-not-received"},
    {Kind::NotStored, "not-stored"},
    {Kind::ReadOnly, "read-only"},
}};

std::string_view nextWord(std::string_view& text)
{
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return word;
}

template <typename Number> std::optional<Number> toNumber(std::string_view word)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string FormatVerdictLine(const EncodeVerdict& verdict)
{
    std::string line(Prefix);
    // A kind missing from Words leaves the word empty, and such a line later parses as no verdict.
    for (const auto& [kind, word] : Words) {
        if (kind == verdict.kind)
            line += word;
    }
    line += ' ' + std::to_string(verdict.code) + ' ';
    line += verdict.freeBytes ? std::to_string(*verdict.freeBytes) : std::string("-");
    return line + '\n';
}

ParsedLog ParseGuardLog(std::string_view log)
{
    // The last prefix counts, so the same text printed earlier by the encoder stays output.
    // "abc\ntonquill-encode: cut-short 0 -\n" gives CutShort, code 0, no free bytes, and "abc".
    const std::size_t start = log.rfind(Prefix);
    if (start == std::string_view::npos)
        return {std::nullopt, log};
    std::string_view rest = log.substr(start + Prefix.size());
    rest = rest.substr(0, rest.find('\n'));
    const std::string_view word = nextWord(rest);
    const std::optional<int> code = toNumber<int>(nextWord(rest));
    const std::string_view free = nextWord(rest);
    EncodeVerdict verdict;
    const auto known =
        std::find_if(Words.begin(), Words.end(), [&](const auto& entry) { return entry.second == word; });
    // An unknown word or non-integer code returns the whole log; a non-numeric free word such as
    // "-" only leaves freeBytes empty.
    if (known == Words.end() || !code)
        return {std::nullopt, log};
    verdict.kind = known->first;
    verdict.code = *code;
    verdict.freeBytes = toNumber<std::uint64_t>(free);
    return {verdict, log.substr(0, start)};
}

} // namespace tonquill
