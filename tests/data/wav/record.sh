#!/usr/bin/env bash
# Records WAV files as real tools write them, for the tests of the WAV header
# reader: sox, ffmpeg, arecord, libsndfile and Python's wave module. Each is
# short, so the folder stays small; the test's table knows how long each was
# made to last. Needs sox, ffmpeg, alsa-utils, sndfile-programs and python3;
# run it from anywhere.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
rm -f ./*.wav

tone() { sox -n -r "$1" -c "$2" "${@:4}" synth "$3" sine 440; }
ffmpeg_tone() { # rate channels seconds output options...
    ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=$3:sample_rate=$1" \
        -ac "$2" "${@:5}" -y "$4"
}

tone 8000 1 0.25 -b 16 sox-pcm16-mono-8k.wav
tone 11025 2 0.25 -b 8 sox-pcm8-stereo-11k.wav
tone 48000 2 0.1 -b 24 sox-pcm24-extensible-48k.wav
ffmpeg_tone 96000 1 0.05 ffmpeg-pcm32-96k.wav -c:a pcm_s32le
tone 8000 1 0.25 -e floating-point -b 32 sox-float32-8k.wav
ffmpeg_tone 8000 1 0.25 ffmpeg-float64-8k.wav -c:a pcm_f64le
tone 8000 1 0.25 -e u-law sox-ulaw-8k.wav
tone 8000 1 0.25 -e a-law sox-alaw-8k.wav
tone 8000 1 0.25 -e gsm-full-rate sox-gsm-8k.wav
# ADPCM: ffmpeg fills the bytes-per-second field with a rounded figure.
ffmpeg_tone 22050 2 1 ffmpeg-ima-adpcm-stereo.wav -c:a adpcm_ima_wav
ffmpeg_tone 22050 2 1 ffmpeg-ms-adpcm-stereo.wav -c:a adpcm_ms
ffmpeg_tone 8000 1 0.25 ffmpeg-bext.wav -c:a pcm_s16le -write_bext 1 -metadata description=Take
ffmpeg_tone 8000 1 0.25 ffmpeg-rf64.wav -c:a pcm_s16le -rf64 always
# libsndfile's metadata tool puts a LIST chunk after the data.
tone 8000 1 0.25 -b 16 sndfile-list-after-data.wav
sndfile-metadata-set --str-title "Odd" sndfile-list-after-data.wav

# RIFX, every number big-endian: the twin of the 16-bit file above, and the
# extensible header that sox writes for wider samples, whose sub-format the
# encoder cannot read.
sox sox-pcm16-mono-8k.wav -B sox-rifx-pcm16-mono-8k.wav
tone 8000 1 0.25 -b 32 -B sox-rifx-pcm32-extensible.wav

# Streamed: written to a pipe, the size unknown when the header was written.
tone 8000 1 0.25 -b 16 -t wav - | cat > sox-streamed-7ffff000.wav
ffmpeg_tone 8000 1 0.25 pipe:1 -c:a pcm_s16le -f wav | cat > ffmpeg-streamed-ffffffff.wav
arecord -q -D null -f S16_LE -r 8000 -c 1 -t wav - 2>/dev/null | head -c 4044 > arecord-streamed-80000000.wav || true

# Cut off: half of a half-second file.
tone 8000 1 0.5 -b 16 sox-truncated.wav
truncate -s $((44 + 4000)) sox-truncated.wav
# A recording whose program died before it closed the file: Python's wave
# module writes the data size when it closes, and says 0 until then.
python3 - <<'PY'
import math, os, struct, wave
w = wave.open("python-never-closed.wav", "wb")
w.setnchannels(1); w.setsampwidth(2); w.setframerate(8000)
w.writeframesraw(b"")
w.writeframesraw(b"".join(struct.pack("<h", int(8000 * math.sin(i * 0.3))) for i in range(2000)))
w._file.flush()
os._exit(0)
PY
# Samples wider than the encoder reads (36 bits in 5 bytes), in mono and in
# three channels.
python3 - <<'PY'
import math, struct
def write(path, channels):
    frames = b"".join(int(2**34 * math.sin(i * 0.3)).to_bytes(5, "little", signed=True) * channels
                      for i in range(2000))
    fmt = struct.pack("<HHIIHH", 1, channels, 8000, 8000 * 5 * channels, 5 * channels, 36)
    body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(frames)) + frames
    open(path, "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
write("python-pcm36-mono.wav", 1)
write("python-pcm36-3ch.wav", 3)
PY
# A header and no audio at all.
sox -n -r 8000 -c 1 -b 16 sox-header-only.wav synth 0.25 sine 440 trim 0 0

# The rarer kinds that libsndfile, which the encoder reads WAVs through,
# decodes: G.721 and NMS ADPCM, and extensible headers of µ-law and float,
# written by libsndfile itself; an MP3 kept in a WAV, as ffmpeg writes one.
python3 - <<'PY'
import ctypes, math
sndfile = ctypes.CDLL("libsndfile.so.1")
class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int), ("channels", ctypes.c_int),
                ("format", ctypes.c_int), ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]
sndfile.sf_open.restype = ctypes.c_void_p
sndfile.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Info)]
sndfile.sf_write_short.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_short), ctypes.c_int64]
sndfile.sf_close.argtypes = [ctypes.c_void_p]
def write(name, container, encoding):
    info = Info(0, 8000, 1, container | encoding, 0, 0)
    handle = sndfile.sf_open(name.encode(), 0x20, ctypes.byref(info))  # SFM_WRITE
    assert handle, name
    frames = [int(8000 * math.sin(i * 2 * math.pi * 440 / 8000)) for i in range(2000)]
    sndfile.sf_write_short(handle, (ctypes.c_short * len(frames))(*frames), len(frames))
    sndfile.sf_close(handle)
WAV, WAVEX = 0x010000, 0x130000
write("sndfile-g721-8k.wav", WAV, 0x0030)
write("sndfile-nms-adpcm-8k.wav", WAV, 0x0024)
write("sndfile-extensible-ulaw-8k.wav", WAVEX, 0x0010)
write("sndfile-extensible-float-8k.wav", WAVEX, 0x0006)
PY
ffmpeg_tone 8000 1 1 ffmpeg-mp3-in-wav.wav -c:a libmp3lame -fflags +bitexact -f wav

# Kinds the encoder reads as noise, made by patching the 16-bit file's
# header: TrueSpeech and two Voxware tags, and an extensible header without
# its extension, so without the format it announces.
python3 - <<'PY'
import struct
pcm = open("sox-pcm16-mono-8k.wav", "rb").read()
fmt_at = pcm.find(b"fmt ")
def patched(name, tag):
    wav = bytearray(pcm)
    struct.pack_into("<H", wav, fmt_at + 8, tag)
    open(name, "wb").write(wav)
patched("patched-truespeech.wav", 0x0022)
patched("patched-voxware-ac8.wav", 0x0070)
patched("patched-voxware-ac16.wav", 0x0072)
size = struct.unpack_from("<I", pcm, fmt_at + 4)[0]
fmt = bytearray(pcm[fmt_at + 8:fmt_at + 8 + 16]) + struct.pack("<H", 0)
struct.pack_into("<H", fmt, 0, 0xFFFE)
body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + pcm[fmt_at + 8 + size:]
open("patched-extensible-without-extension.wav", "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY

# GSM 6.10 in variants the encoder does not decode: two channels, and
# blocks of another size than the 65 bytes of Microsoft's layout.
python3 - <<'PY'
import struct
gsm = open("sox-gsm-8k.wav", "rb").read()
fmt_at = gsm.find(b"fmt ")
def patched(name, channels, block):
    wav = bytearray(gsm)
    struct.pack_into("<H", wav, fmt_at + 10, channels)
    struct.pack_into("<H", wav, fmt_at + 20, block)
    open(name, "wb").write(wav)
patched("patched-gsm-stereo.wav", 2, 65)
patched("patched-gsm-64-byte-blocks.wav", 1, 64)
PY

# Not WAV files, though named so.
tone 8000 1 0.25 -t flac sox-flac-named.wav
tone 8000 1 0.25 -t aiff sox-aiff-named.wav
ls -l ./*.wav
