#include "encode/SoundLength.h"

#include "encode/TagInFront.h"
#include "encode/WavHeader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tonquill {

namespace {

// An MP3 may run a little past its WAV (encoder delay and padding), never
// this much short of it.
constexpr double ShortfallSeconds = 0.1;
constexpr std::size_t Mp3BlockBytes = 64 * 1024;
// 320 kbit/s at 32 kHz with padding, rounded up.
constexpr std::size_t LargestFrameBytes = 2048;

// The length in bytes and in seconds of the MPEG-1/2/2.5 layer III frame
// whose header starts at h; a length of 0 when h is no such header.
struct Frame {
    std::size_t bytes = 0;
    double seconds = 0;
};

Frame readFrameHeader(const unsigned char* h)
{
    static constexpr int bitrates[2][15] = {
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static constexpr int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    const int layer = (h[1] >> 1) & 3;   // 1: layer III
    const int bitrateIndex = h[2] >> 4;
    const int rateIndex = (h[2] >> 2) & 3;
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0 || version == 1 || layer != 1 || bitrateIndex == 0 ||
        bitrateIndex == 15 || rateIndex == 3)
        return {};
    const bool mpeg1 = version == 3;
    const int rate = rates[version][rateIndex];
    const int bytes = (mpeg1 ? 144000 : 72000) * bitrates[mpeg1][bitrateIndex] / rate + ((h[2] >> 1) & 1);
    return {std::size_t(bytes), double(mpeg1 ? 1152 : 576) / rate};
}

} // namespace

std::optional<double> WavSeconds(const std::filesystem::path& path)
{
    const WavReading reading = ReadWavHeader(path);
    if (reading.verdict != WavVerdict::Readable)
        return std::nullopt;
    return ExpectedSeconds(reading.header);
}

std::optional<double> Mp3Seconds(const FileLock& file)
{
    std::vector<unsigned char> block(Mp3BlockBytes);
    // Bytes of the file before block[0], and how many of block are filled.
    std::uint64_t blockStart = 0;
    std::size_t filled = 0;
    const auto fill = [&](std::uint64_t from) {
        blockStart = from;
        filled = std::size_t(
            std::max(0LL, file.readFully(from, reinterpret_cast<char*>(block.data()), block.size())));
    };

    fill(0);
    std::uint64_t at = 0;
    // ID3v2 tags in front of the audio, one after another when more than one
    // program has added its own.
    for (;;) {
        if (at < blockStart || at + 10 > blockStart + filled)
            fill(at);
        const std::size_t tag =
            at + 10 > blockStart + filled ? 0 : Id3TagBytes(block.data() + (at - blockStart));
        if (tag == 0)
            break;
        at += tag;
    }

    double seconds = 0;
    bool anyFrame = false;
    for (;;) {
        // Refill before a frame could run past the block, unless the block
        // already reaches the end of the file: only then is a frame cut off.
        const bool blockReachesEnd = filled < block.size();
        if (!blockReachesEnd && at + LargestFrameBytes > blockStart + filled)
            fill(at);
        if (at < blockStart || at + 4 > blockStart + filled)
            break;
        const Frame frame = readFrameHeader(block.data() + (at - blockStart));
        if (frame.bytes == 0 || at + frame.bytes > blockStart + filled)
            break; // not a frame, or a frame cut off by the end of the file
        seconds += frame.seconds;
        anyFrame = true;
        at += frame.bytes;
    }
    return anyFrame ? std::optional<double>(seconds) : std::nullopt;
}

std::optional<double> Mp3Seconds(const std::filesystem::path& path)
{
    int error = 0;
    const FileLock file = FileLock::OpenRegular(path, false, error);
    return file.isOpen() ? Mp3Seconds(file) : std::nullopt;
}

namespace {

// True or false when the WAV's length can be read; nothing when it cannot.
// An MP3 without a single audio frame ends early of any WAV that holds sound.
std::optional<bool> endsEarly(const std::filesystem::path& wav, const FileLock& mp3)
{
    const std::optional<double> wavLength = WavSeconds(wav);
    if (!wavLength)
        return std::nullopt;
    const std::optional<double> mp3Length = Mp3Seconds(mp3);
    if (!mp3Length)
        return *wavLength > 0;
    return *mp3Length < *wavLength - ShortfallSeconds;
}

FileLock openMp3(const std::filesystem::path& mp3)
{
    int error = 0;
    return FileLock::OpenRegular(mp3, false, error);
}

} // namespace

bool IsCutShort(const std::filesystem::path& wav, const FileLock& mp3)
{
    return endsEarly(wav, mp3).value_or(false);
}

bool IsCutShort(const std::filesystem::path& wav, const std::filesystem::path& mp3)
{
    return IsCutShort(wav, openMp3(mp3));
}

bool IsComplete(const std::filesystem::path& wav, const std::filesystem::path& mp3)
{
    const FileLock file = openMp3(mp3);
    return file.isOpen() && !endsEarly(wav, file).value_or(true);
}

} // namespace tonquill
