#!/usr/bin/env bash
# Records WAV files that carry names (title, artist, album ...) as the tools
# that write them do: ffmpeg's LIST/INFO and bext chunks, an "id3 " chunk as
# a tag editor adds it (mutagen, the library of MusicBrainz Picard and Quod
# Libet), sox, and by hand what older Windows tools and damaged files hold.
# Short and quiet, so the folder stays small. Needs ffmpeg, sox and
# python3-mutagen; run it from anywhere.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
rm -f ./*.wav ./*.png

tone() { # seconds output options...
    ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=$1:sample_rate=8000" \
        -ac 1 -c:a pcm_s16le "${@:3}" -y "$2"
}

tone 0.25 ffmpeg-info.wav -metadata title="Morning Song" -metadata artist="The Testers" \
    -metadata album="Field Notes" -metadata date="2021-06-14" -metadata genre="Folk" \
    -metadata comment="Recorded by the lake" -metadata track="3"
tone 0.25 ffmpeg-info-non-latin.wav -metadata title="夜明けの歌" -metadata artist="Дмитрий Шостакович" \
    -metadata album="Ελληνικά 🎵" -metadata genre="Klezmer" -metadata track="12"
# A field recorder's broadcast WAV: its description and date, nothing else;
# then one whose INFO chunk also has a comment, which wins.
tone 0.25 ffmpeg-bext.wav -write_bext 1 -metadata description="Dawn chorus, north meadow" \
    -metadata originator="FieldRec" -metadata origination_date="2018-04-22"
tone 0.25 ffmpeg-bext-and-info.wav -write_bext 1 -metadata description="Dawn chorus, north meadow" \
    -metadata origination_date="2018-04-22" -metadata comment="Edited in the studio" -metadata title="Dawn"
# sox keeps no comment in a WAV it writes.
sox -n -r 8000 -c 1 -b 16 --comment "Interview, take 2" sox-comment.wav synth 0.25 sine 440

# A cover made here, and a tag editor's "id3 " chunk with it, lyrics and a
# ReplayGain value, over an INFO chunk whose title loses and whose genre fills in.
ffmpeg -hide_banner -loglevel error -f lavfi -i "color=c=0x3366aa:s=32x32" -frames:v 1 -y cover.png
tone 0.25 mutagen-id3-cover.wav -metadata title="INFO title" -metadata genre="Jazz"
/usr/bin/python3 - <<'PY'
from mutagen.wave import WAVE
from mutagen.id3 import APIC, COMM, TALB, TDRC, TIT2, TPE1, TRCK, TXXX, USLT
wav = WAVE("mutagen-id3-cover.wav")
wav.add_tags()
for frame in (TIT2(encoding=3, text="Nachtlied für Ärzte"), TPE1(encoding=3, text="Ensemble Ω"),
              TALB(encoding=3, text="Live"), TDRC(encoding=3, text="2019"), TRCK(encoding=3, text="7/12"),
              COMM(encoding=3, lang="deu", desc="", text="aus einem id3-Chunk"),
              USLT(encoding=3, lang="deu", desc="", text="Schlaf, mein Kind"),
              TXXX(encoding=3, desc="REPLAYGAIN_TRACK_GAIN", text="-3.20 dB"),
              APIC(encoding=0, mime="image/png", type=3, desc="", data=open("cover.png", "rb").read())):
    wav.tags.add(frame)
wav.save(v2_version=4)
PY

# By hand: an INFO chunk in Windows-1252, as older Windows tools write it;
# one whose artist runs past the chunk's end; an "id3 " chunk cut short,
# with an INFO title beside it; two INFO lists, ffmpeg's naming only itself
# and a tag editor's behind it; a title in both lists, of which the first
# counts; a title of odd size without its pad byte inside the INFO list; an
# 8-bit recording of 2,001 bytes whose writer left out the pad byte before
# the INFO list.
/usr/bin/python3 - <<'PY'
import math, struct, subprocess
def tone(name):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "sine=frequency=440:duration=0.25:sample_rate=8000", "-ac", "1", "-c:a", "pcm_s16le",
                    "-fflags", "+bitexact", "-y", name], check=True)
    return open(name, "rb").read()
def field(key, value, size=None):
    data = value + b"\0" + (b"\0" if len(value) % 2 == 0 else b"")
    return key + struct.pack("<I", len(value) + 1 if size is None else size) + data
def add(name, *chunks):
    wav = tone(name)
    body = wav[12:] + b"".join(chunks)
    open(name, "wb").write(b"RIFF" + struct.pack("<I", 4 + len(body)) + b"WAVE" + body)
def chunk(kind, data):
    return kind + struct.pack("<I", len(data)) + data + (b"\0" if len(data) % 2 else b"")
add("windows-1252-info.wav", chunk(b"LIST", b"INFO" + field(b"INAM", b"Caf\xe9 \x96 \x93live\x94")
                                   + field(b"IART", b"Cr\xe8me Br\xfbl\xe9e")))
add("damaged-info.wav", chunk(b"LIST", b"INFO" + field(b"INAM", b"Still here")
                              + field(b"IART", b"Lost", size=0x7FFFFFF0)))
add("damaged-id3.wav", chunk(b"LIST", b"INFO" + field(b"INAM", b"From INFO")),
    chunk(b"id3 ", b"ID3\x03\x00\x00\x00\x00\x7f\x7fTIT2\x00\x00\x10\x00\x00\x00Broken"))
add("two-info-lists.wav", chunk(b"LIST", b"INFO" + field(b"ISFT", b"Lavf59.27.100")),
    chunk(b"LIST", b"INFO" + field(b"INAM", b"Harbour Lights") + field(b"IART", b"The Second List")))
add("same-field-in-two-lists.wav", chunk(b"LIST", b"INFO" + field(b"INAM", b"First Title")),
    chunk(b"LIST", b"INFO" + field(b"INAM", b"Later Title") + field(b"IART", b"Only Later")))
add("no-pad-inside-info.wav", chunk(b"LIST", b"INFO" + b"INAM" + struct.pack("<I", 5) + b"Odd!\0"
                                    + field(b"IART", b"Still Read")))
audio = bytes(128 + int(60 * math.sin(i * 0.3)) for i in range(2001))
body = (b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, 8000, 8000, 1, 8) + b"data" + struct.pack("<I", len(audio))
        + audio + chunk(b"LIST", b"INFO" + field(b"INAM", b"No Pad Here")))
open("no-pad-after-odd-audio.wav", "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY
