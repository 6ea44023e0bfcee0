#pragma once

#include <QList>
#include <QString>

namespace tonquill::test {

// The WAV files that tests/data/wav/record.sh had real tools write, or
// patched: how long each lasts as ffprobe decodes it (ADPCM fills up its last
// block, so those run a little past the second they were made of), and why
// it must be refused (empty: it converts).
struct RecordedWav {
    const char* name;
    double seconds;
    QString refusal;
};

inline QList<RecordedWav> RecordedWavs()
{
    using namespace Qt::StringLiterals;
    const QString notWav = u"it is not a WAV file"_s;
    // Debian's encoder decodes MP3 in a WAV; the Windows one is built without an MPEG decoder.
#if defined(Q_OS_WIN)
    const QString mp3InWav = u"its audio is stored as MP3 (format 0x0055), which the encoder cannot read"_s;
#else
    const QString mp3InWav;
#endif
    return {
        {"sox-pcm16-mono-8k.wav", 0.25, {}},
        {"sox-pcm8-stereo-11k.wav", 0.25, {}},
        {"sox-pcm24-extensible-48k.wav", 0.1, {}},
        {"ffmpeg-pcm32-96k.wav", 0.05, {}},
        {"sox-float32-8k.wav", 0.25, {}},
        {"ffmpeg-float64-8k.wav", 0.25, {}},
        {"sox-ulaw-8k.wav", 0.25, {}},
        {"sox-alaw-8k.wav", 0.25, {}},
        {"sox-gsm-8k.wav", 0.25, {}},
        {"ffmpeg-ima-adpcm-stereo.wav", 1.014694, {}},
        {"ffmpeg-ms-adpcm-stereo.wav", 1.009705, {}},
        {"ffmpeg-bext.wav", 0.25, {}},
        {"ffmpeg-rf64.wav", 0.25, {}},
        {"sndfile-list-after-data.wav", 0.25, {}},
        {"sox-streamed-7ffff000.wav", 0.25, {}},
        {"ffmpeg-streamed-ffffffff.wav", 0.25, {}},
        {"arecord-streamed-80000000.wav", 0.25, {}},
        {"sox-truncated.wav", 0.25, {}},
        {"sox-rifx-pcm16-mono-8k.wav", 0.25, {}},
        {"sndfile-g721-8k.wav", 0.25, {}},
        {"sndfile-nms-adpcm-8k.wav", 0.25, {}},
        {"sndfile-extensible-ulaw-8k.wav", 0.25, {}},
        {"sndfile-extensible-float-8k.wav", 0.25, {}},
        // The fact chunk counts the MPEG decoder's delay and padding too.
        {"ffmpeg-mp3-in-wav.wav", 1.138125, mp3InWav},
        {"sox-rifx-pcm32-extensible.wav", 0.25,
         u"its audio is stored in an extensible format that the encoder cannot read"_s},
        {"patched-truespeech.wav", 0.25,
         u"its audio is stored as TrueSpeech (format 0x0022), which the encoder cannot read"_s},
        {"patched-voxware-ac8.wav", 0.25,
         u"its audio is stored in format 0x0070, which the encoder cannot read"_s},
        {"patched-voxware-ac16.wav", 0.25,
         u"its audio is stored in format 0x0072, which the encoder cannot read"_s},
        {"patched-extensible-without-extension.wav", 0.25,
         u"its header leaves out which format its audio is stored in, so the encoder cannot read it"_s},
        {"patched-gsm-stereo.wav", 0.25,
         u"its audio is stored as GSM 6.10 (format 0x0031) in a way the encoder cannot read"_s},
        {"patched-gsm-64-byte-blocks.wav", 0.25,
         u"its audio is stored as GSM 6.10 (format 0x0031) in a way the encoder cannot read"_s},
        {"python-pcm36-mono.wav", 0.25, u"its samples are 36 bits wide, which the encoder cannot read"_s},
        {"python-pcm36-3ch.wav", 0.25, u"it has 3 channels; an MP3 holds one or two"_s},
        {"python-never-closed.wav", 0.25,
         u"its header was never completed (the recording was not closed properly)"_s},
        {"sox-header-only.wav", 0, u"it holds no audio"_s},
        {"sox-flac-named.wav", 0.25, notWav},
        {"sox-aiff-named.wav", 0.25, notWav},
    };
}

inline QString RecordedWavPath(const RecordedWav& wav)
{
    return QStringLiteral(TONQUILL_TEST_DATA "/wav/") + QLatin1StringView(wav.name);
}

} // namespace tonquill::test
