// An encoder that encodes nothing: it writes to its last argument as many
// MPEG frames as the encoder would at its default 128 kbit/s for the WAV's
// length (417-byte frames of 1,152 samples at 44.1 kHz), so the MP3 has the
// size of a real one, and ends. A run so measures only what the driver adds
// around each file, the length check of a good encode included.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

std::uint32_t little(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
}

// Seconds of audio in a little-endian WAV: its data bytes over its bytes per second.
double wavSeconds(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    char header[12];
    if (!in.read(header, 12))
        return 0;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        const std::uint32_t size = little(chunk + 4);
        if (std::string(chunk, 4) == "fmt ") {
            char format[16];
            in.read(format, 16);
            byteRate = little(format + 8);
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::string(chunk, 4) == "data") {
            return byteRate ? double(size) / byteRate : 0;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    std::string frame(417, '\0');
    frame.replace(0, 4, "\xff\xfb\x90\x64");
    const long long frames = std::llround(std::ceil(wavSeconds(argv[argc - 2]) * 44100 / 1152)) + 1;
    std::ofstream out(argv[argc - 1], std::ios::binary);
    for (long long i = 0; i < frames; ++i)
        out << frame;
    return 0;
}
