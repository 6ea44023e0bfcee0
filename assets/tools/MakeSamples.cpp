// Composes Tonquill's sample recordings: short pieces that together show what
// the converter takes (mono and stereo; 8, 16 and 24 bits; 22,050, 44,100 and
// 48,000 Hz; the extensible header; a name with non-ASCII letters and blanks),
// each with its title in an INFO chunk.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double Tau = 2.0 * std::numbers::pi;

struct Format {
    int channels;
    int rate;
    int bits;
    bool extensible = false;
};

using Frame = std::vector<double>; // one value per channel, -1 to 1
using Voice = std::function<Frame(double seconds)>;

void put16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff)).append(char(v >> 8));
}
void put32(QByteArray& out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

// A LIST/INFO chunk that names the piece, as recorders and editors write one,
// so that the MP3s of the samples carry their titles too.
QByteArray infoChunk(const QByteArray& title)
{
    QByteArray fields;
    const std::pair<const char*, QByteArray> named[] = {
        {"INAM", title}, {"IART", "Tonquill"}, {"IPRD", "Tonquill samples"}};
    for (const auto& [id, text] : named) {
        QByteArray value = text + '\0';
        fields.append(id);
        put32(fields, quint32(value.size()));
        if (value.size() % 2)
            value += '\0';
        fields.append(value);
    }
    QByteArray chunk("LIST");
    put32(chunk, quint32(4 + fields.size()));
    return chunk.append("INFO").append(fields);
}

QByteArray encode(const Format& f, double length, const Voice& voice, const QByteArray& title)
{
    QByteArray data;
    const int frames = int(length * f.rate);
    const int bytes = f.bits / 8;
    const double full = double((1 << (f.bits - 1)) - 1);
    for (int n = 0; n < frames; ++n) {
        const Frame frame = voice(double(n) / f.rate);
        for (int c = 0; c < f.channels; ++c) {
            const double v = std::clamp(frame.at(std::size_t(c)), -1.0, 1.0);
            if (f.bits == 8) {
                data.append(char(quint8(std::lround(v * 127.0 + 128.0))));
                continue;
            }
            const auto sample = qint32(std::lround(v * full));
            for (int b = 0; b < bytes; ++b)
                data.append(char((sample >> (8 * b)) & 0xff));
        }
    }
    QByteArray fmt;
    const int blockAlign = f.channels * bytes;
    put16(fmt, f.extensible ? 0xfffe : 1);
    put16(fmt, quint16(f.channels));
    put32(fmt, quint32(f.rate));
    put32(fmt, quint32(f.rate * blockAlign));
    put16(fmt, quint16(blockAlign));
    put16(fmt, quint16(f.bits));
    if (f.extensible) {
        put16(fmt, 22);
        put16(fmt, quint16(f.bits));
        put32(fmt, f.channels == 2 ? 0x3 : 0x4); // front left and right, or centre
        // KSDATAFORMAT_SUBTYPE_PCM
        put32(fmt, 0x00000001);
        put16(fmt, 0x0000);
        put16(fmt, 0x0010);
        fmt.append(QByteArray::fromHex("800000aa00389b71"));
    }
    const QByteArray info = infoChunk(title);
    QByteArray wav("RIFF");
    put32(wav, quint32(4 + 8 + fmt.size() + info.size() + 8 + data.size()));
    wav.append("WAVEfmt ");
    put32(wav, quint32(fmt.size()));
    wav.append(fmt).append(info).append("data");
    put32(wav, quint32(data.size()));
    return wav.append(data);
}

double note(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Soft start, gentle fade: no clicks at either end.
double envelope(double t, double length, double attack = 0.05, double release = 0.6)
{
    return std::min({1.0, t / attack, std::max(0.0, (length - t) / release)});
}

Frame chord(double t)
{
    // C major, spread across the stereo field, a slow swell and fade.
    const int notes[] = {-9, -5, -2, 3};
    const double pans[] = {0.2, 0.8, 0.35, 0.65};
    double left = 0, right = 0;
    for (int i = 0; i < 4; ++i) {
        const double f = note(notes[i]);
        const double v =
            std::sin(Tau * f * t) + 0.3 * std::sin(Tau * 2 * f * t) + 0.1 * std::sin(Tau * 3 * f * t);
        left += v * (1 - pans[i]);
        right += v * pans[i];
    }
    const double e = 0.22 * envelope(t, 5.0, 0.4, 1.5);
    return {left * e, right * e};
}

Frame melody(double t)
{
    // A little pentatonic tune, one note every 0.375 s.
    const int tune[] = {3, 5, 7, 10, 7, 5, 3, 0, 3, 5, 7, 5, 3, 0, -2, 0};
    const double step = 0.375;
    const int i = std::min(int(t / step), 15);
    const double local = t - i * step;
    const double f = note(tune[i]);
    const double pluck = std::exp(-4.0 * local) * std::min(1.0, local / 0.01);
    const double v = std::sin(Tau * f * t) + 0.25 * std::sin(Tau * 2 * f * t);
    return {0.5 * v * pluck * envelope(t, 6.0, 0.01, 0.3)};
}

Frame sweep(double t)
{
    // 200 Hz to 2 kHz on a log scale, moving from left to right.
    const double length = 4.0;
    const double k = std::log(10.0) / length;
    const double phase = Tau * 200.0 * (std::exp(k * t) - 1.0) / k;
    const double v = 0.4 * std::sin(phase) * envelope(t, length, 0.1, 0.3);
    const double pan = t / length;
    return {v * std::cos(pan * std::numbers::pi / 2), v * std::sin(pan * std::numbers::pi / 2)};
}

// Vowels by their first three formants (Hz), sung on a gliding pitch.
Frame voices(double t)
{
    static const double formants[5][3] = {
        {730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {570, 840, 2410}, {300, 870, 2240}};
    const double length = 5.0;
    const int vowel = std::min(int(t / 1.0), 4);
    const double pitch = 140.0 + 30.0 * std::sin(Tau * 0.4 * t);
    // Additive voice: each harmonic weighted by how near it lies to a formant.
    double v = 0;
    for (int h = 1; h * pitch < 3500.0; ++h) {
        const double f = h * pitch;
        double gain = 0;
        for (const double formant : formants[vowel])
            gain += 1.0 / (1.0 + std::pow((f - formant) / 90.0, 2));
        v += gain * std::sin(Tau * h * pitch * t) / std::sqrt(double(h));
    }
    const double within = t - vowel * 1.0;
    const double syllable = std::min({1.0, within / 0.08, (1.0 - within) / 0.12 + 0.2});
    return {0.18 * v * syllable * envelope(t, length, 0.05, 0.3)};
}

Frame bells(double t)
{
    // Three strikes of a small bell: inharmonic partials that ring away.
    const double strikes[] = {0.0, 1.2, 2.4};
    const int pitches[] = {7, 3, 10};
    const double ratios[] = {1.0, 2.76, 5.4, 8.93};
    double v = 0;
    for (int s = 0; s < 3; ++s) {
        const double local = t - strikes[s];
        if (local < 0)
            continue;
        for (int p = 0; p < 4; ++p)
            v +=
                std::exp(-local * (1.5 + p)) * std::sin(Tau * note(pitches[s]) * ratios[p] * local) / (p + 1);
    }
    return {0.3 * v * envelope(t, 4.0, 0.002, 0.4)};
}

struct Sample {
    const char* name;
    Format format;
    double seconds;
    Voice voice;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SAMPLE-FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const Sample samples[] = {
        {"Morning chord.wav", {2, 44100, 16}, 5.0, chord},
        {"Little melody.wav", {1, 22050, 8}, 6.0, melody},
        {"Stereo sweep.wav", {2, 48000, 24, true}, 4.0, sweep},
        {"Chœur der Vokale – Äöü.wav", {1, 48000, 16}, 5.0, voices},
        {"Small bells.wav", {1, 44100, 24}, 4.0, bells},
    };
    for (const Sample& sample : samples) {
        QFile file(folder + u'/' + QString::fromUtf8(sample.name));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(encode(sample.format, sample.seconds, sample.voice,
                              QByteArray(sample.name).chopped(4))) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
