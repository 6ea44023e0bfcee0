#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tonquill {

// What a WAV file's header says about its audio, and where the audio lies.
struct WavHeader {
    std::uint16_t format = 0; // the format tag; for an EXTENSIBLE header its sub-format's (0: none known)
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
// after the audio; the first of each kind counts.
struct WavTagChunks {
    std::optional<ChunkPlace> info; // a LIST chunk of the INFO kind, "INFO" included
    std::optional<ChunkPlace> id3;  // an "id3 " or "ID3 " chunk: a whole ID3v2 tag
    std::optional<ChunkPlace> bext; // a broadcast WAV's description of itself

    [[nodiscard]] bool empty() const { return !info && !id3 && !bext; }
};

struct WavReading {
    WavVerdict verdict = WavVerdict::NotWav;
    WavHeader header;
    WavTagChunks tags;
};

// Reads the chunks of a RIFF, RF64 or RIFX (big-endian) WAVE file: the audio's
// header, and the tag chunks also after the audio. A data size that
// says "unknown" (0xFFFFFFFF, 0x7FFFF000, 0x80000000, or more than the file
// holds) means the audio runs to the end of the file; RF64 takes its sizes
// from its ds64 chunk.
[[nodiscard]] WavReading ReadWavHeader(const std::filesystem::path& path);

// How long the audio lasts, counted as a decoder counts it: whole blocks of
// PCM, float and G.711 audio; for other formats the fact chunk's sample count
// or the whole blocks' samples. Never from the bytes-per-second field, which
// some writers only estimate. nullopt when the header does not tell.
[[nodiscard]] std::optional<double> ExpectedSeconds(const WavHeader& header);

} // namespace tonquill
