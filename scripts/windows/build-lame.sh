#!/usr/bin/env bash
# Builds lame.exe for 64-bit Windows from Debian's source of LAME, with its
# Unicode entry point: LAME's front end takes UTF-16 arguments and opens files
# through the wide calls only when its wmain is used, which its source leaves
# out for MinGW. Without it a name outside the ANSI code page cannot be opened.
#   build-lame.sh OUTPUT_EXE WORKDIR
set -euo pipefail
output=$1 work=$2
mkdir -p "$work"
cd "$work"
if [ ! -d lame-src ]; then
    apt-get source --download-only lame
    mkdir lame-src
    tar -xzf lame_*.orig.tar.gz -C lame-src --strip-components=1
fi
cd lame-src
sed -i 's/^#if defined( _WIN32 ) && !defined(__MINGW32__)$/#if defined( _WIN32 ) \/* wmain *\//' frontend/main.c
grep -q '^int wmain' frontend/main.c
./configure --host=x86_64-w64-mingw32 --disable-shared --enable-static --disable-gtktest \
    CC=x86_64-w64-mingw32-gcc-posix >/dev/null
make -j"$(nproc)" -C mpglib >/dev/null
make -j"$(nproc)" -C libmp3lame >/dev/null
make -C frontend lame.exe LDFLAGS="-municode -static" >/dev/null
mkdir -p "$(dirname "$output")"
cp frontend/lame.exe "$output"
