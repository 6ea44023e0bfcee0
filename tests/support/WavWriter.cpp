/*
 * Writes a little-endian RIFF WAVE file in one pass. All sizes are worked out first, so the RIFF,
 * fmt and data headers can go out before the samples. Next comes a 440 Hz sine at 0.3 of full
 * scale, the same in every channel. An optional LIST/INFO chunk with the title follows the audio.
 * The result is true only when both the stream and the flush succeed.
 */
#include "support/WavWriter.h"

#include <QDataStream>
#include <QFile>

#include <cmath>

namespace tonquill::test {

bool WriteWav(const QString& path, const WavFormat& f)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int bytesPerSample = f.bitsPerSample / 8;
    // The frame count is truncated, not rounded. At 44100 Hz for 0.5 s that gives 22050 frames, so
    // a mono 16-bit file holds 44100 data bytes.
    const quint32 frames = static_cast<quint32>(f.sampleRate * f.seconds);
    const quint32 dataBytes = frames * f.channels * bytesPerSample;
    // The extensible form adds 24 bytes to the plain 16: cbSize (2), valid bits (2), channel mask
    // (4) and the 16-byte sub-format.
    const quint32 fmtBytes = f.extensible ? 40 : 16;
    QByteArray title = f.title.toUtf8() + '\0';
    // RIFF chunks must have an even length. A title whose UTF-8 plus terminator is odd gets a
    // second NUL: "ab" becomes 3 bytes, then 4.
    if (title.size() % 2)
        title += '\0';
    // The LIST header (8), "INFO" (4), the INAM header (8) and the padded title. Zero means no
    // INFO chunk is written.
    const quint32 infoBytes = f.title.isEmpty() ? 0 : quint32(8 + 4 + 8 + title.size());

    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after itself: "WAVE", the fmt chunk with its 8-byte header,
    // the data chunk with its header, and the INFO chunk.
    out << quint32(4 + 8 + fmtBytes + 8 + dataBytes + infoBytes);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << fmtBytes << quint16(f.extensible ? 0xFFFE : 1) << quint16(f.channels) << quint32(f.sampleRate)
        << quint32(f.sampleRate * f.channels * bytesPerSample) << quint16(f.channels * bytesPerSample)
        << quint16(f.bitsPerSample);
    if (f.extensible) {
        // cbSize, valid bits, channel mask, then the PCM sub-format GUID.
        out << quint16(22) << quint16(f.bitsPerSample) << quint32(f.channels == 2 ? 3 : 4);
        const unsigned char pcm[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
        out.writeRawData(reinterpret_cast<const char*>(pcm), 16);
    }
    out.writeRawData("data", 4);
    out << dataBytes;
    for (quint32 i = 0; i < frames; ++i) {
        const double value = 0.3 * std::sin(2 * M_PI * 440.0 * i / f.sampleRate);
        for (int c = 0; c < f.channels; ++c) {
            if (bytesPerSample == 1) {
                // 8-bit PCM is unsigned and centred on 128, so the peak of 0.3 becomes 128 + 38 =
                // 166.
                out << quint8(128 + std::lround(value * 127));
            } else {
                // Wider samples are signed and scaled to the largest positive value for the width.
                // At 16 bits the peak is lround(0.3 × 32767) = 9830. The bytes are written low
                // byte first, so 24-bit samples come out as three bytes.
                const qint32 sample =
                    static_cast<qint32>(std::lround(value * ((1 << (f.bitsPerSample - 1)) - 1)));
                for (int b = 0; b < bytesPerSample; ++b)
                    out << quint8((sample >> (8 * b)) & 0xFF);
            }
        }
    }
    if (infoBytes > 0) {
        out.writeRawData("LIST", 4);
        out << quint32(infoBytes - 8);
        out.writeRawData("INFOINAM", 8);
        out << quint32(title.size());
        out.writeRawData(title.constData(), int(title.size()));
    }
    // flush pushes the buffered bytes to the file, so a full disk or failed write shows up here
    // rather than going unnoticed.
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace tonquill::test
