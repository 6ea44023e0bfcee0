/*
 * Measures how long a WAV and an MP3 play, so that IsCutShort can spot an MP3 that stops well
 * before its source. WavSeconds walks the RIFF chunks for the byte rate in "fmt " and the size of
 * "data". Mp3Seconds skips an ID3v2 tag and adds up the lengths of consecutive whole layer III
 * frames until a header fails or a frame runs past the end. When either cannot tell, it returns
 * nullopt and IsCutShort answers false.
 */
#include "convert/SoundLength.h"

#include <QFile>
#include <QtEndian>

namespace tonquill {

namespace {

// An MP3 may run a little past its WAV (encoder delay and padding), never
// this much short of it.
constexpr double ShortfallSeconds = 0.1;

quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

std::optional<double> WavSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 fileSize = file.size();
    char head[12];
    if (file.read(head, 12) != 12 || QByteArray(head + 8, 4) != "WAVE")
        return std::nullopt;
    quint32 byteRate = 0;
    char chunk[8];
    while (file.read(chunk, 8) == 8) {
        const QByteArray id(chunk, 4);
        const quint32 size = le32(chunk + 4);
        if (id == "fmt ") {
            const QByteArray fmt = file.read(qMin<qint64>(size, 16));
            if (fmt.size() < 12)
                return std::nullopt;
            byteRate = le32(fmt.constData() + 8);
            // Only the first 16 bytes are needed, so the position goes back to the chunk's start
            // and the common skip below passes the whole chunk.
            file.seek(file.pos() - fmt.size());
        } else if (id == "data") {
            // RF64 and streamed files give no usable size here; the file does.
            const qint64 available = fileSize - file.pos();
            // A size of 0xffffffff is taken as unknown; any other size larger than what remains is
            // clipped, so a truncated WAV counts only the bytes it holds. Example: 176400 bytes at
            // a byte rate of 176400 give 1 second.
            const qint64 bytes = size == 0xffffffffu ? available : qMin<qint64>(size, available);
            return byteRate ? std::optional<double>(double(bytes) / byteRate) : std::nullopt;
        }
        // Chunks are padded to an even length, so a 15-byte chunk is skipped as 16.
        if (!file.seek(file.pos() + size + (size & 1)))
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> Mp3Seconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();

    qsizetype at = 0;
    if (size >= 10 && bytes.startsWith("ID3")) {
        // The tag size is four bytes of 7 bits each; flag 0x10 adds a 10-byte footer.
        const qsizetype tag =
            (data[6] & 0x7f) << 21 | (data[7] & 0x7f) << 14 | (data[8] & 0x7f) << 7 | (data[9] & 0x7f);
        at = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    }

    static const int bitrates[2][15] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
                                        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}};
    static const int rates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    double seconds = 0;
    int frames = 0;
    while (at + 4 <= size) {
        const uchar* h = data + at;
        const int version = (h[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
        const int layer = (h[1] >> 1) & 3;   // 1: layer III
        const int bitrateIndex = h[2] >> 4;
        const int rateIndex = (h[2] >> 2) & 3;
        if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0 || version == 1 || layer != 1 || bitrateIndex == 0 ||
            bitrateIndex == 15 || rateIndex == 3)
            break;
        const bool mpeg1 = version == 3;
        const int rate = rates[version][rateIndex];
        // Example: MPEG-1 at bitrate index 9 (128) and 44100 Hz gives 144000 × 128 / 44100 = 417
        // bytes, or 418 with the padding bit, and 1152 samples.
        const int length =
            (mpeg1 ? 144000 : 72000) * bitrates[mpeg1][bitrateIndex] / rate + ((h[2] >> 1) & 1);
        if (at + length > size)
            break; // a frame cut off by the end of the file
        seconds += double(mpeg1 ? 1152 : 576) / rate;
        ++frames;
        at += length;
    }
    return frames > 0 ? std::optional<double>(seconds) : std::nullopt;
}

bool IsCutShort(const QString& wavPath, const QString& mp3Path)
{
    const std::optional<double> wav = WavSeconds(wavPath);
    const std::optional<double> mp3 = Mp3Seconds(mp3Path);
    return wav && mp3 && *mp3 < *wav - ShortfallSeconds;
}

} // namespace tonquill
