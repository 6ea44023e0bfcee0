// tonquill-encode [--tag] WAV MP3 ENCODER [ARGUMENT...]
// tonquill-encode --serve
// Runs one encode for Tonquill and sees it to its end, also when Tonquill has
// gone meanwhile. With --tag, standard input holds an ID3v2 tag for the new
// MP3, which must come whole. At the end it prints the end of what the
// encoder printed and, as the last line, the verdict; nothing before, so
// Tonquill is woken once per file. With --serve it takes such runs one after
// another over its standard input and answers each (see EncodeJobs.h), and
// ends when its input does: when Tonquill is done, or gone, it finishes the
// file at hand and starts no other. It links no Qt and no tag library, so
// that it starts in well under a millisecond.
#include "encode/EncodeGuard.h"
#include "encode/EncodeJobs.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::vector<char> readStandardInput()
{
    std::vector<char> bytes;
    char block[16 * 1024];
    while (const std::size_t got = std::fread(block, 1, sizeof block, stdin))
        bytes.insert(bytes.end(), block, block + got);
    return bytes;
}

// One run: its arguments after the program's name, and its standard input.
// What it prints; nothing for arguments that name no run.
std::optional<std::string> encodeOne(const tonquill::NativeArguments& arguments,
                                     const std::function<std::vector<char>()>& readInput,
                                     tonquill::LeftoverSweep* sweep = nullptr)
{
    const bool tagged =
        !arguments.empty() && std::filesystem::path(arguments[0]) == std::filesystem::path("--tag");
    const std::size_t first = tagged ? 1 : 0;
    if (arguments.size() < first + 3)
        return std::nullopt;
    std::optional<std::vector<char>> tag;
    if (tagged)
        tag = readInput();
    const tonquill::NativeArguments encoder(arguments.begin() + std::ptrdiff_t(first) + 2, arguments.end());
    std::string said;
    const tonquill::EncodeVerdict verdict =
        tonquill::GuardEncode(arguments[first], arguments[first + 1], encoder, tag, {}, &said, sweep);
    return said + tonquill::FormatVerdictLine(verdict);
}

void print(const std::string& text)
{
    // Tonquill may have gone meanwhile; the encode is settled whether or not this reaches it.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

int serve()
{
    tonquill::LeftoverSweep sweep;
    for (;;) {
        bool malformed = false;
        std::optional<tonquill::EncodeJob> job = tonquill::ReadEncodeJob(stdin, malformed);
        if (!job)
            return malformed ? 2 : 0;
        const std::optional<std::string> said = encodeOne(
            job->arguments, [&] { return std::move(job->input); }, &sweep);
        if (!said)
            return 2;
        print(tonquill::FrameAnswer(*said));
    }
}

} // namespace

#if defined(_WIN32)
int wmain(int argc, wchar_t* argv[])
#else
int main(int argc, char* argv[])
#endif
{
    tonquill::IgnoreGroupSignals();
#if defined(_WIN32)
    // The tag's and the jobs' bytes, not text; the verdict line ends in LF
    // alone, as Tonquill reads it.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc == 2 && std::filesystem::path(argv[1]) == std::filesystem::path("--serve"))
        return serve();
    const std::optional<std::string> said =
        encodeOne(tonquill::NativeArguments(argv + 1, argv + argc), readStandardInput);
    if (!said) {
        std::fputs("usage: tonquill-encode [--tag] WAV MP3 ENCODER [ARGUMENT...]\n"
                   "       tonquill-encode --serve\n",
                   stderr);
        return 2;
    }
    print(*said);
    return 0;
}
