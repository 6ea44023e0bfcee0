#include "encode/WavHeader.h"

#include "encode/FileLock.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace tonquill {

namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t ALawFormat = 6;
constexpr std::uint16_t MuLawFormat = 7;
constexpr std::uint16_t MsAdpcmFormat = 2;
constexpr std::uint16_t ImaAdpcmFormat = 0x11;
constexpr std::uint16_t Gsm610Format = 0x31;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;
constexpr std::uint16_t UnknownFormat = 0;
// More chunks than any writer puts into a WAV: the rest is not one.
constexpr int MostChunks = 4096;

// RIFF and RF64 files store every number little-endian; RIFX, the WAV of
// some Mac and workstation tools, stores every number big-endian.
class Numbers {
public:
    explicit Numbers(bool bigEndian)
        : m_big(bigEndian)
    {
    }

    [[nodiscard]] std::uint16_t u16(const unsigned char* p) const
    {
        return m_big ? std::uint16_t(p[0] << 8 | p[1]) : std::uint16_t(p[0] | p[1] << 8);
    }

    [[nodiscard]] std::uint32_t u32(const unsigned char* p) const
    {
        const std::uint32_t first = u16(p), second = u16(p + 2);
        return m_big ? first << 16 | second : first | second << 16;
    }

    [[nodiscard]] std::uint64_t u64(const unsigned char* p) const
    {
        const std::uint64_t first = u32(p), second = u32(p + 4);
        return m_big ? first << 32 | second : first | second << 32;
    }

private:
    bool m_big;
};

std::string_view idOf(const unsigned char* p)
{
    return {reinterpret_cast<const char*>(p), 4};
}

// Sizes that writers put into a header whose length they did not know yet.
bool isUnknownSize(std::uint32_t size)
{
    return size == 0xFFFFFFFF || size == 0x7FFFF000 || size == 0x80000000;
}

bool isSampleFormat(std::uint16_t format)
{
    return format == PcmFormat || format == FloatFormat || format == ALawFormat || format == MuLawFormat;
}

// Block-coded formats whose header gives the samples in a block right after
// its extension's size: the ADPCMs and GSM. Others keep other numbers there.
bool hasSamplesPerBlock(std::uint16_t format)
{
    return format == MsAdpcmFormat || format == ImaAdpcmFormat || format == Gsm610Format;
}

// Read through one descriptor, opened without waiting on a FIFO or a device
// that took the file's place: only a regular file is read.
class ChunkFile {
public:
    explicit ChunkFile(const fs::path& path)
    {
        int error = 0;
        m_file = FileLock::OpenRegular(path, true, error);
        m_size = m_file.isOpen() ? m_file.size().value_or(0) : 0;
    }

    [[nodiscard]] std::uint64_t size() const { return m_size; }

    // count bytes at offset; none when the file holds fewer.
    [[nodiscard]] std::vector<unsigned char> read(std::uint64_t offset, std::size_t count) const
    {
        std::vector<unsigned char> bytes(count);
        if (offset + count > m_size || m_file.readFully(offset, reinterpret_cast<char*>(bytes.data()),
                                                        count) != static_cast<long long>(count))
            return {};
        return bytes;
    }

private:
    FileLock m_file;
    std::uint64_t m_size = 0;
};

