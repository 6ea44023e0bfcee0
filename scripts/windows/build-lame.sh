#!/usr/bin/env bash
# Builds lame.exe for 64-bit Windows from Debian's sources of LAME and of
# libsndfile, as Debian builds its lame: reading WAVs through libsndfile, so
# the Windows encoder takes the same WAV kinds (µ-law, A-law, ADPCM, GSM,
# RF64, RIFX, ...) as the Linux one. libsndfile is linked in, without the
# external codec libraries, which WAV files do not need. LAME's front end
# takes UTF-16 arguments and opens files through the wide calls only when its
# wmain is used, which its source leaves out for MinGW; it is put back, or a
# name outside the ANSI code page could not be opened.
#   build-lame.sh OUTPUT_EXE WORKDIR
set -euo pipefail
output=$1 work=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/sources.sh"
mkdir -p "$work"
cd "$work"
tonquill_unpack_debian_source libsndfile sndfile-src
cmake -S sndfile-src -B sndfile-build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF \
    -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF \
    -DCMAKE_INSTALL_PREFIX="$work/sndfile" >/dev/null
cmake --build sndfile-build >/dev/null
cmake --install sndfile-build >/dev/null

tonquill_unpack_debian_source lame lame-src
cd lame-src
sed -i 's/^#if defined( _WIN32 ) && !defined(__MINGW32__)$/#if defined( _WIN32 )/' frontend/main.c frontend/get_audio.c
grep -q '^int wmain' frontend/main.c
# The front end keeps its paths in buffers of PATH_MAX bytes, which MinGW
# sets at 260, and cuts a longer path short; Tonquill hands it extended-length
# paths up to Windows' own 32,767 characters, 3 UTF-8 bytes each at most. Its
# buffers for gapless runs (200 of them) then need a larger stack.
sed -i 's/\bPATH_MAX\b/TONQUILL_PATH_MAX/g' frontend/*.c frontend/*.h

PKG_CONFIG_PATH="$work/sndfile/lib/pkgconfig" PKG_CONFIG_LIBDIR="$work/sndfile/lib/pkgconfig" \
    ./configure --host=x86_64-w64-mingw32 --disable-shared --enable-static --disable-gtktest \
    --with-fileio=sndfile CC=x86_64-w64-mingw32-gcc-posix CPPFLAGS="-DENABLE_SNDFILE_WINDOWS_PROTOTYPES=1" >/dev/null
make -j"$(nproc)" -C mpglib >/dev/null
make -j"$(nproc)" -C libmp3lame >/dev/null
make -C frontend lame.exe CPPFLAGS="-DENABLE_SNDFILE_WINDOWS_PROTOTYPES=1 -DTONQUILL_PATH_MAX=98304" \
    LDFLAGS="-municode -static -Wl,--stack,134217728 -L$work/sndfile/lib" >/dev/null
mkdir -p "$(dirname "$output")"
cp frontend/lame.exe "$output"
