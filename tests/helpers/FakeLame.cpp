// A stand-in for the lame encoder, steered by environment variables:
//   FAKE_LAME_LOG      folder: each run writes its arguments there, NUL-separated
//   FAKE_LAME_FAIL_ON  inputs containing this text fail with FAKE_LAME_EXIT (default 1)
//   FAKE_LAME_PARTIAL  when failing or crashing, first write half an output file
//   FAKE_LAME_FILL     when failing, first write the output until the disk is full
//   FAKE_LAME_SAY      when failing, print this file (recorded lame output)
//   FAKE_LAME_CRASH_ON inputs containing this text die by SIGKILL
//   FAKE_LAME_SILENT_ON inputs containing this text exit 0 and write nothing
//   FAKE_LAME_HANG_ON  inputs containing this text sleep until killed
//   FAKE_LAME_PIDFILE  the run writes its process id there
//   FAKE_LAME_WAIT_FOR wait until this file exists (at most 30 s) before writing
//   FAKE_LAME_HOLD_ON  only inputs containing this text wait so (all when unset)
// It writes a fake MP3 to its last argument: an ID3v2 tag naming the input,
// then silent-looking MPEG frames that last at least as long as any WAV of
// the input's size, so the length check takes it for a whole encode.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#if defined(_WIN32)
#include <io.h>
#include <process.h>
#include <windows.h>
#define F_OK 0
#define access _access
#define getpid _getpid
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {
const char* env(const char* name)
{
    return std::getenv(name);
}
#if defined(_WIN32)
// Ends as a crash ends on Windows: with an exception status as exit code.
void crash()
{
    TerminateProcess(GetCurrentProcess(), 0xC0000005);
}
void hang()
{
    Sleep(INFINITE);
}
#else
void crash()
{
    kill(getpid(), SIGKILL);
}
void hang()
{
    for (;;)
        pause();
}
#endif
bool matches(const char* name, const std::string& input)
{
    const char* needle = env(name);
    return needle && *needle && input.find(needle) != std::string::npos;
}
// One 72-byte MPEG-2.5 layer III frame lasts 72 ms (8 kbit/s at 8 kHz); no
// WAV holds less than a byte a millisecond, so a frame per 72 input bytes
// always covers it.
void writeFakeMp3(std::ofstream& out, const std::string& input)
{
    const std::string text = "fake mp3 of " + input;
    const auto size = static_cast<unsigned>(text.size());
    const char header[10] = {'I',
                             'D',
                             '3',
                             3,
                             0,
                             0,
                             char(size >> 21 & 0x7f),
                             char(size >> 14 & 0x7f),
                             char(size >> 7 & 0x7f),
                             char(size & 0x7f)};
    out.write(header, sizeof header);
    out << text;
    std::string frame(72, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xe3);
    frame[2] = char(0x18);
    frame[3] = char(0xc0);
    std::ifstream in(input, std::ios::binary | std::ios::ate);
    const auto frames = static_cast<long long>(in.tellg()) / 72 + 1;
    for (long long i = 0; i < frames; ++i)
        out << frame;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const char* log = env("FAKE_LAME_LOG")) {
        for (int n = 1;; ++n) {
            const std::string path = std::string(log) + "/" + std::to_string(n) + ".args";
            if (access(path.c_str(), F_OK) == 0)
                continue;
            std::ofstream out(path, std::ios::binary);
            for (int i = 1; i < argc; ++i)
                out.write(argv[i], static_cast<std::streamsize>(std::strlen(argv[i]) + 1));
            break;
        }
    }
    if (const char* pidFile = env("FAKE_LAME_PIDFILE"))
        std::ofstream(pidFile) << getpid();
    if (argc < 4) {
        std::fprintf(stderr, "fake lame: expected -h input output\n");
        return 2;
    }
    const std::string input = argv[argc - 2];
    const std::string output = argv[argc - 1];
    const char* go = env("FAKE_LAME_WAIT_FOR");
    if (go && (!env("FAKE_LAME_HOLD_ON") || matches("FAKE_LAME_HOLD_ON", input)))
        for (int waited = 0; access(go, F_OK) != 0 && waited < 30000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (matches("FAKE_LAME_HANG_ON", input))
        hang();
    if (matches("FAKE_LAME_SILENT_ON", input))
        return 0;
    if (env("FAKE_LAME_PARTIAL") &&
        (matches("FAKE_LAME_CRASH_ON", input) || matches("FAKE_LAME_FAIL_ON", input)))
        std::ofstream(output, std::ios::binary) << "ID3 half";
    if (matches("FAKE_LAME_CRASH_ON", input))
        crash();
    if (matches("FAKE_LAME_FAIL_ON", input)) {
        if (env("FAKE_LAME_FILL")) {
            std::FILE* out = std::fopen(output.c_str(), "wb");
            const std::string block(4096, 'x');
            for (int i = 0; out && i < 16384; ++i) {
                if (std::fwrite(block.data(), 1, block.size(), out) != block.size() || std::fflush(out) != 0)
                    break;
            }
            if (out)
                std::fclose(out);
        }
        if (const char* said = env("FAKE_LAME_SAY"))
            std::cout << std::ifstream(said, std::ios::binary).rdbuf();
        else
            std::fprintf(stderr, "Could not encode \"%s\"\n", input.c_str());
        const char* code = env("FAKE_LAME_EXIT");
        return code ? std::atoi(code) : 1;
    }
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "Could not find \"%s\".\n", input.c_str());
        return 1;
    }
    std::ofstream out(output, std::ios::binary);
    writeFakeMp3(out, input);
    return out ? 0 : 1;
}
