#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tonquill {

// What a WAV file's header says about its audio, and where the audio lies.
struct WavHeader {
    std::uint16_t formatTag = 0; // as the format chunk names it
    // The audio's format: the tag, or the tag that an EXTENSIBLE header's
    // sub-format stands for (0: one that no decoder knows, or none given).
    std::uint16_t format = 0;
    bool subFormatGiven = false; // an EXTENSIBLE header holds its extension
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t samplesPerBlock = 0; // given by block-coded formats (ADPCM, GSM)
    std::optional<std::uint64_t> factSamples;
    std::uint64_t audioOffset = 0;
    std::uint64_t audioBytes = 0; // what the file really holds of the audio
};

enum class WavVerdict {
    Readable,
    NotWav,         // no RIFF, RIFX, RF64 or BW64 header of a WAVE file
    Damaged,        // no usable format chunk
    NoAudio,        // no whole block of audio
    NeverCompleted, // the header says no audio, yet audio follows it
};

// Where a chunk's body lies in the file.
struct ChunkPlace {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

// The chunks that name the recording (its title, artist, album), before or
// after the audio. Every INFO list counts, in the file's order (a tag editor
// appends its own after ffmpeg's); of the others the first.
struct WavTagChunks {
    std::vector<ChunkPlace> info;   // LIST chunks of the INFO kind, "INFO" included
    std::optional<ChunkPlace> id3;  // an "id3 " or "ID3 " chunk: a whole ID3v2 tag
    std::optional<ChunkPlace> bext; // a broadcast WAV's description of itself
    bool bigEndian = false;         // a RIFX file: every size in the chunks too

    [[nodiscard]] bool empty() const { return info.empty() && !id3 && !bext; }
};

struct WavReading {
    WavVerdict verdict = WavVerdict::NotWav;
    WavHeader header;
    WavTagChunks tags;
};

// Reads the chunks of a RIFF, RF64 or RIFX (big-endian) WAVE file: the audio's
// header, and the tag chunks also after the audio. A chunk of odd size is
// followed by a pad byte, which some writers leave out: the next chunk is
// found either way. A data size that
// says "unknown" (0xFFFFFFFF, 0x7FFFF000, 0x80000000, or more than the file
// holds) means the audio runs to the end of the file; RF64 takes its sizes
// from its ds64 chunk.
[[nodiscard]] WavReading ReadWavHeader(const std::filesystem::path& path);

// The bytes of one sample of every channel, as decoders take it: for PCM,
// float and G.711 audio from the channels and the sample's width, whatever
// the header's block size says; for block-coded formats the header's block.
[[nodiscard]] std::uint32_t DecodedBlockBytes(const WavHeader& header);

// How long the audio lasts, counted as a decoder counts it: whole blocks of
// PCM, float and G.711 audio; for other formats the fact chunk's sample count
// or the whole blocks' samples. Never from the bytes-per-second field, which
// some writers only estimate. nullopt when the header does not tell.
[[nodiscard]] std::optional<double> ExpectedSeconds(const WavHeader& header);

} // namespace tonquill
