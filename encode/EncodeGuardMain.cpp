// tonquill-encode WAV MP3 ENCODER [ARGUMENT...]
// Runs one encode for Tonquill and sees it to its end, also when Tonquill has
// gone meanwhile. The encoder's output passes through; the last line is the
// verdict. It links no Qt, so that it starts in well under a millisecond.
#include "encode/EncodeGuard.h"

#include <iostream>

#if defined(_WIN32)
int wmain(int argc, wchar_t* argv[])
#else
int main(int argc, char* argv[])
#endif
{
    if (argc < 4) {
        std::cerr << "usage: tonquill-encode WAV MP3 ENCODER [ARGUMENT...]\n";
        return 2;
    }
    tonquill::IgnoreGroupSignals();
    const tonquill::NativeArguments encoder(argv + 3, argv + argc);
    const tonquill::EncodeVerdict verdict = tonquill::GuardEncode(argv[1], argv[2], encoder);
    std::cout << tonquill::FormatVerdictLine(verdict) << std::flush;
    return 0;
}
