// tonquill-encode [--tag] WAV MP3 ENCODER [ARGUMENT...]
// Runs one encode for Tonquill and sees it to its end, also when Tonquill has
// gone meanwhile. With --tag, standard input holds an ID3v2 tag for the new
// MP3, which must come whole. At the end it prints the end of what the
// encoder printed and, as the last line, the verdict; nothing before, so
// Tonquill is woken once per file. It links no Qt and no tag library, so that
// it starts in well under a millisecond.
#include "encode/EncodeGuard.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

std::vector<char> readStandardInput()
{
#if defined(_WIN32)
    _setmode(_fileno(stdin), _O_BINARY); // the tag's bytes, not text
#endif
    std::vector<char> bytes;
    char block[16 * 1024];
    while (const std::size_t got = std::fread(block, 1, sizeof block, stdin))
        bytes.insert(bytes.end(), block, block + got);
    return bytes;
}

} // namespace

#if defined(_WIN32)
int wmain(int argc, wchar_t* argv[])
#else
int main(int argc, char* argv[])
#endif
{
    const bool tagged = argc > 1 && std::filesystem::path(argv[1]) == std::filesystem::path("--tag");
    const int first = tagged ? 2 : 1;
    if (argc - first < 3) {
        std::fputs("usage: tonquill-encode [--tag] WAV MP3 ENCODER [ARGUMENT...]\n", stderr);
        return 2;
    }
    tonquill::IgnoreGroupSignals();
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY); // the verdict line ends in LF alone, as Tonquill reads it
#endif
    std::optional<std::vector<char>> tag;
    if (tagged)
        tag = readStandardInput();
    const tonquill::NativeArguments encoder(argv + first + 2, argv + argc);
    std::string said;
    const tonquill::EncodeVerdict verdict =
        tonquill::GuardEncode(argv[first], argv[first + 1], encoder, tag, {}, &said);
    // Tonquill may have gone meanwhile; the encode is settled whether or not this reaches it.
    said += tonquill::FormatVerdictLine(verdict);
    std::fwrite(said.data(), 1, said.size(), stdout);
    std::fflush(stdout);
    return 0;
}
