#!/usr/bin/env bash
# Records what the real lame prints when it fails, for the tests' reason
# mapping. Needs root (for the small tmpfs) and python3; run it from anywhere.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'umount "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import math, struct, sys, wave
work = sys.argv[1]
with wave.open(f"{work}/tone.wav", "wb") as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<hh", int(8000 * math.sin(i * 0.05)), int(8000 * math.sin(i * 0.07)))
                           for i in range(44100 * 3)))
# A WAV header lame refuses: three channels.
fmt = struct.pack("<HHIIHH", 1, 3, 44100, 44100 * 6, 6, 16)
body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", 4000) + bytes(4000)
open(f"{work}/three-channels.wav", "wb").write(b"RIFF" + struct.pack("<I", len(body)) + body)
PY

mkdir "$work/full" "$work/locked"
mount -t tmpfs -o size=16k tmpfs "$work/full"
lame -h "$work/tone.wav" "$work/full/out.mp3" > "$here/disk-full.txt" 2>&1 || true
chmod 755 "$work" "$work/tone.wav"
setpriv --reuid=65534 --regid=65534 --clear-groups lame -h "$work/tone.wav" "$work/locked/out.mp3" \
    > "$here/read-only-folder.txt" 2>&1 || true
lame -h "$work/three-channels.wav" "$work/out.mp3" > "$here/bad-input.txt" 2>&1 || true
