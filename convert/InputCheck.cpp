#include "convert/InputCheck.h"

#include "encode/CarriedTags.h"
#include "encode/WavHeader.h"
#include "sys/PathHelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace tonquill {

namespace {

// The words this file shows the user, in the user's language.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(InputCheck)
};

namespace tags {
constexpr std::uint16_t Pcm = 0x0001, MsAdpcm = 0x0002, Float = 0x0003, ALaw = 0x0006, MuLaw = 0x0007,
                        ImaAdpcm = 0x0011, Gsm610 = 0x0031, NmsAdpcm = 0x0038, G721 = 0x0040,
                        MpegLayer3 = 0x0055, IbmMuLaw = 0x0101, IbmALaw = 0x0102, Extensible = 0xFFFE;
}

// The names of the formats a recording is likely to come in; others are
// told by their number.
QString formatName(std::uint16_t tag)
{
    static const std::pair<std::uint16_t, const char*> names[] = {{0x0002, "Microsoft ADPCM"},
                                                                  {0x0003, "IEEE float"},
                                                                  {0x0006, "A-law"},
                                                                  {0x0007, "µ-law"},
                                                                  {0x0010, "OKI ADPCM"},
                                                                  {0x0011, "IMA ADPCM"},
                                                                  {0x0014, "G.723 ADPCM"},
                                                                  {0x0022, "TrueSpeech"},
                                                                  {0x0031, "GSM 6.10"},
                                                                  {0x0038, "NMS VBX ADPCM"},
                                                                  {0x0040, "G.721 ADPCM"},
                                                                  {0x0041, "G.728 CELP"},
                                                                  {0x0042, "G.723.1"},
                                                                  {0x0050, "MPEG audio"},
                                                                  {0x0055, "MP3"},
                                                                  {0x0064, "G.726 ADPCM"},
                                                                  {0x0065, "G.722 ADPCM"},
                                                                  {0x00FF, "AAC"},
                                                                  {0x0160, "Windows Media Audio"},
                                                                  {0x0161, "Windows Media Audio"},
                                                                  {0x0162, "Windows Media Audio"},
                                                                  {0x0163, "Windows Media Audio"},
                                                                  {0x1600, "AAC"},
                                                                  {0x2000, "Dolby AC-3"},
                                                                  {0x2001, "DTS"},
                                                                  {0xF1AC, "FLAC"}};
    for (const auto& [number, name] : names) {
        if (number == tag)
            return QString::fromUtf8(name);
    }
    return {};
}

QString formatNumber(std::uint16_t tag)
{
    return u"0x"_s + QString::number(tag, 16).toUpper().rightJustified(4, u'0');
}

// The encoder reads WAVs through libsndfile, and what libsndfile does not
// decode it reads as raw bytes: noise, and an exit code of 0. So only what it
// decodes passes: PCM, float, G.711, the ADPCMs, GSM and G.721 in the
// variants libsndfile takes, and MP3 where it has its MPEG decoder (Debian's
// has; the Windows encoder is built without). This says whether it reads
// audio of the header's format in the variant the header describes; nothing
// when it reads that format in no variant at all.
std::optional<bool> readsVariant(const WavHeader& header)
{
    switch (header.format) {
    case tags::Pcm:
    case tags::Float:
    case tags::ALaw:
    case tags::MuLaw:
        return true;
    case tags::IbmALaw:
    case tags::IbmMuLaw:
    case tags::G721:
        return header.formatTag != tags::Extensible;
    case tags::MsAdpcm:
    case tags::ImaAdpcm:
        return header.formatTag != tags::Extensible && header.bitsPerSample == 4 &&
               header.samplesPerBlock > 0;
    case tags::Gsm610:
        return header.channels == 1 && header.blockAlign == 65 && header.samplesPerBlock == 320;
    case tags::NmsAdpcm:
        return header.channels == 1 && header.bitsPerSample >= 2 && header.bitsPerSample <= 4 &&
               header.blockAlign == header.bitsPerSample * 20 + 2;
#if !defined(Q_OS_WIN)
    case tags::MpegLayer3:
        return header.formatTag != tags::Extensible;
#endif
    default:
        return std::nullopt;
    }
}

