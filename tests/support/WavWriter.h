#pragma once

#include <QString>

namespace tonquill::test {

struct WavFormat {
    int channels = 1;
    int bitsPerSample = 16;
    int sampleRate = 44100;
    double seconds = 0.5;
    bool extensible = false;
    QString title; // when given, an INFO chunk after the audio names the recording
};

// Writes a PCM WAV file holding a quiet sine tone; false when it cannot.
bool WriteWav(const QString& path, const WavFormat& format = {});

} // namespace tonquill::test