// The tag that an EXTENSIBLE header's sub-format GUID stands for: a format
// tag in Microsoft's base GUID, as decoders compare it (every field in the
// file's byte order); anything else names no format a decoder knows.
std::uint16_t subFormatTag(const unsigned char* guid, const Numbers& n)
{
    static constexpr unsigned char BaseTail[8] = {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    const std::uint32_t tag = n.u32(guid);
    const bool base =
        n.u16(guid + 4) == 0x0000 && n.u16(guid + 6) == 0x0010 && std::equal(guid + 8, guid + 16, BaseTail);
    return base && tag <= 0xFFFF ? std::uint16_t(tag) : UnknownFormat;
}

void readFormat(WavHeader& header, const std::vector<unsigned char>& bytes, const Numbers& n)
{
    const unsigned char* fmt = bytes.data();
    const std::size_t size = bytes.size();
    header.formatTag = header.format = n.u16(fmt);
    header.channels = n.u16(fmt + 2);
    header.sampleRate = n.u32(fmt + 4);
    header.blockAlign = n.u16(fmt + 12);
    header.bitsPerSample = n.u16(fmt + 14);
    const std::uint16_t extraBytes = size >= 18 ? n.u16(fmt + 16) : 0;
    if (header.formatTag == ExtensibleFormat) {
        header.subFormatGiven = size >= 40 && extraBytes >= 22;
        header.format = header.subFormatGiven ? subFormatTag(fmt + 24, n) : UnknownFormat;
    } else if (hasSamplesPerBlock(header.format) && size >= 20 && extraBytes >= 2) {
        header.samplesPerBlock = n.u16(fmt + 18);
    }
}

// An empty data chunk may be followed by other chunks; anything else after
// it is audio that the header does not count.
bool isChunkAt(ChunkFile& file, std::uint64_t offset, const Numbers& n)
{
    const std::vector<unsigned char> chunk = file.read(offset, 8);
    if (chunk.empty())
        return false;
    const bool printable =
        std::all_of(chunk.begin(), chunk.begin() + 4, [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
    return printable && offset + 8 + n.u32(chunk.data() + 4) <= file.size();
}

} // namespace

WavReading ReadWavHeader(const fs::path& path)
{
    WavReading reading;
    ChunkFile file(path);
    const std::vector<unsigned char> head = file.read(0, 12);
    if (head.empty())
        return reading;
    const std::string_view riff = idOf(head.data());
    const bool rf64 = riff == "RF64" || riff == "BW64";
    const bool rifx = riff == "RIFX";
    if ((riff != "RIFF" && !rf64 && !rifx) || idOf(head.data() + 8) != "WAVE")
        return reading;
    const Numbers n(rifx);

    WavHeader& header = reading.header;
    bool haveFormat = false, haveData = false;
    std::uint32_t declaredSize = 0;
    std::optional<std::uint64_t> ds64Data;
    std::uint64_t at = 12;
    WavTagChunks& tags = reading.tags;
    tags.bigEndian = rifx;
    for (int chunks = 0; chunks < MostChunks; ++chunks) {
        // After the audio only whole chunks count: a writer may leave anything there.
        if (haveData && !isChunkAt(file, at, n))
            break;
        const std::vector<unsigned char> chunk = file.read(at, 8);
        if (chunk.empty())
            break;
        const std::string_view id = idOf(chunk.data());
        const std::uint32_t size = n.u32(chunk.data() + 4);
        const std::uint64_t body = at + 8;
        const ChunkPlace place{body, size};
        if ((id == "id3 " || id == "ID3 ") && !tags.id3) {
            tags.id3 = place;
        } else if (id == "bext" && !tags.bext) {
            tags.bext = place;
        } else if (id == "LIST") {
            const std::vector<unsigned char> kind = file.read(body, 4);
            if (!kind.empty() && idOf(kind.data()) == "INFO")
                tags.info.push_back(place);
        } else if (id == "ds64" && size >= 16) {
            if (const std::vector<unsigned char> sizes = file.read(body, 16); !sizes.empty())
                ds64Data = n.u64(sizes.data() + 8);
        } else if (id == "fmt " && !haveFormat) {
            const std::vector<unsigned char> fmt = file.read(body, std::min<std::uint32_t>(size, 40));
            if (size < 16 || fmt.empty())
                break;
            readFormat(header, fmt, n);
            haveFormat = true;
        } else if (id == "fact" && !header.factSamples && size >= 4) {
            if (const std::vector<unsigned char> count = file.read(body, 4); !count.empty())
                header.factSamples = n.u32(count.data());
        } else if (id == "data" && !haveData) {
            haveData = true;
            declaredSize = size;
            const std::uint64_t available = file.size() - body;
            const std::uint64_t length = rf64 && size == 0xFFFFFFFF && ds64Data ? *ds64Data : size;
            const bool toTheEnd =
                (rf64 ? size == 0xFFFFFFFF && !ds64Data : isUnknownSize(size)) || length > available;
            header.audioOffset = body;
            header.audioBytes = toTheEnd ? available : length;
            if (toTheEnd)
                break;
        }
        const std::uint64_t length = haveData && body == header.audioOffset ? header.audioBytes : size;
        at = body + length + (length & 1);
        // A writer that left out the pad byte: the next chunk starts right behind this one.
        if ((length & 1) && !isChunkAt(file, at, n) && isChunkAt(file, at - 1, n))
            --at;
    }

    if (!haveFormat)
        reading.verdict = WavVerdict::Damaged;
    else if (!haveData)
        reading.verdict = WavVerdict::NoAudio;
    else if (declaredSize == 0 && file.size() > header.audioOffset && !isChunkAt(file, header.audioOffset, n))
        reading.verdict = WavVerdict::NeverCompleted;
    else if (header.audioBytes < std::max<std::uint64_t>(1, DecodedBlockBytes(header)))
        reading.verdict = WavVerdict::NoAudio;
    else
        reading.verdict = WavVerdict::Readable;
    return reading;
}

std::uint32_t DecodedBlockBytes(const WavHeader& header)
{
    if (isSampleFormat(header.format) && header.channels > 0 && header.bitsPerSample > 0)
        return std::uint32_t(header.channels) * ((header.bitsPerSample + 7u) / 8u);
    return header.blockAlign;
}

std::optional<double> ExpectedSeconds(const WavHeader& header)
{
    const std::uint32_t block = DecodedBlockBytes(header);
    if (header.sampleRate == 0 || block == 0)
        return std::nullopt;
    const std::uint64_t wholeBlocks = header.audioBytes / block;
    if (isSampleFormat(header.format))
        return double(wholeBlocks) / header.sampleRate;
    // A fact count of 0 is a placeholder that a streaming writer never filled.
    std::optional<std::uint64_t> samples;
    if (header.factSamples && *header.factSamples > 0)
        samples = header.factSamples;
    if (header.samplesPerBlock > 0) {
        const std::uint64_t inBlocks = wholeBlocks * header.samplesPerBlock;
        samples = samples ? std::min(*samples, inBlocks) : inBlocks;
    }
    if (!samples)
        return std::nullopt;
    return double(*samples) / header.sampleRate;
}

} // namespace tonquill