// Why the encoder cannot read audio of this format (tag), in the variant
// that the header describes when it reads the format in others.
QString storedAs(std::uint16_t tag, bool otherVariantsRead)
{
    const QString name = formatName(tag);
    if (name.isEmpty())
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the format's
        //: number, such as 0x0070.
        return Words::tr("its audio is stored in format %1, which the encoder cannot read")
            .arg(formatNumber(tag));
    if (otherVariantsRead)
        //: Why a file was not converted; follows its path and a colon in the final report. %1: the format's
        //: name, such as GSM 6.10; %2: its number. The encoder reads other variants of this format.
        return Words::tr("its audio is stored as %1 (format %2) in a way the encoder cannot read")
            .arg(name, formatNumber(tag));
    //: Why a file was not converted; follows its path and a colon in the final report. %1: the format's name,
    //: such as TrueSpeech; %2: its number.
    return Words::tr("its audio is stored as %1 (format %2), which the encoder cannot read")
        .arg(name, formatNumber(tag));
}

// What the encoder cannot read although the header is sound: it takes one or
// two channels, integer samples of up to 32 bits and float samples of 32 or
// 64 in the formats above; anything else it reads as raw bytes, or not at
// all, and may still exit 0.
QString whyUnencodable(const WavHeader& header)
{
    if (header.formatTag == tags::Extensible && !header.subFormatGiven)
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr(
            "its header leaves out which format its audio is stored in, so the encoder cannot read it");
    if (header.formatTag == tags::Extensible && header.format == 0)
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("its audio is stored in an extensible format that the encoder cannot read");
    if (header.channels > 2)
        //: Why a file was not converted; follows its path and a colon in the final report. %n: the file's
        //: number of channels, 3 or more.
        return Words::tr("it has %n channels; an MP3 holds one or two", nullptr, header.channels);
    if (const std::optional<bool> reads = readsVariant(header); !reads.value_or(false))
        return storedAs(header.format, reads.has_value());
    const int containerBits = header.channels > 0 ? header.blockAlign / header.channels * 8 : 0;
    const int bits = std::max<int>(header.bitsPerSample, containerBits);
    const bool tooWide = (header.format == tags::Pcm && bits > 32) ||
                         (header.format == tags::Float && bits != 32 && bits != 64);
    const int shownBits =
        header.bitsPerSample > 32 || header.format == tags::Float ? header.bitsPerSample : bits;
    if (tooWide)
        //: Why a file was not converted; follows its path and a colon in the final report. %n: the bits of
        //: one sample.
        return Words::tr("its samples are %n bits wide, which the encoder cannot read", nullptr, shownBits);
    return {};
}

} // namespace

QString CheckWavInput(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("the file does not exist");
    if (!info.isFile())
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("it is not a regular file");
    const WavReading reading = ReadWavHeader(ToFilesystemPath(path));
    switch (reading.verdict) {
    case WavVerdict::Readable:
        return whyUnencodable(reading.header);
    case WavVerdict::NotWav: {
        // A file that cannot be opened reads as no WAV; the system says why.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            //: Why a file was not converted; follows its path and a colon in the final report. %1: the
            //: system's reason.
            return Words::tr("it cannot be read (%1)").arg(file.errorString());
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("it is not a WAV file");
    }
    case WavVerdict::Damaged:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("its WAV header is damaged");
    case WavVerdict::NoAudio:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("it holds no audio");
    case WavVerdict::NeverCompleted:
        //: Why a file was not converted; follows its path and a colon in the final report.
        return Words::tr("its header was never completed (the recording was not closed properly)");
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
