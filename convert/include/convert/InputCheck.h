#pragma once

#include <QByteArray>
#include <QString>

namespace tonquill {

// Why path cannot be handed to the encoder, or the empty text when it can.
// The encoder reads any bytes that are not WAV as raw sound and "succeeds", so
// only RIFF, RIFX and RF64 WAVE files with audio pass, in a channel count and
// sample width that it reads; and it takes a data size of 0 literally, so a
// header that was never completed is refused too. Only
// regular files are opened, which keeps FIFOs and devices from blocking the
// window.
[[nodiscard]] QString CheckWavInput(const QString& path);

// The ID3v2 tag that the WAV's own names (title, artist, album ...) make for
// its MP3; empty when it names nothing or its tag chunks are damaged.
[[nodiscard]] QByteArray CarriedTagOf(const QString& path);

} // namespace tonquill
