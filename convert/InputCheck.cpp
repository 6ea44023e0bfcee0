#include "convert/InputCheck.h"

#include "encode/CarriedTags.h"
#include "encode/WavHeader.h"
#include "sys/PathHelpers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t FloatFormat = 3;

// What the encoder cannot read although the header is sound: it takes one or
// two channels, integer samples of up to 32 bits and float samples of 32 or
// 64; it reads anything else as raw bytes, or not at all, and may still exit 0.
QString whyUnencodable(const WavHeader& header)
{
    if (header.format == 0)
        return u"its sample format is one the encoder cannot read"_s;
    if (header.channels > 2)
        return u"it has %1 channels; an MP3 holds one or two"_s.arg(header.channels);
    const int containerBits = header.channels > 0 ? header.blockAlign / header.channels * 8 : 0;
    const int bits = std::max<int>(header.bitsPerSample, containerBits);
    const bool tooWide = (header.format == PcmFormat && bits > 32) ||
                         (header.format == FloatFormat && bits != 32 && bits != 64);
    const int shownBits =
        header.bitsPerSample > 32 || header.format == FloatFormat ? header.bitsPerSample : bits;
    if (tooWide)
        return u"its samples are %1 bits wide, which the encoder cannot read"_s.arg(shownBits);
    return {};
}

} // namespace

QString CheckWavInput(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return u"the file does not exist"_s;
    if (!info.isFile())
        return u"it is not a regular file"_s;
    const WavReading reading = ReadWavHeader(ToFilesystemPath(path));
    switch (reading.verdict) {
    case WavVerdict::Readable:
        return whyUnencodable(reading.header);
    case WavVerdict::NotWav: {
        // A file that cannot be opened reads as no WAV; the system says why.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return u"it cannot be read (%1)"_s.arg(file.errorString());
        return u"it is not a WAV file"_s;
    }
    case WavVerdict::Damaged:
        return u"its WAV header is damaged"_s;
    case WavVerdict::NoAudio:
        return u"it holds no audio"_s;
    case WavVerdict::NeverCompleted:
        return u"its header was never completed (the recording was not closed properly)"_s;
    }
    return {};
}

QByteArray CarriedTagOf(const QString& path)
{
    const std::filesystem::path wav = ToFilesystemPath(path);
    const CarriedTags tags = CarriedTags::Read(wav, ReadWavHeader(wav).tags);
    return {tags.bytes().data(), qsizetype(tags.bytes().size())};
}

} // namespace tonquill
